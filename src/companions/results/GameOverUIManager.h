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
        Ref<Node> goWinParticleSystems;
    };

    explicit GameOverUIManager(View view) : view_(std::move(view)) {}

    void Show(bool isSolved);
    void Hide() { GetNode().SetActive(false); }
    void SetMatchStatusTxt(const std::string& text);

private:
    void OnCreated() override { Hide(); }

    View view_;
};

}  // namespace torvik
