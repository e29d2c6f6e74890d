// What the backend serves from its content folder. Files are read when they are asked for, so they can be
// changed while it runs. Whatever is missing or broken is refused.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "backend/accounts/Rivals.h"
#include "backend/protocol/BattleConfig.h"
#include "support/JsonFwd.h"

namespace torvik::backend {

class ContentFolder {
public:
    explicit ContentFolder(std::filesystem::path root) : root_(std::move(root)) {}

    // Texts by key: remote-config/defaults.json with the file `overlay` beside it laid over.
    Json RemoteConfig(const std::string& overlay) const;
    // `key` is a path below cloud/. A file that Staging lacks is taken from Prod.
    std::string CloudFile(const std::string& key) const;
    std::vector<PuzzleConfig> Puzzles() const;
    // Absent when the folder has no server/rivals.json. `overlay` names the players' economy, whose arenas
    // the rivals are placed in.
    std::optional<RivalShape> Rivals(const std::string& overlay) const;

private:
    std::filesystem::path root_;
};

}  // namespace torvik::backend
