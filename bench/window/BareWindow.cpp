// The least that an SDL program does to show something: a window of 540 x 960, or of the width and height it
// is given, with one line of text, set in the font file that it is given and drawn by SDL's software
// renderer.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>

int main(int argc, char** argv) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if ((argc != 2 && argc != 4) || SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return EXIT_FAILURE;
    const int width = argc == 4 ? std::atoi(argv[2]) : 540;
    const int height = argc == 4 ? std::atoi(argv[3]) : 960;
    SDL_Window* window =
        SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    TTF_Font* font = TTF_OpenFont(argv[1], 40);
    if (!renderer || !font) return EXIT_FAILURE;

    SDL_Surface* line = TTF_RenderUTF8_Blended(font, "Chess puzzle duels", {255, 255, 255, 255});
    const SDL_Rect place{(width - line->w) / 2, (height - line->h) / 2, line->w, line->h};
    SDL_SetRenderDrawColor(renderer, 40, 90, 200, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, SDL_CreateTextureFromSurface(renderer, line), nullptr, &place);
    SDL_RenderPresent(renderer);

    // With a timeout, since a signal that comes just before the wait would not end it.
    for (SDL_Event event; SDL_WaitEventTimeout(&event, 100) == 0 || event.type != SDL_QUIT;) {
    }
    SDL_Quit();
}
