/*
 * Checks the shared services and small helpers: work put off until start-up is done,
 * single-instance components, work handed over from other threads, keyed routines, logging and
 * remote settings. Most service tests spawn a component, act on it and then step the engine,
 * because removals, dispatched work and routines take effect in a step and not at the call.
 */
#include <stdexcept>
#include <thread>

#include "core/Logger.h"
#include "core/MainThreadDispatcher.h"
#include "core/MonoUtils.h"
#include "core/SingletonSceneObject.h"
#include "core/config/RemoteSettings.h"
#include "core/util/Containers.h"
#include "core/util/GeneralExtensions.h"
#include "platform/services/RemoteConfigService.h"
#include "tests/core/BareEngine.h"

namespace torvik {
namespace {

using testing::ElementsAre;
using Services = BareEngine;

TEST_F(Services, WorkThatWaitsForStartUpRunsOnce) {
    DI::di().adCooldownManager.reset();
    int runs = 0;
    DI::di().WhenPrerequisitesReady(Action::Unowned([&] { ++runs; }));
    EXPECT_EQ(log.Count("economyManager=False :: inventoryManager=False :: nakamaClient="), 1);
    // One ready prerequisite is not enough. The work waits for the event that reports them all,
    // and the second raise finds nothing left to run.
    DI::di().OnAPrerequisiteReady();
    EXPECT_EQ(runs, 0);
    EventsModel::ALL_PREREQUISITES_READY.Raise();
    EventsModel::ALL_PREREQUISITES_READY.Raise();
    EXPECT_EQ(runs, 1);
}

// A program that forgets its composition root hears of it at the first use, not as a missing service later.
TEST(Locator, RefusesToStartWithoutBeingToldHowToMakeTheServices) {
    const Engine engine;
    EXPECT_THROW(DI::di(), std::logic_error);
}

TEST_F(Services, ASecondCopyOfAServiceGivesWayToALiveOneOnly) {
    const Ref<MonoUtils> first = Spawn<MonoUtils>();
    const Ref<MonoUtils> second = Scenes::Root().AddChild().Add<MonoUtils>();
    // A step of zero seconds completes removals, after which a reference to the removed object
    // tests false. Once the first is gone too, its place is free and DI takes the third.
    engine.Step(0);
    EXPECT_FALSE(second);
    first->GetNode().Destroy();
    engine.Step(0);
    const Ref<MonoUtils> third = Spawn<MonoUtils>();
    EXPECT_EQ(DI::di().monoUtils, third);
}

TEST_F(Services, ASingletonsIdStaysTakenAfterItIsGone) {
    Spawn<SingletonSceneObject>("id").GetNode().Destroy();
    engine.Step(0);
    // Unlike the service above, the id is not given back when its holder is destroyed, so even a
    // lone newcomer is removed.
    const Ref<SingletonSceneObject> later = Scenes::Root().AddChild().Add<SingletonSceneObject>("id");
    engine.Step(0);
    EXPECT_FALSE(later);
}

TEST_F(Services, WorkFromOtherThreadsRunsInTheNextFrame) {
    Spawn<MainThreadDispatcher>();
    const DI& di = DI::di();
    int runs = 0;
    const Action count = Action::Unowned([&] { ++runs; });
    {
        // Leaving this block joins the threads, so their 300 posts are complete before the next
        // line. The action posted after them posts one more while it runs, and that one still runs
        // in the same step, which makes 301.
        std::vector<std::jthread> workers;
        for (int i = 0; i < 3; ++i) {
            workers.emplace_back([&] {
                for (int n = 0; n < 100; ++n) di.OnMainThread(count);
            });
        }
    }
    di.OnMainThread(Action::Unowned([&] { di.OnMainThread(count); }));
    EXPECT_EQ(runs, 0);
    engine.Step(0);
    EXPECT_EQ(runs, 301);
}

TEST_F(Services, ARoutineReplacesTheOneUnderItsKey) {
    auto& host = Spawn<MonoUtils>();
    std::string ran;
    // The second routine under "a" replaces the first while that is still waiting, and "b" is
    // stopped, so only 2 is written. Stopping an unknown key does nothing.
    for (const auto& [key, mark] : {std::pair{"a", '1'}, {"a", '2'}, {"b", '3'}}) {
        host.StartRoutineFunc(key, MonoUtils::WaitAndDoAction(1, {&host, [&ran, mark] { ran += mark; }}));
    }
    host.StopRoutineFunc("b");
    host.StopRoutineFunc("never started");
    engine.StepFor(2);
    EXPECT_EQ(ran, "2");
}

TEST(Logging, ColoursFlowLinesAndNeedsNoEngine) {
    const harness::CapturedLog log;
    Logger::PrintFlowLog("one");
    Logger::PrintInfoLog("two");
    EXPECT_EQ(log.Count("<color=yellow>one</color>"), 1);
    EXPECT_EQ(log.Count("two"), 1);
    EXPECT_EQ(log.Count("two</color>"), 0);
}

TEST_F(Services, ALogCategoryIsSwitchedOffByItself) {
    Logger::Switches().InfoLogsEnabled = false;
    Logger::PrintInfoLog("chatter");
    Logger::PrintImpLog("news");
    EXPECT_EQ(log.Count("chatter"), 0);
    EXPECT_EQ(log.Count("news"), 1);
}

TEST(RemoteConfiguration, FallsBackKeyByKeyAndKeepsDefaults) {
    // The experiment's JSON wins over the plain Milestone key, boosters fall back to their own
    // key, and economy is in neither and stays empty. A partial FeConfigs sets adFrequency and
    // leaves expertiseEnabled at its default.
    const RemoteSettings settings =
        RemoteSettings::From({{{"ExperimentConfigSet", R"({"milestone": "trial"})"},
                               {"Milestone", "usual"},
                               {"Boosters", "b"},
                               {"FeConfigs", R"({"adFrequency": 4})"}}});
    EXPECT_EQ(settings.files.milestone, "trial");
    EXPECT_EQ(settings.files.booster, "b");
    EXPECT_EQ(settings.files.economy, "");
    EXPECT_EQ(settings.feConfig.adFrequency, 4);
    EXPECT_TRUE(settings.feConfig.expertiseEnabled);
}

TEST_F(Services, SmallHelpersKeepToTheirEdges) {
    using namespace GeneralExtensions;
    // Blanks count as data and only length matters: it must exceed the limit, so three characters
    // fail a limit of 3.
    EXPECT_FALSE(ContainsData(" "));
    EXPECT_TRUE(ContainsData("  "));
    EXPECT_FALSE(ContainsData("abc", 3));
    EXPECT_EQ(RemoveSection("100 Coins (Torvik)", '('), "100 Coins ");
    EXPECT_EQ(StringFormatter::FormatAdMessage(""), "");

    std::vector<int> list{1, 2, 3};
    ClockWiseShift(list);
    EXPECT_THAT(list, ElementsAre(3, 1, 2));
    AntiClockWiseShift(list);
    EXPECT_THAT(list, ElementsAre(1, 2, 3));
    LoopList<int> cursor{list};
    EXPECT_THAT((std::vector{cursor.GetItem(), cursor.GetItem(), cursor.GetItem(), cursor.GetItem()}),
                ElementsAre(1, 2, 3, 1));

    std::set<std::vector<int>> orders;
    for (int i = 0; i < 100; ++i) {
        std::vector<int> shuffled = list;
        Shuffle(shuffled);
        orders.insert(shuffled);
    }
    // Three items have 3! = 6 orders. With an even shuffle, the chance that 100 tries miss one is
    // below one in ten million.
    EXPECT_EQ(orders.size(), 6U);
    EXPECT_THROW(GenericUtils::GetRandomElement(std::vector<int>()), std::out_of_range);
}

}  // namespace
}  // namespace torvik
