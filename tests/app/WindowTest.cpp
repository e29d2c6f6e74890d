// The real program, in a real window on a virtual display.
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "platform/desktop/raster/Bitmap.h"
#include "support/Json.h"
#include "tests/harness/Surroundings.h"
#include "tests/harness/Veteran.h"

namespace torvik {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using desktop::Pixel;
using harness::ScopedVariable;

// The display is exactly as large as the window, so a position in the game's picture is also a
// position on the display, for clicks as well as for pixels.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

// A shell command run as a child process. Wait collects it once and sets id_ to zero, so later
// calls return the kept status and Terminate never signals a process number that may since belong
// to another process.
class Process {
public:
    // In the child fork gives zero, and "exec" makes the shell become the command itself, so that
    // id_ is the program's own number and SIGTERM reaches it directly. If the shell cannot be
    // started, _Exit ends the child without running the destructors and exit handlers copied from
    // the test.
    explicit Process(const std::string& command) : id_(fork()) {
        if (id_ != 0) return;
        execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), nullptr);
        std::_Exit(127);
    }
    Process(const Process&) = delete;
    ~Process() { Terminate(); }

    // The wait status: zero for a clean exit.
    int Wait() {
        // A failed fork leaves -1 in id_, which is skipped here and in Terminate. The status then
        // stays at -1 and cannot pass for a clean exit.
        if (id_ > 0) waitpid(std::exchange(id_, 0), &status_, 0);
        return status_;
    }
    int Terminate() {
        if (id_ > 0) kill(id_, SIGTERM);
        return Wait();
    }

private:
    pid_t id_;
    int status_ = -1;
};

// Gives up after 600 tries with 100 ms between them, about a minute plus the time that the checks
// themselves take.
bool Eventually(const std::function<bool()>& holds) {
    for (int tries = 0; tries < 600; ++tries, std::this_thread::sleep_for(100ms)) {
        if (holds()) return true;
    }
    return false;
}

void Xdotool(const std::string& actions) {
    EXPECT_EQ(Process("xdotool " + actions).Wait(), 0) << actions;
}

// Only the TEST_P below may call GetParam(). The TEST_F cases share the fixture but run without a
// parameter.
class RealWindow : public VeteranTest, public testing::WithParamInterface<const char*> {
protected:
    void StartDisplay() {
        // With -displayfd the server picks a free display number and writes it to its standard
        // output, here a file. With -fbdir it keeps the screen's pixels in a file too, which Shows
        // reads.
        server.emplace(fmt::format(
            "Xvfb -displayfd 1 -nolisten tcp -noreset -screen 0 {0}x{1}x24 -fbdir '{2}' > '{2}/number'",
            kWidth, kHeight, scratch.Path().string()));
        std::string number;
        // Reading fails while the file is missing or empty, so this also waits for the server to
        // be ready.
        ASSERT_TRUE(Eventually([&] { return !(std::ifstream(scratch.Path() / "number") >> number).fail(); }));
        display.emplace("DISPLAY", ":" + number);
    }

    // The entry of "texts" or "buttons" in the trace's last whole line, or null.
    Json Traced(const char* list, const char* key, const std::string& value) const {
        std::ifstream trace(scratch.Path() / "trace");
        std::string last = "{}";
        // A line that ends at the end of the file without a line break is still being written, and
        // is dropped. Until one line is complete, "{}" stands in and the search finds nothing.
        for (std::string line; std::getline(trace, line) && !trace.eof();) last = line;
        for (const Json& entry : ParseJson(last).value(list, Json::array())) {
            if (entry[key] == value) return entry;
        }
        return nullptr;
    }

    // Again and again, since a button that is sliding in may be missed.
    bool ClicksThrough(const std::vector<std::string>& buttons, const std::string& toButton) const {
        return Eventually([&] {
            if (!Traced("buttons", "name", toButton).is_null()) return true;
            // One click a round, on the first of the names that is on screen. With {"profile",
            // "close"}, "close" is clicked only while "profile" is absent.
            for (const std::string& button : buttons) {
                const Json place = Traced("buttons", "name", button);
                if (place.is_null()) continue;
                Xdotool(fmt::format("mousemove {} {} click 1 sleep 1", place["x"].get<int>(),
                                    place["y"].get<int>()));
                break;
            }
            return false;
        });
    }

    std::string Command() const {
        const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "torvik";
        return fmt::format("'{}' --size {}x{} --data '{}' --trace '{}/trace'", program.string(), kWidth,
                           kHeight, options.dataFolder.string(), scratch.Path().string());
    }

    // Whether a row of the display through `centre` is much as in `picture`.
    bool Shows(const desktop::Bitmap& picture, Vec2 centre) const {
        constexpr int kReach = 60;
        std::array<Pixel, kWidth> row{};
        const int y = static_cast<int>(centre.y);
        // The server's file ends with its pixels.
        std::ifstream(scratch.Path() / "Xvfb_screen0")
            .seekg((y - kHeight) * static_cast<int>(sizeof row), std::ios::end)
            .read(reinterpret_cast<char*>(row.data()), sizeof row);
        int difference = 0;
        for (int x = static_cast<int>(centre.x) - kReach; x < static_cast<int>(centre.x) + kReach; ++x) {
            // Compares the three low bytes of a pixel and leaves the top one out.
            for (const int shift : {0, 8, 16}) {
                difference += std::abs(static_cast<int>(row[x] >> shift & 0xFF) -
                                       static_cast<int>(picture.Row(y)[x] >> shift & 0xFF));
            }
        }
        // 120 pixels of three channels are 360 values, and the limit is 360 too, so they may
        // differ by less than one step on average.
        return difference < 6 * kReach;
    }

    // Its notice is the one screen that looks the same however fast the game starts.
    void DamageTheStore() const {
        std::ofstream(options.dataFolder / "preferences.db") << std::string(200, '?');
    }

    // Declared before the server, and so destroyed after it: the variable is put back first, then
    // the server is ended, then its folder goes.
    harness::TempFolder scratch;
    std::optional<Process> server;
    std::optional<ScopedVariable> display;
    // The display and graphics libraries never free some of what they hold.
    ScopedVariable leaks{"ASAN_OPTIONS", "detect_leaks=0"};
    // Keeps the game away from a Wayland session on the machine that runs the tests, so that its
    // window opens on the display named in DISPLAY.
    ScopedVariable wayland{"WAYLAND_DISPLAY", "none"};
    ScopedVariable video{"SDL_VIDEODRIVER", std::nullopt};
    ScopedVariable sound{"ALSOFT_DRIVERS", "null"};
};

TEST_P(RealWindow, ShowsWhatTheDriverDrawsTakesAClickAndEndsCleanlyOnASignal) {
    DamageTheStore();
    Start();
    WaitForButton("ok");
    Step(2);
    const Vec2 button = Drive().FindButton("ok").value();
    const desktop::Bitmap expected = Drive().Picture();
    Quit();
    // The first run has already dealt with the damaged store, so it is damaged anew to bring the
    // real program to the same notice. Quit comes before, as a data folder admits one copy at a
    // time.
    DamageTheStore();

    StartDisplay();
    const ScopedVariable renderer("TORVIK_RENDERER", GetParam());
    Process game(Command());

    // The click has to wait until the button is drawn. That the picture then changes is the proof
    // that the click arrived.
    ASSERT_TRUE(Eventually([&] { return Shows(expected, button); }));
    Xdotool(fmt::format("mousemove {} {} click 1", std::lround(button.x), std::lround(button.y)));
    EXPECT_TRUE(Eventually([&] { return !Shows(expected, button); }));
    EXPECT_EQ(game.Terminate(), 0);
}

INSTANTIATE_TEST_SUITE_P(, RealWindow, testing::Values("software", "gpu"),
                         [](const auto& test) { return std::string(test.param); });

TEST_F(RealWindow, TakesANameFromTheKeyboardAfterAResizeAndHasItOnTheNextStart) {
    StartInLobby();
    Quit();
    StartDisplay();
    Process game(Command());
    ASSERT_TRUE(ClicksThrough({"close"}, "play"));
    // The keys sent later go to the window that has the focus, and this bare display has no window
    // manager to give it.
    Xdotool("search --name Torvik windowsize 401 577 windowfocus sleep 1");

    ASSERT_TRUE(ClicksThrough({"profile", "close"}, "editName"));
    // Inside the new width, so the layout has followed the resize.
    EXPECT_LT(Traced("buttons", "name", "close")["x"], 401);
    ASSERT_TRUE(ClicksThrough({"editName"}, "name"));
    // A name has at most nine characters, so this empties the field whatever it held.
    Xdotool("key --repeat 9 BackSpace");
    // The "s" is typed and taken back, which leaves "rook7".
    Xdotool("key r o o k s BackSpace 7");
    ASSERT_TRUE(Eventually([&] {
        return !Traced("texts", "text", "rook7").is_null() && !Traced("buttons", "name", "ok").is_null();
    }));
    Xdotool("key Return");
    // The button returns once the name has been accepted. Ending the game sooner could lose it.
    ASSERT_TRUE(Eventually([&] { return !Traced("buttons", "name", "editName").is_null(); }));
    EXPECT_EQ(game.Terminate(), 0);

    StartInLobby();
    WaitForText("rook7");
}

TEST_F(RealWindow, SaysSoWhenThereIsNoDisplay) {
    display.emplace("DISPLAY", std::nullopt);
    const fs::path output = scratch.Path() / "output";
    // A program that hangs would be stopped by timeout with 124, so a 1 is the program's own exit
    // code.
    EXPECT_EQ(WEXITSTATUS(Process(fmt::format("timeout 20 {} 2> '{}'", Command(), output.string())).Wait()),
              1);
    std::ifstream printed(output);
    EXPECT_THAT(std::string(std::istreambuf_iterator<char>(printed), {}), testing::HasSubstr("no display"));
}

}  // namespace
}  // namespace torvik
