// The cheat menu of builds outside production. The scene binds the public operations to its buttons. What is
// typed counts only if it is a whole number.
#pragma once

#include <array>
#include <string>

#include "engine/input/TextInput.h"
#include "ui/widgets/GameButton.h"

namespace torvik {

class CheatManager final : public Component {
public:
    struct View {
        Ref<GameButton> cheatButton;
        Ref<GameButton> timeCheatButton;
        Ref<GameButton> ResetSpeedButton;
        Ref<GameButton> Play_pause;
        // Constant, emphasis, heavy, light, pattern.
        std::array<Ref<GameButton>, 5> hapticButtons;
        Ref<Node> cheatMenu;
        Ref<TextInput> level;
        Ref<TextInput> updateCoinsFromInput;
        Ref<TextInput> updateTrophiesFromInput;
        Ref<GameText> timeScaleText;
        Ref<Node> timeCheatHelper;
    };

    explicit CheatManager(View view) : view_(std::move(view)) {}

    static void WinPuzzle();
    static void LoosePuzzle();
    void SkipFTUE() const;
    void JumpToMatch() const;

    void SlowDown();
    void SpeedUp();
    void NormalSpeed() { SetSpeed(1); }

    void AddCoins() const { ChangeCoins(1); }
    void MinusCoins() const { ChangeCoins(-1); }
    void AddTrophies() const { ChangeTrophies(1); }
    void MinusTrophies() const { ChangeTrophies(-1); }
    static void ChangeBM(const std::string& key);

    void FireShowAdCheat();
    static void CheatResetAdCooldown();
    // Whatever the haptics switch says.
    static void Vibrate();

private:
    void OnStarted() override;
    void OnCheatButtonClicked() const;
    void OnTimeCheatButtonClicked() const;
    void OnPlayPauseClicked() const;
    void SetSpeed(float speed);
    void ChangeCoins(int sign) const;
    void ChangeTrophies(int sign) const;

    View view_;
    // What the menu shows, and a pause returns to.
    float shownSpeed_ = 1;
};

}  // namespace torvik
