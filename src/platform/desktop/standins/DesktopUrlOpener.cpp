#include "platform/desktop/standins/DesktopUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <thread>

#include "support/Log.h"
#include "support/Text.h"

namespace torvik::desktop {

bool IsSafeToOpen(std::string_view url) {
    const std::string lower = text::ToLower(url);
    // A page shipped with the game, and nothing that a file manager would run or a query could turn into
    // more.
    const bool isOwnPage = lower.starts_with("file:///") && lower.ends_with(".html") &&
                           lower.find_first_of("?#") == std::string::npos;
    const bool isKnownScheme = lower.starts_with("http://") || lower.starts_with("https://") ||
                               lower.starts_with("mailto:") || isOwnPage;
    return isKnownScheme && std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

Future<bool> DesktopUrlOpener::Open(const std::string& url) {
    if (!IsSafeToOpen(url)) {
        Log::Error("Refused to open the link " + url);
        return Future<bool>::Resolved(false);
    }

    // The link is one argument, and no shell reads it.
    std::string program = "xdg-open";
    std::string argument = url;
    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    // A browser may outlive the game, and must not keep its data folder locked or its sockets open.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        Log::Error("There is no program to open " + url);
        return Future<bool>::Resolved(false);
    }
    const Promise<bool> opened;
    std::thread([child, opened, url] {
        int status = 0;
        const bool isOpened =
            waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!isOpened) Log::Error("Nothing could open " + url);
        opened.Resolve(isOpened);
    }).detach();
    return opened.GetFuture();
}

}  // namespace torvik::desktop
