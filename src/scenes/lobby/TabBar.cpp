/*
 * Builds the lobby's tab bar from a list of tabs. Each tab carries two complete faces, one for
 * each state, and its LobbyNavButton receives both along with the panel it opens. The buttons are
 * collected in the order of the list and handed to the navigator on the bar.
 */
#include "scenes/lobby/TabBar.h"

#include "scenes/kit/Kit.h"
#include "scenes/kit/Motion.h"

namespace torvik::scenes {
namespace {

// Leaves the size of the face to the caller, since both states fill their parent.
Node& AddFace(Node& parent, const LobbyTab& tab, float iconSize, const TextStyle& style) {
    Node& face = parent.AddChild().Column().AlignAlong(Align::Center);
    AddIcon(face, tab.icon, iconSize);
    AddLabel(face, tab.caption, style);
    return face;
}

LobbyNavButton& AddTab(Node& row, const LobbyTab& tab) {
    Node& node = row.AddChild(tab.name).Grow();
    Node& unselected = AddFace(node, tab, 88, font::kOnGlass.Sized(34)).Fill();

    // Rises above the bar, and runs on below the screen so that only its upper corners show.
    Node& selected = node.AddChild().Fill({8, -26, 8, 0}).SetPivot(anchor::kBottom);
    AddPanel(selected, surface::Flat(Tone::Blue, 36)).Fill({.bottom = -60});
    AddFace(selected, tab, 116, font::kSmall.Sized(40)).Fill();
    PopInWhenShown(selected);

    auto& navButton = node.Add<LobbyNavButton>(LobbyNavButton::View{.activeStateObject = selected,
                                                                    .disabledStateObject = unselected,
                                                                    .linkedPanel = tab.panel,
                                                                    .isHudHidden = tab.hidesHud});
    // The button reports to the component made just above, so it has to come second.
    node.Add<Button>().onClickInScene.Subscribe(&navButton, &LobbyNavButton::OnClick);
    return navButton;
}

}  // namespace

LobbyNavigator& AddTabBar(Node& root, const std::vector<LobbyTab>& tabs) {
    Node& bar = AddPanel(root, surface::kNight, "tabBar")
                    .Place(anchor::kBottom)
                    .FillWidth()
                    .SetHeight(metrics::kTabBarHeight)
                    .BlockPointer();
    // The bar spans the screen, but the tabs keep to the page's width, so they do not spread out
    // on a wide display.
    Node& row = bar.AddChild().SetWidth(metrics::kPageWidth).FillHeight().Row().AlignAcross(Align::Stretch);
    std::vector<Ref<LobbyNavButton>> buttons;
    for (const LobbyTab& tab : tabs) buttons.emplace_back(AddTab(row, tab));
    return bar.Add<LobbyNavigator>(std::move(buttons));
}

}  // namespace torvik::scenes
