// The README's picture: the lobby, a battle and its result, side by side.
#include "match/battle/TorvikMatchManager.h"
#include "platform/desktop/raster/Bitmap.h"
#include "platform/desktop/raster/ImageFiles.h"
#include "scenes/kit/Theme.h"
#include "tests/gallery/Gallery.h"
#include "tests/harness/BattlePlayer.h"
#include "tests/harness/Veteran.h"

namespace torvik {
namespace {

using PosterGallery = Gallery<VeteranTest>;

TEST_F(PosterGallery, LobbyBattleAndResult) {
    constexpr int kWidth = 486;
    constexpr int kHeight = 864;
    constexpr int kGap = 18;
    // Three pictures with two gaps make 3 * 486 + 2 * 18 = 1494 pixels. They hang at 0, 504 and
    // 1008, and the gaps keep the ink colour filled in below.
    desktop::Bitmap poster(3 * kWidth + 2 * kGap, kHeight);
    std::fill_n(poster.Row(0), poster.Width() * kHeight, desktop::ToPixel(scenes::palette::kInk));
    const auto hang = [&](int place) { poster.Paste(Drive().Picture(), place * (kWidth + kGap), 0); };

    // Set before EnterLobby restarts the game, and in place of any size from the environment,
    // since each picture has to fit its place exactly.
    options.size = Vec2{kWidth, kHeight};
    SetPref("progress-trophy", 56);
    EnterLobby();
    Tap("profile");
    Tap("editName");
    for (int i = 0; i < 9; ++i) Press(Key::Backspace);
    Type("robin");
    Tap("ok");
    WaitForButton("editName");
    Tap("close");
    Step(1);
    hang(0);

    Tap("play");
    BattlePlayer player(Drive());
    for (int puzzle = 0; puzzle < 2; ++puzzle) player.PlayPuzzle(Answer::Right);
    player.WaitForTurn();
    Step(3);
    // A move names its two squares, so the first two characters are where the piece stands: "e1"
    // from "e1e8".
    const Vec2 piece =
        BattlePlayer::PixelOf(BattlePlayer::Match().Game().GetPuzzle().legalMoves.at(0).substr(0, 2));
    Drive().Tap(piece);
    Step(0.5);
    hang(1);

    // A second tap on the piece drops the selection made for the picture, before PlayBattle does
    // its own tapping.
    Drive().Tap(piece);
    player.PlayBattle();
    Step(5);
    TapThrough(*this, [&] { return HasButton("home"); }, {});
    Step(5);
    hang(2);
    // With no folder named, the poster is still put together but not written.
    if (const auto file = FileFor("poster")) desktop::WritePng(poster, *file);
}

}  // namespace
}  // namespace torvik
