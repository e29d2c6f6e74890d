// A real torvik-server for a test or a benchmark, on a loopback address that no other running program of ours
// has.
#pragma once

#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "backend/client/Services.h"
#include "platform/Settings.h"
#include "support/Paths.h"

namespace torvik::backend {

inline std::string OwnLoopbackAddress() {
    const pid_t pid = getpid();
    return fmt::format("127.{}.{}.{}", 1 + (pid >> 16), (pid >> 8) & 255, pid & 255);
}

class ServerProcess {
public:
    // Returns once it answers. It serves the shipped content, with its own certificate.
    explicit ServerProcess(const std::filesystem::path& dataFolder, std::vector<std::string> options = {}) {
        const auto program = std::filesystem::canonical("/proc/self/exe").parent_path() / "torvik-server";
        std::vector<std::string> words{"torvik-server", "--listen", host, "--data", dataFolder.string()};
        words.insert(words.end(), options.begin(), options.end());
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            // The kernel kills the server when the thread that forked it ends, so a crashed test
            // leaves none behind.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            execv(program.c_str(), arguments.data());
            // Reached only when execv fails; _exit skips the exit handlers and buffered output
            // copied from the parent.
            _exit(127);
        }
        while (!Answers()) {
            // WNOHANG gives 0 while the child runs, its id once it has ended and -1 when the fork
            // failed.
            if (waitpid(pid_, nullptr, WNOHANG) != 0) throw std::runtime_error("torvik-server did not start");
        }
    }

    ServerProcess(const ServerProcess&) = delete;
    ~ServerProcess() { Stop(SIGKILL); }

    // True when it ended by itself with success.
    bool Stop(int signal) {
        // After a first stop pid_ is 0, so the destructor's call ends here; kill with 0 would
        // signal the test's own process group.
        if (pid_ <= 0) return false;
        int status = 0;
        kill(pid_, signal);
        waitpid(std::exchange(pid_, 0), &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    pid_t Pid() const { return pid_; }

    const std::string host = OwnLoopbackAddress();
    const std::string key = Settings::Load(ProjectFolder() / "content/settings.json").servers.serverKey;

private:
    bool Answers() const {
        Services services(host, {});
        const auto reply = services.Http().Get("http://server:4000/get_curr_time");
        for (; !reply.IsReady(); services.Pump()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return reply.Get().Succeeded();
    }

    pid_t pid_ = 0;
};

}  // namespace torvik::backend
