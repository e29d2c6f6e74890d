/*
 * Makes the lobby's square buttons and the pieces that go with them. AddSideButton is the base: it
 * stacks a button and a caption in one slot, and AddLobbyAdButton uses it twice, for watching an
 * ad and for the wait until the next.
 */
#include "scenes/store/SideButtons.h"

#include "economy/ads/WatchAdWidgets.h"

namespace torvik::scenes {
namespace {

constexpr float kSize = 150;

// Sits on the watcher and not on the node it switches, because a hidden node could not be relied
// on to get the frame that would show it again.
class ShownWhile final : public Component {
public:
    ShownWhile(Ref<Node> shown, std::function<bool()> condition)
        : shown_(std::move(shown)), condition_(std::move(condition)) {}

private:
    // Checks once at the start, so the node need not wait for the first frame.
    void OnStarted() override { OnFrame(); }
    void OnFrame() override { shown_->SetActive(condition_()); }

    Ref<Node> shown_;
    std::function<bool()> condition_;
};

}  // namespace

SideButton AddSideButton(Node& column, std::string name, Tone tone, std::string caption) {
    // The slot is 186 high. The button fills the top 158 and the caption the bottom 44, so they
    // overlap by 16.
    Node& slot = column.AddChild().SetSize(kSize, kSize + 36);
    const ButtonParts button = AddBareButton(slot, std::move(name), surface::Raised(tone, 40));
    button.node.SetSize(kSize, kSize + 8).Place(anchor::kTop);
    GameText& text = AddGameText(slot, std::move(caption), font::kSmall.Sized(32));
    text.GetNode().SetSize(kSize + 56, 44).Place(anchor::kBottom);
    return {slot, button, text};
}

std::vector<Ref<GameText>> AddLobbyAdButton(Node& column) {
    Node& widget = column.AddChild("lobbyAd");
    const SideButton watch = AddSideButton(widget, "watchAd", Tone::Purple);
    AddIcon(watch.button.body, icon::kVideo, 100);

    const SideButton wait = AddSideButton(widget, "adCooldown", Tone::Grey);
    wait.button.button.SetInteractable(false);
    wait.button.body.Column().AlignAlong(Align::Center);
    AddIcon(wait.button.body, icon::kVideo, 64).SetAlpha(0.7F);
    GameText& countdown = AddGameText(wait.button.body, "", font::kSmall.Sized(28));

    widget.Add<RewardedAdComponent>(
        RewardedAdComponent::View{.placementScreen = "lobbyAd", .button = watch.button.button});
    // Takes whole slots, so each caption comes and goes with its button.
    widget.Add<CooldownAdUnit>(CooldownAdUnit::View{"lobbyAd", countdown, {wait.slot}, {watch.slot}});
    return {watch.caption, wait.caption};
}

Node& AddLobbySheet(Node& root, std::string name) {
    // Just under the HUD's layer, which keeps the counters visible above the shade.
    return AddSheet(root, std::move(name)).SetSortingOrder(layer::kHud - 5);
}

void ShowWhile(Node& watcher, Node& shown, std::function<bool()> condition) {
    watcher.Add<ShownWhile>(shown, std::move(condition));
}

}  // namespace torvik::scenes
