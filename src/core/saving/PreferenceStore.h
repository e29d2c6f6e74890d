// All that the game keeps across restarts: ints and texts by key. A key that is absent, or holds the other
// kind of value, reads as the reader's fallback.
#pragma once

#include <string>
#include <string_view>

namespace torvik {

namespace PreferenceStore {

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
void SetInt(std::string_view key, int value);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);

}  // namespace PreferenceStore

// One key of the store, with its type and its value when absent.
struct SavedInt {
    int Get() const { return PreferenceStore::GetInt(key, fallback); }
    void Set(int value) const { PreferenceStore::SetInt(key, value); }

    std::string_view key;
    int fallback = 0;
};

struct SavedText {
    std::string Get() const { return PreferenceStore::GetString(key); }
    void Set(std::string_view value) const { PreferenceStore::SetString(key, value); }

    std::string_view key;
};

}  // namespace torvik
