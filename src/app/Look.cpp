/*
 * Gathers a JSON snapshot of the running game from the scene list, the fault count, the
 * inspector's survey and the current match. Positions are in whole screen pixels, so a reader can
 * point at what it finds.
 */
#include "app/Look.h"

#include "core/DI.h"
#include "engine/Inspector.h"
#include "engine/base/Faults.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "match/battle/TorvikMatchManager.h"
#include "match/view/BoardView.h"
#include "support/Json.h"
#include "support/notation/ChessUtils.h"

namespace torvik {
namespace {

// The key names the text's field, "text" or "name". A label at (269.6, 80.2) is listed at x 270, y
// 80.
Json Describe(const std::vector<Inspector::Sighting>& sightings, const char* key) {
    Json list = Json::array();
    for (const auto& [text, pixel] : sightings) {
        list.push_back({{key, text}, {"x", std::lround(pixel.x)}, {"y", std::lround(pixel.y)}});
    }
    return list;
}

Json DescribeBoard() {
    const Ref<TorvikMatchManager> match = DI::di().torvikMatchManager;
    // Gives JSON null until there is a match with a built board and a state; the code below relies
    // on all three.
    if (!match || !match->Board().IsBuilt() || !match->Game().State()) return nullptr;
    const MatchState& state = *match->Game().State();
    Json squares = Json::object();
    // Rows run from the highest y down, so a board 8 high starts at y = 7. CenterOf takes x first,
    // IdxToPos takes y first.
    for (int y = state.intBoardHeight - 1; y >= 0; --y) {
        for (int x = 0; x < state.intBoardWidth; ++x) {
            const Vec2 pixel = Screen::WorldToPixels().Apply(match->Board().CenterOf({x, y}));
            squares[ChessUtils::IdxToPos(y, x, state.intBoardHeight)] = {std::lround(pixel.x),
                                                                         std::lround(pixel.y)};
        }
    }
    return {{"puzzle", match->Game().GetPuzzle().name},
            {"fen", state.strSimpleFen},
            {"canMove", match->CanPlayerMove()},
            {"squares", squares}};
}

}  // namespace

Json Look() {
    Json look{{"scenes", Scenes::LoadedNames()}, {"errors", Faults::Count()}};
    const Inspector::Survey screen = Inspector::SurveyScreen();
    look["texts"] = Describe(screen.texts, "text");
    look["buttons"] = Describe(screen.buttons, "name");
    look["board"] = DescribeBoard();
    return look;
}

}  // namespace torvik
