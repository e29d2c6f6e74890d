// One tutorial page or overlay: something that can be shown and hidden, with actions of the scene's own.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace torvik {

class Image;

class FTUEFunction : public Component {
public:
    virtual void Show() { onShow.Raise(); }
    virtual void Hide() { onHide.Raise(); }

    Event<> onShow;
    Event<> onHide;
};

// Switches some nodes on while it shows, and others off.
class FTUE_EnableHelper final : public FTUEFunction {
public:
    struct View {
        std::vector<Ref<Node>> itemsToshow;
        std::vector<Ref<Node>> itemsToHide;
    };

    explicit FTUE_EnableHelper(View view) : view_(std::move(view)) {}

    void Show() override;
    void Hide() override;

private:
    void Toggle(bool isEnable) const;

    View view_;
};

// Makes images opaque while it shows, and clear otherwise.
class FTUE_ImageEnableHelper final : public FTUEFunction {
public:
    explicit FTUE_ImageEnableHelper(std::vector<Ref<Image>> imagesToShow)
        : imagesToShow_(std::move(imagesToShow)) {}

    void Show() override;
    void Hide() override;

private:
    void ShowImage(bool isEnable) const;

    std::vector<Ref<Image>> imagesToShow_;
};

}  // namespace torvik
