// The other side of the battle as the player sees it: who it is, how far it is with the current puzzle, and
// the banner that says it is still thinking. Its answers come as events, from the bot or from a live player.
#pragma once

#include <optional>
#include <string>

#include "core/results/OppDetails.h"
#include "engine/async/Task.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

namespace torvik {

class CountdownTimerManager;
class Image;
class Label;
class StarOverlayUIManager;
class TorvikMatchManager;

class OpponentSide final : public Component {
public:
    // What sets the bot apart from a live player; the battle's mode is one or the other.
    class Rival {
    public:
        struct Looks {
            std::string name;
            Sprite picture;
            // A country code.
            std::string flag;
            // A live player's arena, as the badge counts it.
            std::optional<int> arenaBadge;
        };
        struct Answer {
            bool isCorrect = false;
            // Whether the opponent is done with the puzzle.
            bool isFinal = false;
        };

        virtual OppDetails Who() const = 0;
        virtual Looks Shown() const = 0;
        // How an answer counts: nothing if it comes too late to be shown.
        virtual Task<std::optional<Answer>> Weigh(bool isCorrect) const = 0;

    protected:
        Rival() = default;
        Rival(const Rival&) = default;
        Rival& operator=(const Rival&) = default;
        ~Rival() = default;
    };

    // The arena badges, which the lobby draws; the scene wires them.
    struct Badges {
        Callback<int> SetOpponentIndex;
        Action HidePlayerBadge;
        Action HideOpponentBadge;
    };

    struct View {
        Ref<Image> goOpponentProfilePic;
        Ref<Label> goOpponentProfileName;
        Ref<Image> opponentFlag;
        Badges badgeView;
        Ref<Node> goOpponentThinking;
        Ref<CountdownTimerManager> countdown;
        Ref<StarOverlayUIManager> marks;
    };

    explicit OpponentSide(View view) : view_(std::move(view)) {}

    void PlayFor(TorvikMatchManager& match);
    OppDetails Details() const;

    void CopyProfileTo(Label& name, Image& picture) const;

    bool boolIsBotDoneWithQuestion() const { return boolIsBotDoneWithQuestion_; }
    // Of its last answer, whichever puzzle that was.
    bool boolIsBotLastAnswerCorrect() const { return boolIsBotLastAnswerCorrect_; }
    // Overrides the answers seen so far, and drops any that is held back.
    void SetAnswer(bool isDone, bool isCorrect);
    void StartNewPuzzle() { SetAnswer(false, boolIsBotLastAnswerCorrect_); }
    void OnOpponentAnswer(bool isCorrect);
    void OnTimeUp();

    // From the third battle on, and only if the player is kept waiting.
    void AnnounceWait();
    void DisableOpponentThinkingBanner();

private:
    void SetupOpponentProfile();
    Task<> OnOpponentAnswerRoutine(bool isCorrect);
    void Register(bool isCorrect, bool isFinal);
    void RetryPuzzleForOpp();
    Task<> WaitABitAndUpdateThinkingIndicator();

    View view_;
    Ref<TorvikMatchManager> match_;
    bool boolIsBotDoneWithQuestion_ = false;
    bool boolIsBotLastAnswerCorrect_ = false;
    Routine banner_;
};

}  // namespace torvik
