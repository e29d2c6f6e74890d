/*
 * Builds the XP screen and the rewards chest scene, and joins them through events. The chest scene
 * loads the XP scene on top of itself when progress is to be shown, and goes to the lobby when
 * progress is hidden again. Each builder lays out its nodes first and then hands them to the
 * component that runs the scene.
 */
#include "core/EventsModel.h"
#include "engine/scene/Scenes.h"
#include "lobby/xp/RewardsChest.h"
#include "lobby/xp/XPSystemUIScreen.h"
#include "match/journey/JourneyProgress.h"
#include "scenes/kit/Arenas.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Motion.h"
#include "scenes/results/ResultScenes.h"

namespace torvik::scenes {

void BuildXpProgressScene(Node& root) {
    root.SetSortingOrder(layer::kSheet);
    // The backdrop doubles as the tap area, so a tap need not hit the "Tap to continue" text.
    Node& sky = AddBackdrop(root, Color::Hex(0x8548E8), Color::Hex(0x241C66)).GetNode().SetName("continue");
    Node& page = AddPage(root, Insets::Axes(110, 0)).Column(44).AlignAlong(Align::Center);
    // The View is filled in as the nodes are made, because their order of creation is also their
    // order down the page. It is moved into the screen at the end and must not be used after that.
    XPSystemUIScreen::View view{.tapArea = sky.Add<Button>()};

    view.goLevelUpCelebration = AddLabel(page, "Level up!", font::kHeading.Colored(palette::kGold)).GetNode();
    Node& medal = page.AddChild().SetHeight(440);
    AddSunburst(medal, 900);
    Node& badge = AddPanel(medal, surface::Raised(Tone::Gold, 110))
                      .SetSize(380, 392)
                      .Column()
                      .AlignAlong(Align::Center);
    AddLabel(badge, "LEVEL", font::kHeading);
    view.goXPLevelReadoutText = AddGameText(badge, "", font::kHero.Sized(190));

    view.goProgressBar = AddSliderBar(page, Tone::Green, 84);
    // Hangs under the bar's own node and so moves with it. The bar must be assigned first, since
    // it is dereferenced here.
    view.goProgressMetric = AddGameText(view.goProgressBar->GetNode(), "", font::kBody);
    view.goCaptionText =
        AddLabel(page, "", font::kTitle.Colored(palette::kGood)).GetNode().Add<TextTMP>("+", " XP");
    view.goTapToContinueText =
        AddLabel(page, "Tap to continue", font::kBody).GetNode().Place(anchor::kBottom, {0, 200});
    root.Add<XPSystemUIScreen>(std::move(view));
}

void BuildRewardsChestScene(Node& root) {
    AddArenaBackdrop(root);
    Node& page = AddPage(root).Column(120).AlignAlong(Align::Center);
    AddRibbon(page, "Tap to Open").GetNode().Parent()->SetWidth(700);
    Node& chest = page.AddChild("chest").SetSize(520, 520);
    AddSunburst(chest, 1000, kWhite);
    // Added before the picture so that it lies beneath. It is a sibling of the picture, not a
    // child, so it stays on the ground while the chest bobs.
    Node& shadow = AddPanel(chest, {.top = palette::kInk.WithAlpha(0.25F), .radius = Box::kRound})
                       .SetSize(440, 70)
                       .Place(anchor::kBottom, {0, 10});
    Node& picture = Bob(AddIcon(chest, Drawing{"chest"}, 460).GetNode()).GetNode();
    Node& coins = chest.AddChild().SetActive(false);
    // The coins leave in a fan 70 degrees wide, from 55 to 125, centred on 90. Their node starts
    // inactive and is handed to RewardsChest below.
    coins.Add<Particles>(Particles::Recipe{.sprites = {icon::kCoin},
                                           .burst = 40,
                                           .seconds = {1.2F, 1.9F},
                                           .size = {60, 100},
                                           .speed = {700, 1700},
                                           .direction = {55, 125},
                                           .spin = {-200, 200},
                                           .gravity = 2200});
    chest.Add<RewardsChest>(RewardsChest::View{chest.Add<Button>(), coins, picture, shadow});

    // In a battle the match answers these two.
    EventsModel::ShowXpProgressEvent.Subscribe(&root, [] { Scenes::LoadAdditive("XpProgressScene"); });
    // The XP scene is loaded additively, which leaves this scene and its subscriptions in place to
    // answer when progress is hidden.
    EventsModel::HideExpProgressEvent.Subscribe(&root, &OndrixUtils::GoToLobby);
}

}  // namespace torvik::scenes
