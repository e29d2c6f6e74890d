/*
 * Builds small scenes of widgets in a test fixture and checks them from the outside. A test adds
 * nodes, acts by taps or direct calls, lets frames pass, and then compares what is visible, where
 * things stand, which sounds played and which callbacks ran. Time moves only when a test steps it,
 * so checks made between two steps can catch an effect half done.
 */
#include "engine/effects/Animator.h"
#include "scenes/kit/Kit.h"
#include "tests/ui/UiTest.h"
#include "ui/effects/StringEffects.h"
#include "ui/effects/UIColorEffects.h"
#include "ui/widgets/GameToggleButton.h"
#include "ui/widgets/OndrixButtonManager.h"
#include "ui/widgets/ToggleButtonBase.h"

namespace torvik {
namespace {

using testing::ElementsAre;
using Widgets = UiTest;

TEST_F(Widgets, TextKeepsItsPrefixAndSuffixAndIsMarkupOnlyWhenStruck) {
    GameText& text = scenes::AddLabel(AddNode(), "").GetNode().Add<TextTMP>("$", "!");
    text.SetText("<s>");
    EXPECT_THAT(Texts(), ElementsAre("$<s>!"));
    text.SetText(0);
    text.StrikeThrough();
    // Striking wraps the text that already has its prefix and suffix, and both are then added once
    // more outside the tag. The player therefore sees each of them twice around the 0.
    EXPECT_EQ(text.Text(), "$<s>$0!</s>!");
    EXPECT_THAT(Texts(), ElementsAre("$$0!!"));
}

TEST_F(Widgets, TheTypewriterRevealsWholeCharactersAndTheMeterEndsOnItsTarget) {
    GameText& typed = scenes::AddGameText(AddNode(), "old");
    GameText& meter = scenes::AddGameText(AddNode(), "old");
    StringEffects::TypeWriterEffect("é🏆x", typed, 1);
    StringEffects::IntMeterEffect(0, meter, 1, 50);
    // The meter shows its start, 50, before any frame has run. The 0 given first is where it ends.
    EXPECT_EQ(meter.Text(), "50");

    std::vector<std::string> stages{typed.Text()};
    for (int frame = 0; frame < 62; ++frame, Frame()) {
        // Only changes are recorded, so the list holds one entry per stage. A cut inside the two
        // UTF-8 bytes of é or the four of the trophy would show up as an extra entry.
        if (typed.Text() != stages.back()) stages.push_back(typed.Text());
    }
    EXPECT_THAT(stages, ElementsAre("", "é", "é🏆", "é🏆x"));
    EXPECT_EQ(meter.Text(), "0");
}

TEST_F(Widgets, AColourIsSixHexDigitsOrBlackWithAnError) {
    for (const char* red : {"FF0000", "#ff0000", "##FF0000"})
        EXPECT_EQ(UIColorEffects::HexToRGB(red), Color::Hex(0xFF0000));
    for (const char* bad : {"F00", "", "FF000080", "orange"})
        EXPECT_EQ(UIColorEffects::HexToRGB(bad), kBlack);
    // One error for each of the four bad strings, so the three good spellings above logged none.
    EXPECT_EQ(log.Errors().size(), 4U);
}

TEST_F(Widgets, ASwitchSlidesWhenTappedAndTellsOnlyOfChanges) {
    Node& node = AddNode().SetName("switch").SetSize(200, 100);
    Node& knob = node.AddChild();
    auto& toggle = node.Add<GameToggleButton>(
        GameToggleButton::View{.toggleControl = node.Add<Toggle>(true),
                               .toggleBgImage = node.Add<Image>(),
                               .onButtonPosition = node.AddChild().SetOffset({50, 0}),
                               .offButtonPosition = node.AddChild().SetOffset({-50, 0}),
                               .buttonTransform = knob});
    std::vector<bool> heard;
    toggle.ListenToggle({&node, [&](bool isOn) { heard.push_back(isOn); }});
    // This call must stay unheard: the list checked at the end holds just the values of the two
    // taps.
    toggle.SetToggleState(true, true);
    EXPECT_EQ(knob.LocalPosition().x, 50);

    Tap("switch");
    engine.StepFor(0.2F);
    // Still short of either end, so the second tap turns the knob round in mid-slide.
    EXPECT_LT(std::abs(knob.LocalPosition().x), 50);
    Tap("switch");
    engine.StepFor(0.6F);
    EXPECT_FLOAT_EQ(knob.LocalPosition().x, 50);
    EXPECT_THAT(heard, ElementsAre(false, true));
}

TEST_F(Widgets, APairOfButtonsShowsOneAtATime) {
    Node& node = AddNode();
    auto& toggle = node.Add<ToggleButtonBase>(ToggleButtonBase::View{
        scenes::AddButton(node, "on", "On").button, scenes::AddButton(node, "off", "Off").button});
    toggle.onCallback = Note("on");
    toggle.offCallback = Note("off");
    Frame();
    Tap("on");
    EXPECT_THAT(Texts(), ElementsAre("Off"));
    toggle.SetOn();
    EXPECT_THAT(diary, ElementsAre("on", "off", "on"));
    // Three callbacks ran but one sound played, so a callback does not by itself bring a click.
    EXPECT_EQ(sounds.Count("sfxClickClack"), 1);
}

TEST_F(Widgets, AStoryButtonEmphasisedEarlyGlowsAWhileAfterItAppears) {
    Node& node = scenes::AddButton(AddNode(), "next", "Next").node;
    Node& glow = node.AddChild();
    node.Add<Animator>().AddState(OndrixButtonManager::kIntroAnimation, {0.2F, [](Node&, float) {}});
    node.Add<OndrixButtonManager>(OndrixButtonManager::View{.goEmphasisGraphic = glow}).Emphasize();
    engine.StepFor(2.9F);
    EXPECT_EQ(sounds.Count("sfxGenericPop"), 1);
    // Emphasis was asked for before the first frame. The glow must come between 2.9 and 3.2
    // seconds, well after the 0.2 second intro.
    EXPECT_FALSE(glow.IsActive());
    engine.StepFor(0.3F);
    EXPECT_TRUE(glow.IsActive());
}

}  // namespace
}  // namespace torvik
