/*
 * Posts raw pointer and key events to the engine, runs a frame and checks what buttons, lists,
 * sliders and text fields make of them. Handlers write into the fixture's diary, so the order of
 * calls can be compared as a list. World positions have their origin in the middle of the window,
 * while posted events are in pixels from its corner.
 */
#include "engine/Inspector.h"
#include "engine/input/ScrollView.h"
#include "engine/input/Slider.h"
#include "engine/input/TextInput.h"
#include "engine/scene/Screen.h"
#include "tests/engine/EngineTest.h"

namespace torvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes down each call with its node's name, to show which node received it.
class Square final : public PointerHandler {
public:
    explicit Square(std::vector<std::string>& diary) : diary_(diary) {}

    void OnPointerEnter(const Pointer&) override { diary_.push_back("enter " + GetNode().Name()); }
    void OnPointerDown(const Pointer&) override { diary_.push_back("down " + GetNode().Name()); }
    void OnPointerUp(const Pointer&) override { diary_.push_back("up " + GetNode().Name()); }

private:
    std::vector<std::string>& diary_;
};

class Pointers : public EngineTest {
protected:
    // The button is 200 units wide and high and writes its name on a click, so a diary entry means
    // a click and not merely a press.
    Button& AddButton(Node& parent, const std::string& name) {
        auto& button = parent.AddChild(name).SetSize(200, 200).Add<Button>();
        button.onClick.Subscribe(Note(button, name));
        return button;
    }

    // All within one frame.
    void Drag(Vec2 from, Vec2 to) {
        Input::Post(Input::PointerDown{Screen::WorldToPixels().Apply(from)});
        Input::Post(Input::PointerMove{Screen::WorldToPixels().Apply(to)});
        // The release carries no position and happens where the last move ended.
        Input::Post(Input::PointerUp{});
        Frame();
    }
    void Tap(Vec2 at) { Drag(at, at); }
};

TEST_F(Pointers, TheReleaseGoesToWhatWasPressedEvenOutsideTheWindow) {
    // The two squares touch at zero: a reaches from -100 to 0 and b from 0 to 100.
    Node& row = AddNode().Row();
    for (const char* name : {"a", "b"}) row.AddChild(name).SetSize(100, 100).Add<Square>(diary);
    Drag({-50, 0}, {50, 0});
    // The pointer ends over b, yet the release goes to a, where the press began.
    EXPECT_THAT(TakeDiary(), ElementsAre("enter a", "down a", "enter b", "up a"));
    Drag({50, 0}, {5000, 0});
    EXPECT_THAT(TakeDiary(), ElementsAre("enter b", "down b", "up b"));
}

TEST_F(Pointers, AButtonTakesTapsThatSlipButNotDragsAwayNorWhatIsCovered) {
    Button& button = AddButton(Scenes::Root(), "ok");
    // The button's edge is at 100. Ending 5 units outside still clicks, ending 200 outside does
    // not.
    Drag({95, 0}, {105, 0});
    Drag({0, 0}, {300, 0});
    EXPECT_THAT(TakeDiary(), ElementsAre("ok"));
    EXPECT_EQ(Inspector::ReachableButtons().size(), 1U);

    // The shade covers the window and takes the first tap. Sorted above it, the button gets the
    // second. The third finds it uncovered but switched off, so one click remains.
    Node& shade = AddNode().Fill().BlockPointer();
    Tap({});
    EXPECT_THAT(Inspector::ReachableButtons(), IsEmpty());
    button.GetNode().SetSortingOrder(1);
    Tap({});
    shade.Destroy();
    button.SetInteractable(false);
    Tap({});
    EXPECT_THAT(TakeDiary(), ElementsAre("ok"));
}

TEST_F(Pointers, LosingTheFocusReleasesWithoutAClick) {
    const Button& button = AddButton(Scenes::Root(), "ok");
    // This is the middle of the 1080 by 1920 window, where the button lies.
    Input::Post(Input::PointerDown{{540, 960}});
    Frame();
    EXPECT_TRUE(button.IsPressed());
    Input::Post(Input::Focus{false});
    Frame();
    EXPECT_FALSE(button.IsPressed() || Input::IsPointerHeld());
    EXPECT_THAT(diary, IsEmpty());
}

TEST_F(Pointers, AListTakesTheDragFromItsButtonGlidesAndStopsAtItsEnds) {
    Node& window = AddNode().SetSize(400, 400);
    Node& content = window.AddChild().Column();
    for (int i = 0; i < 10; ++i) AddButton(content, std::to_string(i));
    const auto& scroll = window.Add<ScrollView>(content);

    // The press falls on button 1 but turns into a drag of the list, so no click follows. The list
    // moves by the 200 units dragged, which brings button 1 to where the next tap lands.
    Drag({0, -100}, {0, 100});
    EXPECT_EQ(scroll.Distance(), 200);
    Tap({0, 100});
    EXPECT_THAT(TakeDiary(), ElementsAre("1"));

    Input::Post(Input::PointerDown{{540, 1100}});
    // The pointer moves 160 units in four frames, from 200 to 360. Anything beyond that, and so
    // the 600 below, comes from gliding on after the release.
    for (float y = 1060; y > 900; y -= 40) {
        Input::Post(Input::PointerMove{{540, y}});
        Frame();
    }
    Input::Post(Input::PointerUp{});
    engine.StepFor(2);
    EXPECT_GT(scroll.Distance(), 600);

    Input::Post(Input::Wheel{-50});
    engine.StepFor(1);
    EXPECT_EQ(scroll.NormalizedPosition(), 0);
    // Ten buttons of 200 make 2000 units, of which the window shows 400. The end is therefore at
    // 1600, however far the wheel is turned.
    EXPECT_EQ(scroll.Distance(), 1600);
}

TEST_F(Pointers, ASliderFollowsThePointerOnlyWhenInteractable) {
    Node& track = AddNode().SetSize(400, 40);
    Node& fill = track.AddChild();
    auto& slider = track.Add<Slider>(fill);
    slider.SetRange(10, 20);
    Tap({100, 0});
    EXPECT_EQ(slider.Value(), 10);
    slider.SetInteractable(true);
    // At 100 the pointer is 300 of 400 units along the track: 10 + 0.75 * 10 = 17.5. Its height
    // does not matter once the track is held.
    Drag({-100, 0}, {100, 300});
    EXPECT_EQ(slider.Value(), 17.5F);
    EXPECT_EQ(fill.Size().x, 300);
}

TEST_F(Pointers, ATextInputCountsCharactersAndKeepsTheKeysToItself) {
    Node& field = AddNode().SetSize(400, 100);
    const auto& input = field.Add<TextInput>(TextInput::View{field.AddChild().Add<Label>()}, 4);
    Tap({});
    // The line break and the invalid byte are dropped. The limit of four counts characters, not
    // bytes, so ß no longer fits, and the backspace then removes ü.
    Input::Post(Input::Typed{"c\n\xFFäöüß"});
    Input::Post(Input::KeyPress{Key::Backspace});
    Frame();
    EXPECT_EQ(input.Text(), "cäö");
    EXPECT_FALSE(Input::WasTyped('c'));

    // A tap outside takes the focus from the field, so the next key reaches the game again.
    // WasTyped() ignores case.
    Tap({0, 500});
    Input::Post(Input::Typed{"C"});
    Frame();
    EXPECT_EQ(input.Text(), "cäö");
    EXPECT_TRUE(Input::WasTyped('c'));
}

}  // namespace
}  // namespace torvik
