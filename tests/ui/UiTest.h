// An engine with what every scene has (sounds, popups, toasts) and nothing else of the game.
#pragma once

#include <gmock/gmock.h>

#include "app/Services.h"
#include "core/sound/Sounds.h"
#include "engine/Engine.h"
#include "engine/Inspector.h"
#include "engine/base/Event.h"
#include "engine/base/Faults.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "scenes/overlays/Overlays.h"
#include "tests/harness/Recorders.h"

namespace torvik {

// Base of the interface tests. Its members and the services are ready before a derived constructor
// runs, so fixtures can add nodes at once.
class UiTest : public testing::Test {
protected:
    UiTest() {
        ComposeServices();
        Scenes::Register("Empty", [](Node&) {});
        Scenes::Register("Sheet", [](Node&) {});
        // A scene has to be loaded before nodes are added. The sounds go under the root, which
        // outlasts scene changes.
        Scenes::Load("Empty");
        OndrixUtils::InitSoundSystem(scenes::AddSoundsHolder(Scenes::Root()));
        Frame();
    }
    // Fails a test in which a fault was counted, even if its own checks passed.
    ~UiTest() override { EXPECT_EQ(Faults::Count(), 0); }

    static Node& AddNode() { return Scenes::Root().AddChild(); }
    // A step of zero seconds still runs one frame.
    void Frame() { engine.StepFor(0); }

    static std::vector<std::string> Texts() { return NamesOf(Inspector::VisibleTexts()); }
    static std::vector<std::string> Buttons() { return NamesOf(Inspector::ReachableButtons()); }

    // Goes by the node's name, such as "ok", and not by its caption "OK". The press is posted at
    // the button's pixel and passes through real input handling. If the button can't be reached,
    // the assertion leaves only this function and the test goes on.
    void Tap(std::string_view name) {
        const auto buttons = Inspector::ReachableButtons();
        const auto button = std::ranges::find(buttons, name, &Inspector::Sighting::text);
        ASSERT_NE(button, buttons.end()) << name;
        Input::Post(Input::PointerDown{button->pixel});
        Input::Post(Input::PointerUp{});
        Frame();
    }

    Action Note(std::string entry) {
        return Action::Unowned([this, entry] { diary.push_back(entry); });
    }

    std::vector<std::string> diary;
    harness::CapturedLog log;
    harness::RecordedSounds sounds;
    // Declared last, so it is built after the recorder it points to and destroyed before the
    // recorder and the diary.
    Engine engine{{.audio = &sounds}};

private:
    static std::vector<std::string> NamesOf(const std::vector<Inspector::Sighting>& sightings) {
        std::vector<std::string> names;
        for (const auto& sighting : sightings) names.push_back(sighting.text);
        return names;
    }
};

}  // namespace torvik
