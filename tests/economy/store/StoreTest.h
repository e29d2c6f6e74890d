// The fixture of a player who goes shopping.
#pragma once

#include "platform/Platform.h"
#include "platform/desktop/standins/DesktopAdService.h"
#include "platform/desktop/standins/DesktopPurchaseService.h"
#include "tests/harness/Veteran.h"

namespace torvik {

// Adds the steps that the shopping tests share to a player who already has some progress. The
// helpers wait for the screen to follow before they return, so that a test can tap on without
// steps of its own.
class StoreTest : public VeteranTest {
public:
    static constexpr const char* kEconomy = "cloud/Prod/Game-Economy-Set/economy.json";
    static constexpr const char* kOffers = "cloud/Prod/Iap-Config-Set/offers.json";
    // Noon. The pack is of boosters, at 40% off.
    static constexpr UtcTime kDayOfAPack =
        std::chrono::sys_days(std::chrono::year(2026) / 12 / 26) + std::chrono::hours(12);

    // The cast is to a reference, so it throws if the platform runs another ad service than the
    // desktop one.
    static desktop::DesktopAdService& Ads() {
        return dynamic_cast<desktop::DesktopAdService&>(*Platform::Current().ads);
    }
    static std::size_t OpenTransactions() {
        return dynamic_cast<desktop::DesktopPurchaseService&>(*Platform::Current().purchases)
            .OpenTransactions()
            .size();
    }
    int Hints() { return IntPref("inventory-hintCount"); }

    // Opens the store over the lobby, and scrolls down to that button.
    void ScrollTo(std::string_view button) {
        if (!HasScene("IAPStore")) Tap("shop");
        WaitForScene("IAPStore");
        Step(0.1);
        WaitUntil(
            [&] {
                // Looks before it drags, and drags a little further at each try. It only moves
                // down, so a button above the present position is not found.
                if (HasButton(button)) return true;
                Drive().Drag({270, 600}, {270, 500});
                return false;
            },
            button, 1);
    }
    void Shop(std::string_view button) {
        ScrollTo(button);
        Tap(button);
    }
    void WatchAd() {
        // Closing the ad before this text appears would count as cancelling it.
        WaitForText("Reward earned!");
        Tap("close");
    }
    void Claim() {
        Tap("claim");
        // Waits until the popup has gone, or it could catch the next tap.
        WaitUntil([&] { return !HasText("Claim"); }, "the reward popup to close");
    }
    void KillAndReturn() {
        Kill();
        StartInLobby();
        // Gives purchases left open by the kill time to be reported and granted again.
        Step(0.2);
    }
};

}  // namespace torvik
