/*
 * Puts arena numbers on badges, taken from the progression system or set by a caller. The
 * indicator follows the current arena through an event, while the battle badges take the previous
 * one once, at creation.
 */
#include "lobby/progression/widgets/Badge.h"

#include "core/DI.h"
#include "core/EventsModel.h"
#include "lobby/progression/ProgressionSystem.h"

namespace torvik {

void Badge::SetIndex(int index) {
    view_.badgeIndexText->SetText(index);
    if (view_.playerLevelText) view_.playerLevelText->SetText("Player Level " + std::to_string(index));
    onIndexSet.Raise(index);
}

void BadgeIndicator::OnStarted() {
    // Drawn once by hand, since the event reports only later changes.
    Refresh();
    EventsModel::ON_BIG_MS_CHANGE.Subscribe(this, &BadgeIndicator::Refresh);
}

void BadgeIndicator::Refresh() {
    playerBadge_->SetIndex(DI::di().progressionSystem->CompletedMilestonesCount());
}

// Early, so that it never overwrites the opponent's real arena.
void MIlestoneBadgeView::OnCreated() {
    for (const Ref<Badge>& badge : {view_.opponent, view_.player}) {
        if (badge) badge->SetIndex(DI::di().progressionSystem->PrevCompletedMilestonesCount());
    }
}

void MIlestoneBadgeView::SetShown(const Ref<Badge>& badge, bool shown) {
    if (badge) badge->SetShown(shown);
}

}  // namespace torvik
