/*
 * Enabling begins a new opening by clearing the flag and, if so configured, scrolling to the top.
 * The scroll listener, subscribed once at the start, then sends a single event for that opening.
 */
#include "ui/layout/ScrollRectConfig.h"

#include "core/analytics/EventData.h"
#include "engine/input/ScrollView.h"

namespace torvik {

void ScrollRectConfig::OnEnabled() {
    sawAds_ = false;
    if (resetScroll_) ResetScroll();
}

void ScrollRectConfig::OnStarted() {
    GetNode().Get<ScrollView>()->onValueChanged.Subscribe(this, &ScrollRectConfig::AnalyticsOnScroll);
}

void ScrollRectConfig::ResetScroll() {
    GetNode().Get<ScrollView>()->SetNormalizedPosition(1);
}

void ScrollRectConfig::AnalyticsOnScroll(Vec2 position) {
    // The position falls from 1 at the top to 0 at the bottom, and a pull beyond the end counts as
    // well.
    if (position.y > 0 || sawAds_) return;
    sawAds_ = true;
    EventData{"screen_viewed",
              {{"screen_name", "iap_store_scrolled_down"},
               {"event_location", "iap_store"},
               {"prev_location", "lobby_screen"}}}
        .Send();
}

}  // namespace torvik
