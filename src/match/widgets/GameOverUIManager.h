// The panel that closes a puzzle for the player: a word on how it went, and confetti if it was solved.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace torvik {

class Label;

class GameOverUIManager final : public Component {
public:
    struct View {
        Ref<Label> tmpMatchStatusTxt;
        // Says that the battle moves on; after a wrong answer it waits for a retry instead.
        Ref<Node> btNext;
        Ref<Node> goWinParticleSystems;
    };

    explicit GameOverUIManager(View view) : view_(std::move(view)) {}

    void Show();
    void DisableNextButton();
    void Hide() { GetNode().SetActive(false); }
    void SetMatchStatusTxt(const std::string& text);

private:
    void OnCreated() override { Hide(); }

    View view_;
};

}  // namespace torvik
