/*
 * Gives list tabs their page, scroll arrow and empty notice, each built from the kit's panels,
 * icons and labels.
 */
#include "scenes/kit/Lists.h"

#include "economy/hud/HUDSafeArea.h"
#include "ui/layout/ScrollArrow.h"

namespace torvik::scenes {

Node& AddTabPage(Node& panel) {
    // The outer node is left to HUDSafeArea; the page inside has its own width and keeps clear of
    // the tab bar by its bottom padding.
    Node& belowCounters = panel.AddChild().Fill().Add<HUDSafeArea>().GetNode();
    Node& page = belowCounters.AddChild("page").SetWidth(metrics::kPageWidth).FillHeight();
    return page.Pad({metrics::kMargin, 10, metrics::kMargin, metrics::kTabBarHeight}).Column(24);
}

void AddScrollArrow(ScrollView& scroll) {
    // A child of the scroll's node, not of its content, so it stays put while the list moves.
    Node& arrow = AddPanel(scroll.GetNode(), surface::Plaque(Box::kRound, 4), "scrollArrow")
                      .SetSize(88, 88)
                      .Place(anchor::kBottom, {0, 20});
    AddIcon(arrow, icon::kChevron, 52).GetNode().SetRotation(-90);
    // Starts hidden, so that it does not flash up before ScrollArrow has called for it.
    arrow.SetOpacity(0).SetActive(false);
    scroll.GetNode().Add<ScrollArrow>(scroll, arrow.Add<FadeDisableEnable>());
}

Node& AddEmptyNotice(Node& parent, Sprite picture, std::string text) {
    Node& notice = parent.AddChild("emptyNotice").SetWidth(760).Place(anchor::kCenter, {0, 60}).Column(28);
    AddIcon(notice, std::move(picture), 220);
    AddLabel(notice, std::move(text), font::kBody.Wrapped());
    return notice;
}

}  // namespace torvik::scenes
