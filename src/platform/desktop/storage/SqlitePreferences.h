// The preference store in an SQLite file. Changes gather in memory until Commit writes them as one
// transaction, so a kill at any moment leaves all of them or none. What has been read is kept in memory too,
// since the game reads some keys every frame and nothing else writes the file while it is open.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/device/Preferences.h"

namespace torvik::desktop {

class SqlitePreferences final : public Preferences {
public:
    // A damaged file is set aside under another name, and the store starts empty. Throws when it cannot be
    // opened.
    explicit SqlitePreferences(const std::filesystem::path& file);
    ~SqlitePreferences() override;

    std::optional<Value> Get(std::string_view key) const override;
    void Set(std::string_view key, Value value) override { Change(key, std::move(value)); }
    void Delete(std::string_view key) override { Change(key, std::nullopt); }
    bool IsSaved(std::string_view key) const override { return !unsaved_.contains(key); }

    // Throws when the write fails. The changes are then still readable, and wait for the next call.
    void Commit();

    // Where a damaged file was put, if one was found.
    const std::optional<std::filesystem::path>& SetAsideAs() const { return setAsideAs_; }

private:
    class Table;

    void Change(std::string_view key, std::optional<Value> value);

    std::unique_ptr<Table> table_;
    // No value is a deletion.
    std::map<std::string, std::optional<Value>, std::less<>> unsaved_;
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    // As the file holds them; no value is an absent key. Hashed, since some are read every frame.
    mutable std::unordered_map<std::string, std::optional<Value>, KeyHash, std::equal_to<>> read_;
    std::optional<std::filesystem::path> setAsideAs_;
};

}  // namespace torvik::desktop
