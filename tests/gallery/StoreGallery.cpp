// The store, its offers, the ads and the gift boxes.
#include "tests/gallery/Gallery.h"
#include "tests/harness/Veteran.h"

namespace torvik {
namespace {

using StoreGallery = Gallery<VeteranTest>;

TEST_F(StoreGallery, ShelvesAndSheets) {
    SetPref("progress-coins", kSixDigits);
    EnterLobby();
    TapAndShoot("watchAd", "ad-playing", 2);
    Shot("ad-over", 4);
    TapAndShoot("close", "ad-reward");
    TapAndShoot("claim", "lobby-ad-resting", 4);
    TapAndShoot("tabStore", "store-top");
    TapAndShoot("buyBundleSmall", "store-purchase");
    Tap("close");
    Scroll(200);
    Shot("store-bottom", 1.5);
    Tap("tabBattle");
    // The scene is loaded by its name, with no tap on a tab, so the store is pictured as a scene
    // of its own as well as inside the lobby.
    Drive().Load("IAPStore");
    Shot("store-scene");
    Tap("close");
    Tap("profile");
    TapAndShoot("addHint", "store-boosters", 1);
}

TEST_F(StoreGallery, TheStarterPackAndTheGiftBoxes) {
    // GameTest::Start reads this flag, so it has to be cleared before the game starts. Left set,
    // the starter pack and the gift boxes would not open by themselves and the waits below would
    // run out.
    quietLobby = false;
    StartInLobby();
    WaitForButton("buyStarter");
    Shot("offer-starter", 1.5);
    Tap("close");
    WaitForButton("box1");
    Shot("gift-boxes", 1.5);
    TapAndShoot("box2", "gift-opening", 0.9);
    WaitForButton("claim");
    Shot("gift-opened", 1.5);
    Tap("claim");
    TapAndShoot("gift", "gift-another", 0.5);
    Shot("gift-shuffling", 2.5);
    WaitForText("Pick a box!");
    TapAndShoot("box3", "gift-another-opened", 2.5);
    // Taps claim, ok or close as they turn up, so whatever the second box has left open is gone
    // before the last picture.
    ReachPlay();
    Shot("lobby-offers", 3);
}

TEST_F(StoreGallery, DailyPacks) {
    // A start reads this date, so it moves before the lobby is first entered; after that the clock
    // itself moves on a day after each picture.
    startDate -= std::chrono::days(1);
    for (const char* day : {"friday", "saturday", "sunday"}) {
        EnterLobby();
        TapAndShoot("offer", fmt::format("offer-{}", day), 1.5);
        AdvanceClock(std::chrono::days(1));
    }
}

TEST_F(StoreGallery, Popups) {
    SetPref("progress-coins", 10);
    EnterLobby();
    Shot("lobby-penniless");
    TapAndShoot("freeEntry", "popup-ad-for-entry");
    Tap("close");
    Step(1);
    ShootPopup("popup-few-coins", PopupType::OO_COINS);
    ShootPopup("popup-few-boosters", PopupType::OO_BOOSTERS,
               PopupModels::OOResourceModel{.requiredResource = {.inventory = {5, 5, 5}}});
    ShootPopup("popup-ad-for-hint", PopupType::OOC_HINT, PopupModels::OOCPopup{"oocHint"});
    ShootPopup("popup-ad-for-retry", PopupType::OOC_RETRY, PopupModels::OOCPopup{"oocRetry"});

    ShootPopup("popup-prize", PopupType::MARKETING_WIN, PopupModels::MarketingWinModel{});
}

}  // namespace
}  // namespace torvik
