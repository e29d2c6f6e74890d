/*
 * Hands PlayInWindow to RunProgram, whose result becomes the exit code.
 */
#include "app/WindowedGame.h"

int main(int argc, char** argv) {
    return torvik::RunProgram(torvik::Program::Game, argc, argv, torvik::PlayInWindow);
}
