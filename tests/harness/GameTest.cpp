/*
 * Runs the whole game inside a test. Start builds a Driver from the options, the date and the
 * sound recorder, and Quit destroys it, so the driver pointer itself tells whether the game is
 * running. Input is posted to the driver, and the waits step it frame by frame until their
 * condition holds. Preferences and the clock are reached through the running game, or through the
 * data folder between runs. Quit adds up the exceptions of the run, and the destructor turns them
 * into a failure.
 */
#include "tests/harness/GameTest.h"

#include <fmt/ranges.h>

#include <fstream>

#include "engine/Inspector.h"
#include "engine/base/Faults.h"
#include "engine/scene/Scenes.h"
#include "lobby/menu/MainMenuScene.h"
#include "support/Json.h"
#include "support/Paths.h"

namespace torvik::harness {
namespace fs = std::filesystem;
namespace {

using namespace std::chrono_literals;

// In pixels a frame.
constexpr float kStandingStill = 1;

std::vector<std::string> NamesOf(const std::vector<Inspector::Sighting>& sightings) {
    std::vector<std::string> names;
    for (const Inspector::Sighting& sighting : sightings) names.push_back(sighting.text);
    return names;
}

}  // namespace

GameTest::GameTest() : startDate(std::chrono::sys_days(2025y / 6 / 4) + 12h) {
    options.dataFolder = folder_.Path() / "data";
    options.seed = 1;
    // Made here rather than by the first start, since preferences may be set and the clock moved
    // before it.
    fs::create_directory(options.dataFolder);
}

GameTest::~GameTest() {
    // The total checked below is brought up to date by Quit, so it must come first.
    Quit();
    if (!allowsErrors_ && earlierErrors_ > 0) {
        ADD_FAILURE() << fmt::format("Exceptions reached the frame loop:\n{}", fmt::join(log.Errors(), "\n"));
    }
}

// Copies the project's content on the first edit and returns the same copy afterwards, so edits
// add up. A content folder that the test has already set is used as it stands, and edits then go
// straight into it.
fs::path GameTest::OwnContent() {
    if (options.contentFolder.empty()) {
        options.contentFolder = folder_.Path() / "content";
        fs::copy(ProjectFolder() / "content", options.contentFolder, fs::copy_options::recursive);
    }
    return options.contentFolder;
}

// A file that does not exist reads as empty text, so an edit can also create one; its folders are
// made for that case.
void GameTest::EditContent(const fs::path& file, const std::function<void(std::string&)>& edit) {
    const fs::path path = OwnContent() / file;
    std::ifstream source(path);
    std::string text(std::istreambuf_iterator<char>(source), {});
    edit(text);
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

void GameTest::EditJson(const fs::path& file, const std::function<void(Json&)>& edit) {
    EditContent(file, [&](std::string& text) {
        Json json = ParseJson(text);
        edit(json);
        text = DumpJson(json);
    });
}

void GameTest::RemoveContent(const fs::path& file) {
    // Nothing removed means a wrong path, which fails the test instead of passing unnoticed. The
    // assertion leaves this function alone; the test body carries on.
    ASSERT_GT(fs::remove_all(OwnContent() / file), 0U) << file;
}

void GameTest::Start() {
    Log::SetFilter(logLevel);
    driver_ = std::make_unique<Driver>(options, startDate, &sounds);
    // The production environment has just narrowed it to errors.
    Log::SetFilter(logLevel);
    // Runs at each start, after the driver exists, so the values go into the running game's own
    // preferences.
    if (quietLobby) QuietenLobby();
}

// Replaces these three values whole: what a test has stored under the same keys is lost unless
// quietLobby is false.
void GameTest::QuietenLobby() {
    SetPref("sys_progressiap-strategy-progress", R"({"starterPackPurchased":true})");
    SetPref("sys_progresslobby-progress", R"({"dailyRewardTriggered":true})");
    SetPref("transaction_cd_lobby-progress", "01/01/2200 00:00:00");
}

void GameTest::Quit() {
    // Has to be read while the driver is still there, because Errors leaves out the current run
    // without one. With no game running it gives back the stored total, so a second Quit changes
    // nothing.
    earlierErrors_ = Errors();
    driver_.reset();
}

void GameTest::Kill() {
    // Must come before Quit, which destroys the game that is to be abandoned. It needs a running
    // game; otherwise Drive throws.
    Drive().GetGame().Abandon();
    Quit();
}

void GameTest::Restart() {
    Quit();
    Start();
}

void GameTest::AdvanceClock(std::chrono::duration<double> time) {
    if (driver_) return driver_->AdvanceClock(time.count());
    DriverClock(options.dataFolder, startDate).Advance(time.count());
}

void GameTest::WaitUntil(const std::function<bool()>& holds, std::string_view what, double patience) {
    for (double waited = 0; !holds(); waited += Driver::kFrameSeconds) {
        // The condition is asked first, so a patience of 0 still allows one look but no frame.
        if (waited >= patience) {
            throw std::runtime_error(
                fmt::format("Waited {} s in vain for {}.\nScenes: {}\nButtons: {}\nTexts: {}", patience, what,
                            Scenes::LoadedNames(), Buttons(), Texts()));
        }
        Step();
    }
}

void GameTest::WaitForScene(std::string_view scene, double patience) {
    WaitUntil([&] { return HasScene(scene); }, fmt::format("the scene {}", scene), patience);
}

void GameTest::WaitForButton(std::string_view name, double patience) {
    WaitUntil([&] { return HasButton(name); }, fmt::format("the button {}", name), patience);
}

void GameTest::WaitForText(std::string_view part, double patience) {
    WaitUntil([&] { return HasText(part); }, fmt::format("the text \"{}\"", part), patience);
}

void GameTest::Tap(std::string_view name, double patience) {
    std::optional<Vec2> place;
    const auto holdsStill = [&] {
        // Stores the new place and gets back the one from the frame before. The first look has
        // nothing to compare with, so a tap comes after one frame at the earliest. A button that
        // moved from x 100 to 112 is waited for, one that moved to 100.4 is tapped; one that
        // vanishes starts the comparison afresh.
        const std::optional<Vec2> before = std::exchange(place, Drive().FindButton(name));
        return place && before && (*place - *before).Length() < kStandingStill;
    };
    WaitUntil(holdsStill, fmt::format("the button {}", name), patience);
    Drive().Tap(*place);
}

void GameTest::ReachPlay(double patience) {
    // The condition itself does the tapping, once a frame for each of the names in reach, without
    // waiting for a button to hold still. Play in reach is not enough, since the lobby may still
    // have something to put up until it is settled.
    const auto isReached = [&] {
        for (const char* name : {"claim", "ok", "close"}) {
            if (const std::optional<Vec2> place = Drive().FindButton(name)) Drive().Tap(*place);
        }
        const auto lobby = Scenes::FindComponent<MainMenuScene>();
        return lobby && lobby->IsSettled() && HasButton("play");
    };
    WaitUntil(isReached, "a lobby with nothing before Play", patience);
}

void GameTest::Type(std::string text) {
    Drive().Post(Input::Typed{std::move(text)});
    Step();
}

void GameTest::Press(Key key) {
    Drive().Post(Input::KeyPress{key});
    Step();
}

void GameTest::SetFocus(bool hasFocus) {
    Drive().Post(Input::Focus{hasFocus});
    Step();
}

void GameTest::SetNetwork(bool isOn) {
    Drive().GetGame().SetNetworkOn(isOn);
    Step();
}

bool GameTest::HasScene(std::string_view scene) const {
    return Scenes::IsLoaded(scene);
}

bool GameTest::HasButton(std::string_view name) const {
    return Drive().FindButton(name).has_value();
}

bool GameTest::HasText(std::string_view part) const {
    return std::ranges::any_of(Texts(),
                               [&](const std::string& text) { return text.find(part) != text.npos; });
}

std::vector<std::string> GameTest::Texts() const {
    return NamesOf(Inspector::VisibleTexts());
}

std::vector<std::string> GameTest::Buttons() const {
    return NamesOf(Inspector::ReachableButtons());
}

// The reference is good only inside `use`: between runs it belongs to a temporary Autosave that
// ends with the statement.
void GameTest::WithStore(const std::function<void(Preferences&)>& use) {
    if (driver_) return use(*Platform::Current().preferences);
    use(Autosave(options.dataFolder).Store());
}

std::optional<Preferences::Value> GameTest::Pref(std::string_view key) {
    std::optional<Preferences::Value> value;
    WithStore([&](Preferences& store) { value = store.Get(key); });
    return value;
}

int GameTest::IntPref(std::string_view key, int absent) {
    // A value stored under the key with another type makes std::get throw; `absent` covers a
    // missing key alone.
    return std::get<int>(Pref(key).value_or(absent));
}

std::string GameTest::TextPref(std::string_view key) {
    return std::get<std::string>(Pref(key).value_or(""));
}

void GameTest::SetPref(std::string_view key, Preferences::Value value) {
    WithStore([&](Preferences& store) { store.Set(key, std::move(value)); });
}

int GameTest::Errors() const {
    return earlierErrors_ + (driver_ ? Faults::Count() : 0);
}

Driver& GameTest::Drive() const {
    if (!driver_) throw std::logic_error("The game is not running: call Start() first.");
    return *driver_;
}

}  // namespace torvik::harness
