// Lets the player pick a difficulty, opens a room of it on the server, and shares the room's link.
#pragma once

#include <array>
#include <string>

#include "online/friendly/TextShare.h"
#include "ui/popups/Popup.h"

namespace torvik {
namespace PVP::view {

class FriendlyPopup final : public Popup {
public:
    // The popup holds a node of each of these names, with a "tick" inside it.
    static constexpr std::array kLevels{"EASY", "MEDIUM", "HARD"};

    struct View {
        Ref<TextShare> textShare;
        Ref<Node> ShareButtonTray;
    };

    explicit FriendlyPopup(View view) : view_(std::move(view)) {}

    void Show(Action onCloseListener) override;
    void Close() override;
    void JustHide() override;

    void DifficultySelector(const std::string& level);
    // `type` is one of TextShare's options.
    void NativeShare(int type);
    void ClosePopup() { Close(); }

private:
    void SetActiveTick(const std::string& currentLevel, const std::string& levelName) const;
    Task<> ShareNewRoom(std::string level, int type);
    void StartPVF();
    void Hide();

    View view_;
    std::string selectedLevel_;
    Routine request_;
};

}  // namespace PVP::view

using PVP::view::FriendlyPopup;

}  // namespace torvik
