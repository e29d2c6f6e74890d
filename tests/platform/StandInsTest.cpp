#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/Settings.h"
#include "platform/desktop/standins/DesktopUrlOpener.h"
#include "platform/desktop/standins/Journal.h"
#include "platform/desktop/standins/StandIns.h"
#include "platform/device/Device.h"
#include "support/Json.h"
#include "tests/harness/TempFolder.h"

namespace torvik::desktop {
namespace {

namespace fs = std::filesystem;

TEST(Journals, StayBoundedOverManyRunsAndKeepTheLatestLines) {
    const harness::TempFolder folder;
    const ManualClock clock({});
    for (int run = 0; run < 4; ++run) {
        Journal journal(folder.Path() / "reports/a.jsonl", clock);
        // Forty lines of 10,000 characters come to over 400,000 bytes a run, or 1.6 million over
        // the four.
        for (int line = 0; line < 40; ++line)
            journal.Record("line", {{"run", run}, {"text", std::string(10'000, 'x')}});
    }
    int files = 0;
    for (const auto& file : fs::directory_iterator(folder.Path() / "reports")) {
        EXPECT_LE(file.file_size(), Journal::kLargestFile);
        ++files;
    }
    EXPECT_EQ(files, 2);
    std::ifstream latest(folder.Path() / "reports/a.jsonl");
    std::string line;
    std::getline(latest, line);
    EXPECT_EQ(ParseJson(line)["run"], 3);
}

TEST(DeviceStandIns, WriteDownWhatTheGameAsksOfThem) {
    const harness::TempFolder folder;
    ManualClock clock({});
    AppLinks links;
    // The launch link is set before InstallStandIns runs, and its line is expected first in the
    // journal, ahead of the requests made below.
    links.launchUrl = "https://torvik.example/join";
    Platform platform;
    platform.clock = clock;
    platform.appLinks = links;
    InstallStandIns(platform, folder.Path());

    EXPECT_FALSE(platform.notifications->HasPermission());
    platform.notifications->RequestPermission();
    EXPECT_TRUE(platform.notifications->HasPermission());
    platform.notifications->Schedule({.title = "FASTER!"});
    platform.haptics->PlayPreset(Haptics::Preset::Warning);
    platform.reviewPrompt->Launch("");
    platform.urlOpener->Open("mailto:a@b.example");

    std::vector<std::string> asked;
    // The platform is still alive here, so each line must reach the file without waiting for the
    // journal to close.
    std::ifstream journal(folder.Path() / "reports/device.jsonl");
    for (std::string line; std::getline(journal, line);)
        asked.push_back(ParseJson(line)["what"].get<std::string>());
    EXPECT_THAT(asked, testing::ElementsAre("appLink", "notificationPermission", "reminder", "vibrate",
                                            "reviewPrompt", "openUrl"));
}

TEST(DesktopLinks, AreOnlyWebMailAndLocalPages) {
    for (const char* url :
         {"https://a.example/?q=$(x)", "HTTP://a.example", "mailto:a@b.example?subject=Hi%20there",
          "file:///opt/torvik/content/privacy.html", "file:///a/My%20Games/privacy.HTML"}) {
        EXPECT_TRUE(IsSafeToOpen(url)) << url;
    }
    // The suffix has to end the path itself: in "#.html" it belongs to a fragment, and the file
    // named is still /etc/passwd.
    for (const char* url : {"", "file:///etc/passwd", "file:///x/run.desktop", "file://host/privacy.html",
                            "file:///etc/passwd#.html", "file:///a b.html", "/bin/sh", "--help",
                            "javascript:x", "https:x", "https://a b", "https://a\nb"}) {
        EXPECT_FALSE(IsSafeToOpen(url)) << url;
    }
}

// The game shows the address where nothing takes the link: so it must hear whether the system's opener did.
TEST(DesktopLinks, AreOpenedOnlyWhenTheSystemsOpenerEndsWell) {
    const harness::TempFolder folder;
    // Copied into a string before setenv, which may invalidate the pointer that getenv returns.
    const std::string path = std::getenv("PATH");
    setenv("PATH", folder.Path().c_str(), 1);
    const auto open = [](const std::string& url) {
        // The opener is a temporary, gone after this statement, so its future must outlive it. The
        // wait below lasts up to 500 times 10 ms, five seconds.
        const Future<bool> opened = DesktopUrlOpener().Open(url);
        for (int wait = 0; wait < 500 && !opened.IsReady(); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return opened.Get();
    };
    EXPECT_FALSE(open("https://a.example/")) << "there is no opener";
    for (const int status : {0, 4}) {
        const fs::path opener = folder.Path() / "xdg-open";
        // The stream closes with this statement, before the script is run: Linux refuses to
        // execute a file still open for writing.
        std::ofstream(opener) << "#!/bin/sh\nexit " << status << "\n";
        fs::permissions(opener, fs::perms::owner_all);
        EXPECT_EQ(open("https://a.example/"), status == 0) << status;
        EXPECT_FALSE(open("file:///etc/passwd")) << "an unsafe link is not handed on";
    }
    setenv("PATH", path.c_str(), 1);
}

TEST(SettingsFile, IsNamedWhenItCannotBeUsed) {
    const harness::TempFolder folder;
    const fs::path file = folder.Path() / "settings.json";
    const auto isNamed = testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(file.string()));
    EXPECT_THAT([&] { Settings::Load(file); }, isNamed);
    std::ofstream(file) << R"({"servers": {"serverKey": 7}})";
    EXPECT_THAT([&] { Settings::Load(file); }, isNamed);
}

}  // namespace
}  // namespace torvik::desktop
