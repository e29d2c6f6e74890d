/*
 * Queues toast keys and plays them one at a time. An event puts a key in pending_; OnFrame takes
 * the next when no toast is up, finds its config and has ShowToaster make and fill a view. The
 * view slides in, waits, slides out and destroys its node. Nothing here resets toaster_, so the
 * queue moves on only once that Ref tests false after the destruction.
 */
#include "ui/toasts/SlidingToaster.h"

#include <fmt/format.h>

#include "core/EventsModel.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "support/Log.h"

namespace torvik {

void SlidingToasterView::Init(const SlidingToasterConfig& config) {
    view_.bg->SetColor(config.bgColor);
    view_.icon->SetSprite(config.icon);
    view_.text->SetText(config.msg);
    view_.text->SetColor(config.textColor);
    // OnCreated left the node inactive; it is shown once colours, icon and text are in place.
    GetNode().SetActive(true);
    Log::Info("SlidingToaster :: Showing Toaster :: msg = " + config.msg);
    Run(WaitAndShowRemoveToaster());
}

// The width of the node is read after the two waits, when the new text has had a frame to affect
// it.
Task<> SlidingToasterView::WaitAndShowRemoveToaster() {
    co_await NextFrame();
    co_await EndOfFrame();

    Node& node = GetNode();
    node.SetLocalPosition({0, node.LocalPosition().y});
    // The target is negative, to the left of the start at 0. A toast 300 wide moves to 40 - 300 =
    // -260, which leaves 40 of it off the screen.
    co_await tween::Sequence(node)
        .SetId("sliding_toaster")
        .Append(tween::MoveLocalX(node, kHiddenWidth - node.Size().x, 0.5F))
        .Append(tween::PunchScale(view_.icon->GetNode(), {0.5F, 0.5F}, 1, 4, 1))
        .AppendInterval(1)
        .Append(tween::MoveLocalX(node, 0, 0.5F));
    node.SetActive(false).Destroy();
}

namespace General {

void SlidingToaster::OnCreated() {
    EventsModel::SHOW_SLIDING_TOASTER.Resubscribe(this, &SlidingToaster::QueueToaster);
    Scenes::Loaded().Subscribe(this, &SlidingToaster::OnSceneLoaded);
}

void SlidingToaster::QueueToaster(const std::string& key) {
    pending_.push(key);
    Log::Info(fmt::format("SlidingToaster :: QueueToaster :: {} :: size = {}", key, pending_.size()));
}

void SlidingToaster::ShowHint() {
    EventsModel::SHOW_SLIDING_TOASTER.Raise("opp_used_hint");
}

void SlidingToaster::ShowRetry() {
    EventsModel::SHOW_SLIDING_TOASTER.Raise("opp_used_retry");
}

void SlidingToaster::OnFrame() {
    if (toaster_ || pending_.empty()) return;
    const auto config = std::ranges::find(configs_, pending_.front(), &SlidingToasterConfig::key);
    // Popped before the result is checked, so an unknown key cannot block the queue; the one
    // behind it is tried on the next frame. The config found lies in configs_ and is not touched
    // by the pop.
    pending_.pop();
    if (config != configs_.end()) ShowToaster(*config);
}

void SlidingToaster::OnSceneLoaded(const std::string& scene) {
    // A scene loaded without becoming the active one leaves the toasts alone.
    if (scene != Scenes::ActiveName()) return;
    pending_ = {};
    if (toaster_) toaster_->GetNode().Destroy();
}

void SlidingToaster::ShowToaster(const SlidingToasterConfig& config) {
    toaster_ = toastTemplate_();
    toaster_->Init(config);
}

}  // namespace General
}  // namespace torvik
