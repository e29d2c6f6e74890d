// From matchmaking through the battle to its result and review.
#include "tests/gallery/Gallery.h"
#include "tests/match/battle/BattleTest.h"
#include "tests/online/LiveTest.h"

namespace torvik {
namespace {

// The coins are set in the constructor, before the test's body, so a test that needs an empty
// purse can still set its own figure ahead of Prepare.
class BoardGallery : public Gallery<BattleTest> {
protected:
    BoardGallery() { SetPref("progress-coins", 500); }
};

TEST_F(BoardGallery, ModesAndSizes) {
    Prepare();
    // The second argument also defines the level Six, which the list names third. Its knight on a1
    // can take the c on b3 and then the one on c5, which uses up the two moves allowed.
    Begin("Mate2,Coins,Six,Wide,Mate1,Mate1,Mate1,Mate1,Mate1,Mate1", R"(arrScoreMultipliers = 25
[Six]
strMode = CoinPickup
strStartFen = 6/2c3/4X1/1c4/3X2/N5 w - - 0 1
intMoves = 2)");
    WaitForText("Puzzle # 1");
    Shot("battle-banner", 1.3);
    // The names go by the order of the first four levels in the list above: Mate2, Coins, Six,
    // Wide. Changing one list without the other would file pictures under the wrong names.
    for (const char* name : {"mate-in-2", "coins-4", "coins-6", "coins-12"}) {
        Player().WaitForTurn();
        Shot(fmt::format("battle-{}", name), 1);
        Player().PlayPuzzle(Answer::Right);
    }
}

TEST_F(BoardGallery, BoostersAndWarnings) {
    // There are no hints in store, but the fixture's coins remain. The ad tests below set both the
    // coins and the booster's count to zero.
    SetPref("inventory-hintCount", 0);
    SetPref("inventory-retryCount", 888);
    Prepare();
    Begin("Mate1,Mate2", "arrTimeLimits = 14");
    Player().WaitForTurn();
    Drive().Tap(BattlePlayer::PixelOf("a1"));
    EventsModel::SHOW_SLIDING_TOASTER.Raise("opp_used_hint");
    Shot("battle-selected");
    Player().AnswerWrongly();
    Shot("battle-wrong", 1.3);
    Tap("retry");
    Player().WaitForTurn();
    TapAndShoot("hint", "battle-hint", 1.5);
    // Waits on the match's own countdown rather than a fixed time, since the steps before it use
    // up part of the 14 seconds. With less than 2.5 s left, the 3 s before the second picture
    // below are enough to run the clock out.
    WaitUntil([] { return Match().PlayerCountdown().floatSecondsLeft() < 2.5F; }, "the warning");
    Shot("battle-low-time", 0);
    Shot("battle-out-of-time", 3);
    TapAndShoot("extraTime", "battle-extra-time", 0.3);
    Player().Solve();
    Shot("battle-right", 0.8);
    WaitUntil([] { return Scenes::Find("verdict")->IsActive(); }, "the verdict");
    Shot("battle-verdict", 0.9);
}

TEST_F(BoardGallery, AnAdOfferedForAHint) {
    SetPref("progress-coins", 0);
    SetPref("inventory-hintCount", 0);
    Prepare();
    Begin("Mate1", "arrTimeLimits = 30");
    Player().WaitForTurn();
    TapAndShoot("hint", "battle-ad-for-hint", 1);
    TapAndShoot("watchAd", "battle-ad-playing", 2);
}

TEST_F(BoardGallery, AnAdOfferedForARetry) {
    SetPref("progress-coins", 0);
    SetPref("inventory-retryCount", 0);
    Prepare();
    Begin("Mate1", "arrTimeLimits = 30");
    Player().AnswerWrongly();
    WaitForButton("retry");
    TapAndShoot("retry", "battle-ad-for-retry", 1);
}

class DuelGallery : public Gallery<LiveTest> {
protected:
    // The scene may be up to 200 s away, as a battle can have to run out its clocks first. A sheet
    // with a close button may lie over the result, so it is closed only if it is there, and the
    // picture follows 5 s later.
    void ShootResult(std::string_view name) {
        WaitForScene(kResult, 200);
        Step(7);
        if (HasButton("close")) Tap("close");
        Shot(name, 5);
    }
};

TEST_F(DuelGallery, ALiveWinAndItsRematch) {
    EnterLobby();
    Tap("play");
    Shot("matchmaking-search", 1.5);
    // The rival's session is used on the next line, so its sign-in has to be finished. The new
    // name is set before it looks for an opponent, so that the match shows it.
    WaitUntil([&] { return Rival().IsIdle(); }, "the rival's sign-in");
    Rival().Server().Rpc(Rival().session, "change_username", DumpJson(Json{{"username", kWidestName}}));
    Rival().FindOpponent(DI::di().economyManager->GetSelfElo(), 0);
    WaitForText("GET READY!");
    Shot("matchmaking-found", 2.4);
    WaitForScene(kBattle);
    Shot("matchmaking-doors", 0.15);
    Shot("live-connecting", 0.6);
    Solve(0);
    Shot("live-waiting", 3);
    WaitForPuzzle(1);
    Shot("live-widest", 1);
    SolveFrom(1);
    ShootResult("result-win");
    Rival().AskForRematch();
    Shot("result-rematch-asked");
    TapAndShoot("confirm", "matchmaking-rematch", 1);
    WaitForPuzzle(0);
    // The rival leaves before the player answers, so nobody is there to finish the rematch and the
    // result is the one for a battle not finished.
    Rival().Drop();
    Solve(0);
    Shot("live-rival-gone", 3);
    ShootResult("result-did-not-finish");
}

TEST_F(DuelGallery, ALossAndItsReview) {
    EnterLobby();
    MeetRival();
    Solve(0);
    WaitForPuzzle(1);
    // One puzzle solved, one answered wrongly and the rest left alone give the review a page of
    // each kind, in the order in which the pictures below are named.
    BattlePlayer(Drive()).AnswerWrongly();
    WaitForScene(kResult, 200);
    WaitForButton("ok");
    Shot("result-review-offer");
    TapAndShoot("ok", "review-right");
    TapAndShoot("next", "review-wrong");
    TapAndShoot("next", "review-out-of-time");
    TapAndShoot("close", "result-loss", 6);
    TapAndShoot("rematch", "result-rematch-sent");
    // The rival turns the request down by hand; the match id ties the answer to the battle just
    // played.
    Rival().Send(OpCode::REMATCH_RESPONSE, RematchResponse{false, Rival().matchId});
    WaitForText("busy");
    Shot("result-live-busy");
}

// A request that comes while a new arena's reward waits is refused, and the reward stays for its claim.
TEST_F(DuelGallery, ANewArenaAndARequestThatComesMeanwhile) {
    SetPref("progress-trophy", 95);
    EnterLobby();
    MeetRival();
    Solve(0);
    SolveFrom(1);
    WaitForText("You have unlocked an Arena!", 200);
    Rival().AskForRematch();
    // Looks at the rival's side, where the refusal arrives, so the picture is taken after the
    // request was dealt with.
    WaitUntil([&] { return Rival().Has(OpCode::RELAY_REMATCH_RESPONSE); }, "the refusal");
    Shot("result-arena-asked", 1);
    TapAndShoot("claim", "result-arena-claimed", 2);
}

TEST_F(DuelGallery, TroubleOnTheLine) {
    EnterLobby();
    // The habit has to be set before the two meet, as it is what makes the match fall through. It
    // is set back before the second meeting, which has to reach a puzzle.
    Rival().habits.acknowledges = false;
    MeetRival();
    WaitForText("Insufficient Players");
    Shot("live-called-off");
    TapAndShoot("ok", "loading", 0.25);
    Rival().habits.acknowledges = true;
    MeetRival();
    WaitForPuzzle(0);
    SetNetwork(false);
    WaitForButton("tryAgain");
    Shot("live-offline");
}

TEST_F(DuelGallery, AFriendlyDraw) {
    EnterLobby();
    TapAndShoot("friendly", "friendly-levels");
    TapAndShoot("confirm", "friendly-invitation");
    // The rival joins by this id instead of searching, so it is read while the invitation is open
    // and kept for the steps after the tap.
    const std::string room = GameRuntimeData::friendlyRoomId();
    TapAndShoot("ok", "matchmaking-friendly", 2);
    // Neither side answers a puzzle, which is what makes the battle a draw.
    Rival().habits.answer = backend::ScriptedPlayer::Answer::None;
    Rival().Join(room);
    Shot("matchmaking-friendly-found", 2);
    ShootResult("result-friendly-draw");
    Rival().Drop();
    Tap("rematch");
    WaitForText("busy");
    Shot("result-busy");
}

}  // namespace
}  // namespace torvik
