// Plays one conversation node: a character's line, and up to three answers that each lead to another node.
#pragma once

#include <array>
#include <string>

#include "engine/draw/Label.h"
#include "ui/widgets/GameButton.h"

namespace torvik {

class NPCConversationSceneManager final : public Component {
public:
    struct View {
        Ref<Label> tmpNPCDialog;
        // Each has an OndrixButtonManager on its node.
        std::array<Ref<GameButton>, 3> btPlayerResponses;
    };

    explicit NPCConversationSceneManager(View view) : view_(std::move(view)) {}

private:
    void OnStarted() override;
    void Initialize();
    void ShowAnswers();
    Task<> WaitAndAddListeners();
    Task<> OnButtonClicked(std::size_t answer);

    View view_;
    // The node that each answer leads to.
    std::array<std::string, 3> strActResponses_;
    bool boolIsClickAlreadyRecieved_ = false;
};

}  // namespace torvik
