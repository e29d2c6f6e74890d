// The small ways in which other screens show and open the player's profile.
#pragma once

#include "engine/input/Button.h"
#include "ui/widgets/GameText.h"

namespace torvik {

// Makes a button open the profile, or close it.
class SelfProfileTrigger final : public Component {
public:
    explicit SelfProfileTrigger(Ref<Button> button, bool shouldEnable = true)
        : button_(std::move(button)), shouldEnable_(shouldEnable) {}

private:
    void OnStarted() override;

    Ref<Button> button_;
    bool shouldEnable_;
};

namespace GameNakama {

// The player's name and face as they are when it starts. Either widget may be absent.
class MiniPlayerProfile final : public Component {
public:
    MiniPlayerProfile(Ref<GameText> playerNameText, Ref<Image> playerDPImage)
        : playerNameText_(std::move(playerNameText)), playerDPImage_(std::move(playerDPImage)) {}

private:
    void OnStarted() override;

    Ref<GameText> playerNameText_;
    Ref<Image> playerDPImage_;
};

}  // namespace GameNakama
}  // namespace torvik
