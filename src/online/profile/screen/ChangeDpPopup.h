// The avatar picker.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Button.h"
#include "engine/input/ScrollView.h"

namespace torvik {

// Declares a selectable avatar tile and the popup that owns the list of them. A tile knows its id
// and how to show itself as selected, while the popup decides which one is chosen and sends the
// change.
class SingleDpOption final : public Component {
public:
    struct View {
        // Marks it as selected.
        Ref<Node> bg;
        Ref<Image> image;
        Ref<Button> button;
    };

    explicit SingleDpOption(View view) : view_(std::move(view)) {}

    const std::string& id() const { return id_; }
    void SetData(std::string id, Sprite face);
    void SetSelected(bool selected) const { view_.bg->SetActive(selected); }

private:
    void OnCreated() override;

    View view_;
    std::string id_;
};

namespace GameNakama {

class ChangeDpPopup final : public Component {
public:
    struct View {
        Ref<Button> okButton;
        Ref<Button> closeButton;
        Ref<Node> updatingLooper;
        Ref<ScrollView> scrollRect;
        // Makes a tile under the given node and returns it; the popup then gives it its id and
        // face through SetData.
        std::function<SingleDpOption&(Node& contentRect)> dpOptionTemplate;
    };

    explicit ChangeDpPopup(View view) : view_(std::move(view)) {}

    // Runs once the avatar has been changed.
    void SetCompleteCallback(Action onComplete) { onComplete_ = std::move(onComplete); }
    static Sprite GetDpSprite(std::string_view id);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void Select(const std::string& id);
    Task<> ChangeDp();
    void Close() const;

    View view_;
    std::vector<Ref<SingleDpOption>> dpOptions_;
    // The avatar marked in the list, which need not be the saved one until OK has succeeded.
    std::string selectedId_;
    Action onComplete_;
    // True from the press of OK until the server's answer.
    bool isDpChangeRequested_ = false;
};

}  // namespace GameNakama
}  // namespace torvik
