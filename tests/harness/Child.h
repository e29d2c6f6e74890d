// One of our programs, built beside the test, run as a child that dies with the test. Its standard error is
// appended to a log file; it can be talked to line by line, and killed at any moment.
#pragma once

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace torvik::harness {

class Child {
public:
    Child(const std::string& program, std::vector<std::string> arguments, const std::filesystem::path& log) {
        // Found once: the test may be rebuilt while it runs.
        static const std::filesystem::path folder =
            std::filesystem::canonical("/proc/self/exe").parent_path();
        const std::filesystem::path path = folder / program;
        std::array<int, 2> in{};
        std::array<int, 2> out{};
        if (pipe2(in.data(), O_CLOEXEC) != 0 || pipe2(out.data(), O_CLOEXEC) != 0)
            throw std::runtime_error("No pipe");
        arguments.insert(arguments.begin(), program);
        pid_ = fork();
        if (pid_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            const int errors = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            dup2(errors, STDERR_FILENO);
            std::vector<char*> argv;
            for (std::string& argument : arguments) argv.push_back(argument.data());
            argv.push_back(nullptr);
            execv(path.c_str(), argv.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        lines_ = fdopen(in[1], "w");
        answers_ = fdopen(out[0], "r");
    }

    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    // Ends it as end of input does: cleanly.
    ~Child() {
        std::fclose(lines_);
        Wait();
        std::fclose(answers_);
    }

    void Send(const std::string& line) {
        fmt::print(lines_, "{}\n", line);
        std::fflush(lines_);
    }

    // Throws when it has ended.
    std::string Receive() {
        std::string line;
        int letter = 0;
        while ((letter = std::fgetc(answers_)) != '\n') {
            if (letter == EOF) throw std::runtime_error(fmt::format("It ended, {}", Wait()));
            line += static_cast<char>(letter);
        }
        return line;
    }

    // At once, with nothing saved beyond what it had written.
    void Kill() {
        if (pid_ > 0) kill(pid_, SIGKILL);
        Wait();
    }

    pid_t Pid() const { return pid_; }

private:
    // How it ended.
    std::string Wait() {
        if (pid_ <= 0) return status_;
        int status = 0;
        waitpid(std::exchange(pid_, 0), &status, 0);
        status_ = WIFSIGNALED(status) ? fmt::format("by signal {}", WTERMSIG(status))
                                      : fmt::format("with status {}", WEXITSTATUS(status));
        return status_;
    }

    pid_t pid_ = 0;
    std::string status_;
    std::FILE* lines_ = nullptr;
    std::FILE* answers_ = nullptr;
};

}  // namespace torvik::harness
