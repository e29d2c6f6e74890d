// Notices that slide in from the right edge, one after another, asked for by key with SHOW_SLIDING_TOASTER.
// They are about the scene they were raised in, and end with it.
#pragma once

#include <functional>
#include <queue>
#include <string>
#include <vector>

#include "engine/draw/Image.h"
#include "ui/widgets/GameText.h"

namespace torvik {

struct SlidingToasterConfig {
    std::string key;
    std::string msg;
    Sprite icon;
    Color textColor;
    Color bgColor;
};

// One toast. At local x 0 it lies just off the screen; it destroys itself when it is back there.
class SlidingToasterView final : public Component {
public:
    struct View {
        Ref<Image> bg;
        Ref<Image> icon;
        Ref<GameText> text;
    };

    // How much of its right end stays off the screen.
    static constexpr float kHiddenWidth = 40;

    explicit SlidingToasterView(View view) : view_(std::move(view)) {}

    void Init(const SlidingToasterConfig& config);

private:
    void OnCreated() override { GetNode().SetActive(false); }
    Task<> WaitAndShowRemoveToaster();

    View view_;
};

namespace General {

class SlidingToaster final : public Component {
public:
    using ToastMaker = std::function<Ref<SlidingToasterView>()>;

    SlidingToaster(ToastMaker toastTemplate, std::vector<SlidingToasterConfig> configs)
        : toastTemplate_(std::move(toastTemplate)), configs_(std::move(configs)) {}

    // An unknown key is dropped when its turn comes.
    void QueueToaster(const std::string& key);

    // For controls that try the toasts out.
    static void ShowHint();
    static void ShowRetry();

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnSceneLoaded(const std::string& scene);
    void ShowToaster(const SlidingToasterConfig& config);

    ToastMaker toastTemplate_;
    std::vector<SlidingToasterConfig> configs_;
    Ref<SlidingToasterView> toaster_;
    std::queue<std::string> pending_;
};

}  // namespace General
}  // namespace torvik
