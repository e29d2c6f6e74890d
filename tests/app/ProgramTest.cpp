/*
 * Runs the program's entry point with made-up command lines and checks what it reads from them or
 * prints when it refuses. The Saving tests instead play the game in-process, cut it short or spoil
 * its data folder, and then read preferences back to see what was kept. Both rely on the fixture's
 * options.dataFolder, which has to be prepared before Start or before a Driver is built on it.
 */
#include <fstream>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "platform/desktop/sound/Recipe.h"
#include "tests/harness/GameTest.h"
#include "tests/harness/Surroundings.h"

namespace torvik {
namespace {

using harness::ScopedVariable;
using testing::HasSubstr;

class Programs : public GameTest {
protected:
    // What it printed on its way out.
    std::string Refusal(std::vector<const char*> arguments) {
        // Takes the place of the program's own name, so that cases list only what follows it.
        arguments.insert(arguments.begin(), "program");
        // Building a Driver here brings out the faults that parsing alone cannot find, such as a
        // folder that is in use.
        const auto run = [&](const Options& given) { const Driver driver(given); };
        testing::internal::CaptureStderr();
        const int code =
            RunProgram(Program::Driver, static_cast<int>(arguments.size()), arguments.data(), run);
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_NE(code, 0);
        return message;
    }

    // Points into the path held by options, so a test must not assign another dataFolder while it
    // uses this.
    const char* data = options.dataFolder.c_str();
};

TEST_F(Programs, ReadTheirOptions) {
    const std::array arguments{"program", "--data", "d",       "--server", "host",     "--edition",
                               "zandrel", "--env",  "staging", "--size",   "900x1200", "link"};
    Options read;
    ASSERT_EQ(
        RunProgram(Program::Driver, arguments.size(), arguments.data(), [&](const Options& o) { read = o; }),
        0);
    EXPECT_EQ(std::tie(read.dataFolder, read.server, read.link), std::tuple("d", "host", "link"));
    EXPECT_EQ(read.edition, App::Zandrel);
    EXPECT_EQ(read.environment, Environment::Staging);
    EXPECT_EQ(read.size, (Vec2{900, 1200}));
    // No seed was passed, so this is the default.
    EXPECT_EQ(read.seed, 1U);
}

TEST_F(Programs, ExplainBadInput) {
    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{"--colour"}, "--colour"},
        {{"--size", "540"}, "WxH"},
        {{"--size", "0x0"}, "WxH"},
        {{"--edition", "third"}, "zandrel"},
        {{"--data", data, "--content", "/absent"}, "/absent does not exist"},
        {{"--data", "/dev/null/saves"}, "Cannot write to /dev/null/saves"},
    };
    for (const auto& [arguments, message] : cases) EXPECT_THAT(Refusal(arguments), HasSubstr(message));

    // The running game now holds the folder, so a second driver on it is refused. The cases above
    // need it free.
    Start();
    EXPECT_THAT(Refusal({"--data", data}), HasSubstr("in use by another copy"));
}

TEST_F(Programs, NameTheMissingFont) {
    // The configuration lists a cache folder but no font folder, so fontconfig finds no fonts at
    // all.
    std::ofstream(options.dataFolder / "fonts.conf")
        << "<fontconfig><cachedir>" << data << "</cachedir></fontconfig>";
    const ScopedVariable fonts("FONTCONFIG_FILE", options.dataFolder / "fonts.conf");
    EXPECT_THAT(Refusal({"--data", data}), HasSubstr("fonts-mplus"));
}

TEST_F(Programs, HaveARecipeForEverySoundTheyHold) {
    Start();
    const auto recipes = desktop::LoadRecipes(AssetFolder("sounds"));
    const auto sources = Scenes::Find("Sounds")->GetAllWithin<AudioSource>();
    // With no sources the loop below would pass without checking anything.
    ASSERT_FALSE(sources.empty());
    for (const auto& source : sources) EXPECT_TRUE(recipes.contains(source->Clip())) << source->Clip();
}

class Saving : public GameTest {};

TEST_F(Saving, AKillLosesOnlyTheUnfinishedFrame) {
    Start();
    SetPref("probe", 1);
    // Ends the frame in which 1 was set. The 2 belongs to a frame that never ends, so 1 is what
    // comes back.
    Step();
    SetPref("probe", 2);
    Kill();
    EXPECT_EQ(IntPref("probe"), 1);
}

TEST_F(Saving, ThePlayerIsToldOfADamagedStore) {
    std::ofstream(options.dataFolder / "preferences.db") << std::string(200, '?');
    Start();
    WaitForText("preferences.db.damaged-1");
    Step(10);
    EXPECT_TRUE(HasText("Save damaged"));
}

TEST_F(Saving, AFailedWriteIsReportedAndTriedAgain) {
    Start();
    Step(10);
    {
        // Lasts to the end of the block, so the first write fails and a later one can succeed.
        const harness::FullDisk full;
        SetPref("probe", 1);
        WaitForText("Cannot save");
    }
    // Still held by the running game although the write failed. The check after Kill shows that it
    // was stored as well.
    EXPECT_EQ(IntPref("probe"), 1);
    Step(3);
    Kill();
    EXPECT_EQ(IntPref("probe"), 1);
}

}  // namespace
}  // namespace torvik
