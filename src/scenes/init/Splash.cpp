/*
 * Draws the start-up pictures in the look of the current edition and builds the choice of playing
 * strength. Everything that differs between editions comes from Look, which the backdrop, the logo
 * and the launch picture ask while they are being built. AddSplash puts backdrop, logo, loading
 * loop and strength card on one node, so they disappear together when it is hidden.
 * AddHoppingPawns is independent of the edition and is used by other screens too.
 */
#include "scenes/init/Splash.h"

#include "core/AppManager.h"
#include "lobby/loading/ExpertiseSelectManager.h"
#include "lobby/loading/LoadingScreenManager.h"
#include "scenes/kit/Floor.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Motion.h"
#include "ui/effects/IdleAnimations.h"
#include "ui/widgets/OndrixUIButton.h"

namespace torvik::scenes {
namespace {

// What an edition may change: its sky, crest, chess piece and wordmark. The layout is the same for
// all.
struct EditionLook {
    Color skyTop;
    Color skyBottom;
    const char* crest;
    char piece;
    const char* wordmark;
};

constexpr EditionLook kTorvik{palette::kSkyTop, palette::kSkyBottom, "crest-torvik", 'N', "TORVIK"};
constexpr EditionLook kZandrel{Color::Hex(0xFFC9A3), Color::Hex(0x6B3FD6), "crest-zandrel", 'Q', "ZANDREL"};

// Evaluated anew on each call and not remembered, so a picture shows the edition that applied when
// it was built.
const EditionLook& Look() {
    return AppManager::isTorvik() ? kTorvik : kZandrel;
}

Node& AddLogo(Node& parent, bool shines) {
    // The negative spacing pulls the wordmark 34 up over the lower edge of the emblem.
    Node& logo =
        parent.AddChild("logo").Place(anchor::kCenter, {0, 400}).Column(-34).AlignAcross(Align::Center);
    Node& emblem = logo.AddChild("emblem").SetSize(580, 580);
    Image& glow = AddIcon(emblem, icon::kRays, 1150);
    // The rays are created in either case and merely switched off for a logo that doesn't shine.
    glow.GetNode().Place(anchor::kCenter).SetActive(shines);
    glow.SetAlpha(0.7F);
    AddIcon(emblem, Drawing{Look().crest}, 580);
    AddIcon(emblem, icon::ChessPiece(Look().piece), 305).GetNode().Place(anchor::kCenter, {0, 20});
    AddLabel(logo, Look().wordmark, font::kHero.Sized(164).Colored(palette::kGold));
    AddLabel(AddPanel(logo.AddChild().Pad({0, 34, 0, 0}), surface::kPill).Pad(Insets::Axes(48, 14)),
             "CHESS PUZZLE DUELS", font::kOnGlass.Colored(kWhite));
    return logo;
}

void AddLoadingLoop(Node& parent) {
    Node& loop = parent.AddChild("loadingLoop")
                     .Place(anchor::kCenter, {0, -560})
                     .Column(10)
                     .AlignAcross(Align::Center);
    AddHoppingPawns(loop);
    AddLabel(loop, "Loading...");
    loop.Add<LoadingLooperView>();
}

Button& AddStrength(Node& list, std::string name, Tone tone, char piece, std::string title,
                    std::string detail) {
    const ButtonParts parts = AddBareButton(list, std::move(name), surface::Raised(tone));
    parts.node.SetHeight(184).Add<OndrixUIButton>();
    parts.body.Pad({30, 0, 40, 14});
    PopInWhenShown(AddIcon(parts.body.AddChild().SetSize(140, 140), icon::ChessPiece(piece), 140).GetNode());
    Node& words = parts.body.AddChild().Grow().Column(0);
    AddLabel(words, std::move(title), font::kHeading.Aligned(Align::Start));
    AddLabel(words, std::move(detail), font::kSmall.Aligned(Align::Start));
    AddIcon(parts.body, icon::kChevron, 56);
    return parts.button;
}

// The card becomes a child of the given parent, while the returned view goes to a component that
// may live elsewhere. The members are initialized in the order written, which is also the order of
// the buttons in the list.
ExpertiseSelectManager::View AddStrengthChoice(Node& parent) {
    Node& card =
        AddPanel(parent, surface::kCard, "strengthChoice").SetWidth(960).Pad({40, 36, 40, 50}).Column(22);
    PopInWhenShown(card.Place(anchor::kCenter, {0, -490}));
    AddLabel(card, "How strong is your chess?", font::kOnCard.Sized(58));
    Node& list = card.AddChild().Column(22).Add<OffsetAnimation>(0.12F, 0.15F).GetNode();
    return {
        .view = card,
        .easyButton = AddStrength(list, "easy", Tone::Green, 'P', "Easy", "I know how the pieces move"),
        .mediumButton = AddStrength(list, "medium", Tone::Blue, 'N', "Medium", "I play now and then"),
        .hardButton = AddStrength(list, "hard", Tone::Purple, 'Q', "Hard", "I see a few moves ahead"),
    };
}

}  // namespace

void AddEditionBackdrop(Node& parent) {
    Node& sky = AddBackdrop(parent, Look().skyTop, Look().skyBottom).GetNode();
    AddChequeredFloor(sky);
}

Node& AddHoppingPawns(Node& parent) {
    // The 44 at the top are the height of a hop, so a pawn in the air stays within the row.
    Node& row = parent.AddChild("pawns").Row(0).Pad({0, 44, 0, 0});
    std::vector<Ref<Node>> pawns;
    for (const char letter : {'P', 'p', 'P'})
        pawns.emplace_back(AddIcon(row, icon::ChessPiece(letter), 130).GetNode());
    const auto hop = [pawns](Node&, float t) {
        for (std::size_t i = 0; i < pawns.size(); ++i) {
            // Each pawn starts 0.2 after the one before and flies for 0.45. The third is in the
            // air from 0.4 to 0.85, so all stand still for the last 0.15 of the loop. The clamp
            // keeps waiting and landed pawns at 0 or 1, where the offset is 0.
            const float flight = Clamp01((t - 0.2F * static_cast<float>(i)) / 0.45F);
            // A parabola with its peak at half the flight: 176 * 0.5 * 0.5 = 44.
            pawns[i]->SetOffset({0, 176 * flight * (1 - flight)});
        }
    };
    row.Add<Animator>().AddState("Hop", {1, hop, true}).SetEntry("Hop");
    return row;
}

void AddLaunchPicture(Node& parent) {
    // Only the sky, without the chequered floor, and below it a logo whose rays are switched off.
    AddBackdrop(parent, Look().skyTop, Look().skyBottom);
    AddLogo(parent, false);
}

SplashParts AddSplash(Node& parent) {
    Node& splash = parent.AddChild("Splash").Fill().SetSortingOrder(layer::kTutorial);
    AddEditionBackdrop(splash);
    Node& logo = AddLogo(splash, true);
    AddLoadingLoop(splash);
    // Beside the splash, because it must hear a retry while that is hidden.
    parent.AddChild("Expertise").Add<ExpertiseSelectManager>(AddStrengthChoice(splash));
    return {splash, logo};
}

}  // namespace torvik::scenes
