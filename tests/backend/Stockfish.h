// Asks the installed stockfish, the tests' oracle, which moves are legal.
#pragma once

#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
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

}  // namespace torvik
