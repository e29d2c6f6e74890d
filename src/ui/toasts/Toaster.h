// The bottom toast: one message for about a second. A message that arrives while one is showing is dropped.
#pragma once

#include <string>

#include "ui/widgets/GameText.h"

namespace torvik {

// The view. Its node holds an Animator with the two states, and an animation helper that reports the end of
// the second.
class Toaster final : public Component {
public:
    static constexpr auto kShow = "Show";
    static constexpr auto kHide = "Hide";

    explicit Toaster(Ref<GameText> toasterText) : toasterText_(std::move(toasterText)) {}

    void Show(const std::string& msg);
    void Hide();

private:
    void OnCreated() override;
    void OnToasterComplete() { GetNode().SetActive(false); }

    Ref<GameText> toasterText_;
};

// Answers SHOW_BOTTOM_TOASTER.
class ToasterController final : public Component {
public:
    explicit ToasterController(Ref<Toaster> toaster, float toasterDisplayTime = 1)
        : toaster_(std::move(toaster)), toasterDisplayTime_(toasterDisplayTime) {}

    void ShowToaster(const std::string& msg);

private:
    void OnCreated() override;
    void OnStarted() override;
    Task<> HideToaster();

    Ref<Toaster> toaster_;
    float toasterDisplayTime_;
    bool isBusy_ = false;
};

}  // namespace torvik
