// Whatever was paid is granted once, wherever the game is killed. A purchase is played through one time, and
// the data folder is copied after each frame that changed it: those are all the states that a kill can leave.
// The game is then started on each copy.
#include <fstream>
#include <map>

#include "economy/daily/DailyRewardSystem.h"
#include "engine/scene/Scenes.h"
#include "support/Json.h"
#include "tests/economy/store/StoreTest.h"
#include "tests/harness/Surroundings.h"

namespace torvik {
namespace {

namespace fs = std::filesystem;

constexpr int kInEveryBox = 50;

// By path within the data folder.
using Files = std::map<fs::path, std::string>;

Files Read(const fs::path& folder, std::initializer_list<std::string_view> prefixes) {
    Files files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder);
        const bool isWanted =
            std::ranges::any_of(prefixes, [&](auto prefix) { return name.starts_with(prefix); });
        // SQLite makes its shared-memory index anew.
        if (!isWanted || !entry.is_regular_file() || name.ends_with("-shm")) continue;
        std::string& bytes = files[name];
        bytes.resize(entry.file_size());
        std::ifstream(entry.path(), std::ios::binary).read(bytes.data(), std::ssize(bytes));
    }
    return files;
}

void Write(const fs::path& folder, const Files& files) {
    for (const auto& [name, bytes] : files) {
        fs::create_directories((folder / name).parent_path());
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
}

class Killed : public StoreTest {
public:
    struct Worth {
        // With those in a box that is the player's to open.
        int coins = 0;
        int hints = 0;
        bool operator==(const Worth&) const = default;
    };

    // The one payment is offered as soon as the free box is gone.
    void SellBoxesBy(const char* id, int type) {
        EditJson(kEconomy, [&](Json& economy) {
            Json& boxes = economy["dailyRewardsModel"];
            for (Json& box : boxes["rewards"]["BM_0"]) box = {{"economy", {{"coins", kInEveryBox}}}};
            boxes["retryPurchaseMethods"] =
                Json::array({{{"id", id}, {"type", type}, {"cost", {{"coins", 80}}}}});
        });
    }
    void OpenTheFreeBox() {
        StartInLobby();
        Tap("gift");
        Tap("box1");
        Claim();
        Tap("gift");
    }

    // `button` starts the payment, and `isPaid` turns true in the frame that takes it.
    void ExpectOneGrant(std::string_view button, const std::function<bool()>& isPaid, Worth gain,
                        const std::function<void(bool wasPaid)>& alsoCheck = {}) {
        WaitForButton(button);
        Step(0.5);
        const Worth before = CurrentWorth();
        const Worth after{before.coins + gain.coins, before.hints + gain.hints};
        PlayThrough(button, isPaid);
        ASSERT_TRUE(hasPaid_);
        EXPECT_EQ(CurrentWorth(), after);
        const Files clock = Read(options.dataFolder, {"driver"});
        Kill();

        const fs::path copies = options.dataFolder.parent_path();
        for (const State& state : states_) {
            SCOPED_TRACE(testing::Message()
                         << "Killed in frame " << state.frame << (state.isTorn ? ", before its save" : ""));
            options.dataFolder = copies / std::to_string(&state - states_.data());
            for (const Files* files : {&clock, &state.save, &state.outside})
                Write(options.dataFolder, *files);
            StartInLobby();
            Step(0.2);
            const Worth found = CurrentWorth();
            // What is paid within the game is not paid until it is saved; the app store remembers for itself.
            const bool wasPaid = state.isPaid || std::ranges::any_of(state.outside, [](const auto& file) {
                                     return file.first.extension() == ".open";
                                 });
            EXPECT_EQ(found.coins, (wasPaid ? after : before).coins);
            EXPECT_EQ(found.hints, (wasPaid ? after : before).hints);
            EXPECT_EQ(OpenTransactions(), 0U);
            if (alsoCheck) alsoCheck(wasPaid);
            Kill();
        }
    }

    bool Remembers(std::string_view ofOffers) {
        return TextPref("sys_progressiap-strategy-progress").find(ofOffers) != std::string::npos;
    }

    const std::function<bool()> isCharged = [] { return OpenTransactions() > 0; };
    const std::function<bool()> isWatched = [this] { return HasText("Reward earned!"); };

private:
    struct State {
        int frame = 0;
        Files save;
        // The game server's and the app store's.
        Files outside;
        bool isPaid = false;
        bool isTorn = false;
    };

    Worth CurrentWorth() {
        const bool hasBox = Scenes::FindComponent<DailyRewardSystem>()->HasBoxToOpen();
        return {Coins() + (hasBox ? kInEveryBox : 0), Hints()};
    }

    // From the tap until the reward is claimed and the server has had time to hear of it.
    void PlayThrough(std::string_view button, const std::function<bool()>& isPaid) {
        constexpr int kFramesAfterPayment = 200;
        isPaid_ = isPaid;
        TapSlowly(*Drive().FindButton(button));
        WaitUntil([&] { return Record(), hasPaid_; }, "the payment");
        for (int frame = 0; frame < kFramesAfterPayment; ++frame) {
            const bool isClosingAd = frame % 20 == 0 && isWatched();
            const auto next =
                frame % 20 == 0 ? Drive().FindButton(isClosingAd ? "close" : "claim") : std::nullopt;
            if (next) TapSlowly(*next);
            Step();
            Record();
        }
    }
    void TapSlowly(Vec2 pixel) {
        Drive().Post(Input::PointerDown{pixel});
        Step();
        Record();
        Drive().Post(Input::PointerUp{});
        Step();
        Record();
    }
    void Record() {
        hasPaid_ = hasPaid_ || isPaid_();
        State now{++frame_, Read(options.dataFolder, {"preferences"}),
                  Read(options.dataFolder, {"backend", "purchases"}), hasPaid_};
        if (states_.empty()) return states_.push_back(std::move(now));
        const State& last = states_.back();
        const bool hasSaved = now.save != last.save;
        const bool hasToldOthers = now.outside != last.outside;
        if (!hasSaved && !hasToldOthers && now.isPaid == last.isPaid) return;
        // The others write during the frame, and the game only at its end.
        if (hasSaved && hasToldOthers)
            states_.push_back({now.frame, last.save, now.outside, last.isPaid, true});
        states_.push_back(std::move(now));
    }

    std::function<bool()> isPaid_;
    std::vector<State> states_;
    int frame_ = 0;
    bool hasPaid_ = false;
};

TEST_F(Killed, WhilePayingForACard) {
    StartInLobby();
    Shop("buyBundleSmall");
    ExpectOneGrant("confirm", isCharged, {1000, 5});
}

TEST_F(Killed, WhilePayingForTheStarterPack) {
    quietLobby = false;
    StartInLobby();
    Tap("buyStarter");
    ExpectOneGrant("confirm", isCharged, {3000, 10},
                   [&](bool wasPaid) { EXPECT_EQ(Remembers(R"("starterPackPurchased":true)"), wasPaid); });
}

TEST_F(Killed, WhilePayingForTheDailyPack) {
    startDate = kDayOfAPack;
    StartInLobby();
    quietLobby = false;
    Tap("buyDaily");
    ExpectOneGrant("confirm", isCharged, {500, 10},
                   [&](bool wasPaid) { EXPECT_EQ(Remembers("pack_20261226"), wasPaid); });
}

TEST_F(Killed, WhilePayingCoins) {
    StartInLobby();
    ScrollTo("getHintPack");
    ExpectOneGrant("getHintPack", [&] { return Coins() != kCoins; }, {-80, 5});
}

TEST_F(Killed, WhileWatchingTheLobbysAd) {
    StartInLobby();
    ExpectOneGrant("watchAd", isWatched, {75});
}

TEST_F(Killed, WhileWatchingACardsAd) {
    StartInLobby();
    ScrollTo("watchAdBoosters");
    ExpectOneGrant("watchAdBoosters", isWatched, {0, 1});
}

TEST_F(Killed, WhileOpeningABox) {
    SellBoxesBy("coins", 2);
    StartInLobby();
    Tap("gift");
    ExpectOneGrant("box1", [&] { return Coins() != kCoins; }, {});
}

TEST_F(Killed, WhilePayingCoinsForABox) {
    SellBoxesBy("coins", 2);
    OpenTheFreeBox();
    ExpectOneGrant("anotherForCoins", [&] { return Coins() < kCoins; }, {kInEveryBox - 80});
}

TEST_F(Killed, WhileWatchingAnAdForABox) {
    SellBoxesBy("ad", 1);
    OpenTheFreeBox();
    ExpectOneGrant("anotherForAd", isWatched, {kInEveryBox});
}

TEST_F(Killed, WithAGrantThatTheDiskHadNoRoomFor) {
    StartInLobby();
    Shop("buyBundleSmall");
    Tap("confirm");
    {
        const harness::FullDisk full;
        Step(1);
        Kill();
    }
    StartInLobby();
    Step(0.2);
    EXPECT_EQ(Coins(), kCoins + 1000);
    EXPECT_EQ(OpenTransactions(), 0U);
}

}  // namespace
}  // namespace torvik
