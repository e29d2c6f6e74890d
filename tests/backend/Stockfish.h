// Asks the installed stockfish, the tests' oracle, which moves are legal.
#pragma once

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace torvik {

// One answer for each position, which is a FEN, perhaps followed by " moves " and moves played from it.
inline std::vector<std::set<std::string>> StockfishMoves(const std::vector<std::string>& positions) {
    const auto script = std::filesystem::temp_directory_path() / fmt::format("torvik-oracle-{}", getpid());
    {
        std::ofstream lines(script);
        for (const std::string& position : positions)
            lines << "position fen " << position << "\ngo perft 1\n";
    }
    const std::string command = fmt::format("PATH=\"$PATH:/usr/games\" stockfish < '{}'", script.string());
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);

    std::vector<std::set<std::string>> answers;
    std::set<std::string> moves;
    for (char buffer[256]; output && std::fgets(buffer, sizeof buffer, output.get());) {
        const std::string line = buffer;
        if (line.starts_with("Nodes searched")) {
            answers.push_back(std::exchange(moves, {}));
        } else if (line.ends_with(": 1\n")) {
            moves.insert(line.substr(0, line.find(':')));
        }
    }
    std::filesystem::remove(script);
    if (answers.size() != positions.size())
        throw std::runtime_error("stockfish did not answer; is it installed?");
    return answers;
}

// A stockfish asked one search at a time: a search answers only when it ends, so a script cannot ask it.
class StockfishSession {
public:
    StockfishSession() {
        std::signal(SIGPIPE, SIG_IGN);
        int toEngine[2];
        int fromEngine[2];
        if (pipe(toEngine) != 0 || pipe(fromEngine) != 0) throw std::runtime_error("There are no pipes");
        pid_ = fork();
        if (pid_ == 0) {
            dup2(toEngine[0], STDIN_FILENO);
            dup2(fromEngine[1], STDOUT_FILENO);
            for (const int end : {toEngine[0], toEngine[1], fromEngine[0], fromEngine[1]}) close(end);
            execl("/bin/sh", "sh", "-c", "PATH=\"$PATH:/usr/games\" exec stockfish", nullptr);
            _exit(127);
        }
        close(toEngine[0]);
        close(fromEngine[1]);
        in_ = fdopen(toEngine[1], "w");
        out_ = fdopen(fromEngine[0], "r");
        Say("setoption name Threads value 1");
    }
    StockfishSession(const StockfishSession&) = delete;
    StockfishSession& operator=(const StockfishSession&) = delete;
    ~StockfishSession() {
        Say("quit");
        std::fclose(in_);
        std::fclose(out_);
        waitpid(pid_, nullptr, 0);
    }

    // The score of the deepest search of `go`, as "mate 2" or "cp 31", with a fresh table each time so that
    // the answer does not depend on the questions before it.
    std::string Score(const std::string& fen, const std::string& go) {
        Say("ucinewgame");
        Say("position fen " + fen);
        Say(go);
        std::string score;
        for (char buffer[4096]; std::fgets(buffer, sizeof buffer, out_);) {
            const std::string_view line = buffer;
            if (line.starts_with("bestmove")) return score;
            const std::size_t at = line.find(" score ");
            if (at == std::string_view::npos) continue;
            const std::string_view rest = line.substr(at + 7);
            score = rest.substr(0, rest.find(' ', rest.find(' ') + 1));
        }
        throw std::runtime_error("stockfish did not answer; is it installed?");
    }

private:
    void Say(const std::string& line) {
        std::fputs((line + "\n").c_str(), in_);
        std::fflush(in_);
    }

    pid_t pid_ = -1;
    FILE* in_ = nullptr;
    FILE* out_ = nullptr;
};

}  // namespace torvik
