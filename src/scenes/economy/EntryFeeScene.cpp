/*
 * Shows two coins flying from the players' avatars into a pot, above buttons that open the coin
 * offers and the booster notice by hand. BuildEntryFeeScene lays out the page first, because
 * EntryFeeAnimation needs the avatars, the coin container and the amount text that it works on.
 * The animation itself is the coroutine PlayStake, started only when the prerequisites are ready.
 * The offers go out as ShowPopup events, whereas the notice is a sheet of this scene.
 */
#include "scenes/economy/EntryFeeScene.h"

#include "companions/results/screen/ResultScreenView.h"
#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/popups/PopupModels.h"
#include "core/popups/PopupType.h"
#include "core/sound/Sounds.h"
#include "economy/EconomyManager.h"
#include "economy/ads/AdData.h"
#include "economy/config/ServerEconomyModel.h"
#include "economy/hud/HUDDisabler.h"
#include "economy/rewards/EntryFeeAnimation.h"
#include "economy/rewards/RewardPopups.h"
#include "engine/tween/Tween.h"
#include "lobby/menu/MainMenuScene.h"
#include "match/journey/JourneyProgress.h"
#include "scenes/kit/Arenas.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Motion.h"

namespace torvik::scenes {
namespace {

constexpr float kFlightSeconds = 1.2F;

// The parameters are taken by value, so the coroutine's frame holds its own copies and they are
// still there after each wait.
Task<> PlayStake(Ref<EntryFeeAnimation> stake, Ref<Node> pot) {
    co_await Seconds(0.4F);
    const auto coins = stake->SpawnCoins();
    // Not awaited, so both coins fly at once. Since the two flights last equally long, waiting for
    // the second covers both; if this one were made longer, the Destroy below would cut it short.
    tween::MoveWorld(*coins.first, pot->WorldPosition(), kFlightSeconds).SetEase(Ease::InBack);
    co_await tween::MoveWorld(*coins.second, pot->WorldPosition(), kFlightSeconds).SetEase(Ease::InBack);
    coins.first->Destroy();
    coins.second->Destroy();
    // The fee is read only now, when the coins have arrived, and the callback that makes the pot
    // bounce goes along with it.
    stake->ShowAnim(DI::di().economyManager->CurrentArena().entryFee.coins,
                    {pot.Get(), [pot] {
                         OndrixUtils::PlaySoundFX("CoinsSourced");
                         tween::PunchScale(*pot, {0.25F, 0.25F}, 0.5F);
                     }});
}

void AddOutOfBoosterNotice(Node& root, Button& opener) {
    Node& node = AddSheet(root, "outOfBoosters");
    const DialogParts dialog = AddDialog(node, "Out of Boosters?");
    Node& pictures = dialog.content.AddChild().Row(40);
    for (const Sprite& picture : {Sprite(icon::kHint), Sprite(icon::kRetry), Sprite(icon::kExtraTime)})
        AddIcon(pictures, picture, 140);
    AddLabel(dialog.content, "When your stock runs out,\nboosters cost coins in battle.", font::kMessage);

    auto& popup = node.Add<OutOfBoosterPopup>();
    opener.onClick.Subscribe(&popup, [&popup] {
        OndrixUtils::PlayPopupOpenSound();
        popup.GetNode().SetActive(true);
        // The node is switched on before Show, and the callback given to Show is what switches it
        // off again. The OK button therefore only calls Close and leaves the node alone.
        popup.Show({&popup, [&popup] { popup.GetNode().SetActive(false); }});
    });
    AddButton(dialog.content, "ok", "OK").button.onClick.Subscribe(&popup, [&popup] {
        OndrixUtils::PlayDefaultButtonClickSound();
        popup.Close();
    });
}

void AddAdOffer(Node& row, std::string name, Sprite picture, PopupType type, PopupModels::OOCPopup offer) {
    AddIconButton(row, std::move(name), std::move(picture), Tone::Purple, 150)
        .button.onClick.Subscribe(&row, [type, offer] { EventsModel::ShowPopup.Raise(type, offer); });
}

// The offers of a battle and of the lobby side by side, each to be tried without a shortage.
void AddWaysToCoins(Node& page) {
    Node& row = page.AddChild().Row(40);
    // Makes an offer whose callback reports the outcome under the screen's name: for "oocHint", a
    // watched ad raises ON_AD_REWARD with {"oocHint", true}. The inner callback copies the name
    // because it runs after this function has returned.
    const auto paying = [&row](std::string screen) {
        return PopupModels::OOCPopup{screen, {&row, [screen](bool watched) {
                                                  EventsModel::ON_AD_REWARD.Raise({screen, watched}, {});
                                              }}};
    };
    AddAdOffer(row, "hintAd", icon::kHint, PopupType::OOC_HINT, paying("oocHint"));
    AddAdOffer(row, "retryAd", icon::kRetry, PopupType::OOC_RETRY, paying("oocRetry"));
    // This offer doesn't go through paying: its outcome is handled by the result screen's own
    // static function, without an ON_AD_REWARD event raised here.
    AddAdOffer(row, "entryAd", icon::kCoin, PopupType::OutOfCoins,
               {"oocEntryFee", {&row, &ResultScreenView::OnOOCInteractionFinish}});
    AddIconButton(row, "store", Drawing{"stall"}, Tone::Gold, 150)
        .button.onClick.Subscribe(&row, &MainMenuScene::ShowNewIapStore);
}

}  // namespace

void BuildEntryFeeScene(Node& root) {
    root.Add<HUDDisabler>();
    AddArenaBackdrop(root);
    Node& page = AddPage(root, Insets::Axes(90, 80)).Column(36);
    AddRibbon(page, "Winner Takes All");
    AddSpacer(page);

    Node& pot = page.AddChild("pot").SetHeight(420);
    AddSunburst(pot, 640).Place(anchor::kCenter);
    AddIcon(pot, Drawing{"purse"}, 340);
    const AmountParts total = AddAmount(page, icon::kCoin, "0", font::kNumber.Sized(110));
    Node& sides = page.AddChild().Row(80);
    Node& player = AddAvatar(sides, 240, icon::ChessPiece('K')).node;
    AddLabel(sides, "VS", font::kTitle);
    Node& opponent = AddAvatar(sides, 240, icon::ChessPiece('k'), Color::Hex(0x9FD6FF)).node;

    AddSpacer(page);
    AddWaysToCoins(page);
    AddOutOfBoosterNotice(root, AddButton(page, "boosters", "Boosters", Tone::Blue).button);
    AddButton(page, "home", "Home").button.onClick.Subscribe(&root, [] {
        OndrixUtils::PlayDefaultButtonClickSound();
        OndrixUtils::GoToLobby();
    });

    // The coin template is a function, so each call makes a new coin in the parent it is given.
    auto& stake = root.Add<EntryFeeAnimation>(EntryFeeAnimation::View{
        .coinTemplate = [](Node& parent) -> Node& { return AddIcon(parent, icon::kCoin, 130).GetNode(); },
        .playerSpawnPos = player,
        .opponentSpawnPos = opponent,
        .container = root.AddChild("coins").Fill(),
        .feesText = total.text});
    // PlayStake asks the economy manager for the current arena, so it has to wait for the
    // prerequisites. The callback can run after this function has returned and therefore copies
    // Refs instead of capturing the local references.
    DI::di().WhenPrerequisitesReady(
        {&root, [stake = Ref(stake), pot = Ref(pot)] { return PlayStake(stake, pot); }});
}

}  // namespace torvik::scenes
