// The other side of the battle as the player sees it: who it is, how far it is with the current puzzle, and
// the banner that says it is still thinking. Its answers come as events, from the bot or from a live player.
#pragma once

#include "companions/results/OppDetails.h"
#include "engine/scene/Component.h"

namespace torvik {

class CountdownTimerManager;
class Image;
class Label;
class MIlestoneBadgeView;
class StarOverlayUIManager;
class TorvikMatchManager;

// How far one side is with the current puzzle. `isCorrect` is of its last answer, whichever puzzle that was.
struct AnswerState {
    bool isDone = false;
    bool isCorrect = false;

    bool HasSolved() const { return isDone && isCorrect; }
};

class OpponentSide final : public Component {
public:
    struct View {
        Ref<Image> goOpponentProfilePic;
        Ref<Label> goOpponentProfileName;
        Ref<Image> opponentFlag;
        Ref<MIlestoneBadgeView> badgeView;
        Ref<Node> goOpponentThinking;
        Ref<CountdownTimerManager> countdown;
        Ref<StarOverlayUIManager> marks;
    };

    explicit OpponentSide(View view) : view_(std::move(view)) {}

    void PlayFor(TorvikMatchManager& match);
    static OppDetails Details();

    AnswerState Answer() const { return answer_; }
    // Overrides the answers seen so far, and drops any that is held back.
    void SetAnswer(AnswerState answer);
    void StartNewPuzzle() { SetAnswer({.isCorrect = answer_.isCorrect}); }
    void OnOpponentAnswer(bool isCorrect);
    void OnTimeUp();

    // From the third battle on, and only if the player is kept waiting.
    void WaitABitAndUpdateThinkingIndicator();
    void DisableOpponentThinkingBanner();

private:
    void SetupOpponentProfile();
    Task<> OnOpponentAnswerRoutine(bool isCorrect);
    Task<> OnOpponentAnswerRoutinePvp(bool isCorrect);
    void Register(bool isCorrect, bool isFinal);
    void RetryPuzzleForOpp();
    Task<> ShowThinkingBanner();

    View view_;
    Ref<TorvikMatchManager> match_;
    AnswerState answer_;
    Routine banner_;
};

}  // namespace torvik
