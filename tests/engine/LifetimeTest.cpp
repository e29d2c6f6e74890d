/*
 * Checks when objects, scenes, routines and handlers begin and when they stop having any effect.
 * Components and callbacks write into a diary, and the engine is stepped by hand, so both the
 * order of events and the frame they fall in can be compared. Loading and destroying are requests
 * that take effect in a later frame, which is why the tests call Frame() before they look. The
 * last two tests build engines of their own, one after the other, to show that nothing carries
 * over.
 */
#include "engine/base/BusEvent.h"
#include "engine/base/ProcessState.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/tween/Tween.h"
#include "tests/engine/EngineTest.h"

namespace torvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Notes each stage of a component's life under its own name, so that several can be told apart in
// one diary.
class Diarist final : public Component {
public:
    Diarist(std::vector<std::string>& diary, std::string name) : diary_(diary), name_(std::move(name)) {}

    // Public, so that it can be subscribed to an event as a member function.
    void Hear() { Write("heard"); }

private:
    void Write(const std::string& what) { diary_.push_back(name_ + " " + what); }
    void OnCreated() override { Write("created"); }
    void OnEnabled() override { Write("enabled"); }
    void OnStarted() override { Write("started"); }
    void OnDisabled() override { Write("disabled"); }
    void OnDestroyed() override { Write("destroyed"); }

    std::vector<std::string>& diary_;
    std::string name_;
};

using Lifetime = EngineTest;

TEST_F(Lifetime, AllComponentsOfASceneAreCreatedBeforeAnyStartsAndHiddenOnesWait) {
    Scenes::Register("One", [&](Node& root) {
        root.Add<Diarist>(diary, "a");
        root.AddChild("hidden").SetActive(false).Add<Diarist>(diary, "b");
        root.Add<Diarist>(diary, "c");
    });
    Scenes::Load("One");
    // Load() only asks for the scene, and it is built in the next frame.
    EXPECT_THAT(diary, IsEmpty());
    Frame();
    // Each visible component is enabled right after it is created, but none starts until the whole
    // scene is there. The hidden one is created with the others and gets no further.
    EXPECT_THAT(TakeDiary(), ElementsAre("a created", "a enabled", "b created", "c created", "c enabled",
                                         "a started", "c started"));

    Scenes::Find("hidden")->SetActive(true);
    Frame();
    // The node is destroyed in the next frame, so the diary does not mention it yet.
    Scenes::Find("hidden")->Destroy();
    EXPECT_THAT(TakeDiary(), ElementsAre("b enabled", "b started"));
    Frame();
    EXPECT_THAT(TakeDiary(), ElementsAre("b disabled", "b destroyed"));
}

// Waiting components are looked at only when one may have become ready, so each way of becoming ready counts.
TEST_F(Lifetime, AWaitingComponentStartsOnTheFrameAfterItIsEnabledHoweverLongItWaited) {
    Diarist* switchedOff = nullptr;
    Scenes::Register("One", [&](Node& root) {
        root.AddChild("hidden").SetActive(false).Add<Diarist>(diary, "shown");
        switchedOff = &root.Add<Diarist>(diary, "enabled");
        // The two components wait for different reasons, one because its node is hidden and this
        // one because it is switched off itself.
        switchedOff->SetEnabled(false);
    });
    Scenes::Load("One");
    for (int frame = 0; frame < 3; ++frame) Frame();
    // Throws away the entries from loading, so that only what follows the waiting is compared.
    TakeDiary();

    switchedOff->SetEnabled(true);
    Frame();
    EXPECT_THAT(TakeDiary(), ElementsAre("enabled enabled", "enabled started"));
    Frame();
    Scenes::Find("hidden")->SetActive(true);
    Frame();
    EXPECT_THAT(TakeDiary(), ElementsAre("shown enabled", "shown started"));
}

TEST_F(Lifetime, ALoadReplacesAllScenesButWhatIsKept) {
    for (const std::string name : {"One", "Over", "Two"}) {
        // The name is captured by value, because the function runs at a later load, when the loop
        // variable is gone.
        Scenes::Register(name, [name](Node& root) { root.AddChild("in" + name); });
    }
    Scenes::Load("One");
    Scenes::LoadAdditive("Over");
    // The second request for the same additive scene is ignored, so Over appears once in the list.
    Scenes::LoadAdditive("Over");
    Frame();
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("One", "Over"));

    const auto kept = Scenes::Find("inOne");
    const auto lost = Scenes::Find("inOver");
    // The node outlives its scene: One is no longer listed after the load, but this reference
    // stays valid.
    Scenes::KeepAcrossLoads(kept);
    Scenes::Load("Two");
    Frame();
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("Two"));
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
    // A reference to a destroyed node turns false, and using it throws instead of reading freed
    // memory.
    EXPECT_THROW(lost->Name(), AbsentObject);
    // An unknown name is refused at the call and not in the next frame.
    EXPECT_THROW(Scenes::Load("Nowhere"), std::invalid_argument);
}

TEST_F(Lifetime, ARoutineTweenHandlerOrReplyWhoseOwnerIsGoneDoesNothing) {
    Node& owner = AddNode();
    Event<int> event;
    const Promise<int> reply;
    owner.Run([&]() -> Task<> {
        co_await Seconds(0.5F);
        diary.push_back("routine");
    });
    owner.Run([&]() -> Task<> { diary.push_back(std::to_string(co_await reply.GetFuture())); });
    // The note belongs to the root, which lives on. An empty diary therefore shows that the tween
    // itself ended with its owner.
    tween::Scale(owner, 2, 0.5F).OnComplete(Note(Scenes::Root(), "tween"));
    // The sequence belongs to the root as well, but its fade and its last step depend on the
    // destroyed node and have to be passed over.
    tween::Sequence(Scenes::Root())
        .AppendInterval(0.2F)
        .Append(tween::Fade(owner, 0, 0.2F))
        .AppendCallback(Note(owner, "step"));
    event.Subscribe(&owner, [&] { diary.push_back("handler"); });

    owner.Destroy();
    Frame();
    // The event, the reply and the time that the owner was waiting for all come after its end.
    // None may run its code, nor count as a fault.
    event.Raise(1);
    reply.Resolve(7);
    engine.StepFor(1);
    EXPECT_THAT(diary, IsEmpty());
    EXPECT_EQ(Faults::Count(), 0);
}

TEST_F(Lifetime, ARoutineRunsAtOnceWaitsInGameOrRealTimeAndMayStopItself) {
    Node& owner = AddNode();
    // At half speed, half a second of game time takes a whole second, while RealSeconds() is not
    // affected.
    Time::SetScale(0.5F);
    const auto slowly = [](int value) -> Task<int> {
        co_await Seconds(0.5F);
        co_return value;
    };
    const Routine routine = owner.Run([&]() -> Task<> {
        diary.push_back("begun");
        co_await RealSeconds(0.5F);
        diary.push_back(std::to_string(co_await slowly(3)));
        // Stopping does not cut off the code that is running. The routine goes on to its next
        // wait, so stopping is noted and too late is not.
        owner.StopRoutines();
        diary.push_back("stopping");
        co_await NextFrame();
        diary.push_back("too late");
    });
    // The waits take 0.5 real seconds and then 0.5 / 0.5 = 1, together 1.5. This stops just short
    // of that, and the next 0.1 goes past it.
    engine.StepFor(1.48F);
    EXPECT_THAT(TakeDiary(), ElementsAre("begun"));
    EXPECT_TRUE(routine.IsRunning());
    engine.StepFor(0.1F);
    EXPECT_THAT(TakeDiary(), ElementsAre("3", "stopping"));
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Lifetime, AnExceptionEndsOnlyTheRoutineThatThrewIt) {
    const Promise<> reply;
    AddNode().Run([&]() -> Task<> { co_await reply.GetFuture(); });
    // The condition throws from the first frame on, because it uses an empty reference.
    AddNode().Run(
        []() -> Task<> { co_await Until([] { return Time::Frame() > 0 && Ref<Node>()->IsActive(); }); });
    AddNode().Run([&]() -> Task<> {
        co_await EndOfFrame();
        diary.push_back("went on");
    });
    reply.Reject(std::make_exception_ptr(std::runtime_error("refused")));
    engine.StepFor(0.1F);
    // One fault is the refused reply and the other the empty reference. The third routine is not
    // disturbed by them.
    EXPECT_EQ(Faults::Count(), 2);
    EXPECT_THAT(diary, ElementsAre("went on"));
}

TEST_F(Lifetime, ARaiseWorksOnTheHandlersItBeganWith) {
    auto& listener = AddNode().Add<Diarist>(diary, "a");
    Event<> event;
    event.Subscribe(&listener, [&] {
        // Changes the list of handlers while it is being worked through: one handler is removed
        // and another added.
        event.Unsubscribe(&listener, &Diarist::Hear);
        event.Subscribe(Note(listener, "late"));
    });
    event.Resubscribe(&listener, &Diarist::Hear);
    // Subscribing again replaces the earlier entry, so the handler is called once and not twice.
    event.Resubscribe(&listener, &Diarist::Hear);
    diary.clear();
    event.Raise();
    // The removed handler is still heard in this round, and the new one has to wait for the next.
    EXPECT_THAT(TakeDiary(), ElementsAre("a heard"));
    event.Raise();
    // The second round adds another late handler, but it works with the list it began with, so
    // only the first of them is heard.
    EXPECT_THAT(TakeDiary(), ElementsAre("late"));
}

TEST(Restart, ANewEngineKeepsNothingAndRepeatsItsSeed) {
    // The event is static and outlives both engines, so its handlers have to go with the engine
    // they were added under.
    static const BusEvent<> kEvent;
    int heard = 0;
    std::vector<int> draws;
    for (int start = 0; start < 2; ++start) {
        const Engine engine({.seed = 5});
        kEvent.Subscribe(Action::Unowned([&] { ++heard; }));
        kEvent.Raise();
        draws.push_back(Random::Int(0, 1'000'000));
    }
    // If the first handler were still there, the second raise would reach two of them and the
    // count would be 3.
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(draws[0], draws[1]);
}

struct Tally {
    int count = 0;
};

// As it goes it counts on a value made after it, which has gone first.
struct CountsOnTheWayOut {
    CountsOnTheWayOut() = default;
    // Not copyable, so that no copy adds to the count when it is destroyed.
    CountsOnTheWayOut(const CountsOnTheWayOut&) = delete;
    CountsOnTheWayOut& operator=(const CountsOnTheWayOut&) = delete;
    ~CountsOnTheWayOut() { ++ProcessState<Tally>().count; }
};

TEST(Restart, StateAskedForAsTheEngineGoesIsMadeAfresh) {
    for (int start = 0; start < 2; ++start) {
        const Engine engine({.seed = 5});
        // Made before the tally, and so destroyed after it. Its destructor then asks for a tally
        // that no longer exists and gets a new one.
        ProcessState<CountsOnTheWayOut>();
        ++ProcessState<Tally>().count;
        ++ProcessState<Tally>().count;
        // The tally made during the first engine's end already counts 1. If it were kept, the
        // second run would reach 3.
        EXPECT_EQ(ProcessState<Tally>().count, 2);
    }
}

}  // namespace
}  // namespace torvik
