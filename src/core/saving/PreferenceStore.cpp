/*
 * Gives the platform's preferences typed reads and writes, with no cache between. Both getters
 * share one template, which picks the fallback when the value is absent or of the other type.
 */
#include "core/saving/PreferenceStore.h"

#include "platform/Platform.h"
#include "platform/device/Preferences.h"

namespace torvik::PreferenceStore {
namespace {

Preferences& Store() {
    return *Platform::Current().preferences;
}

template <class T>
T Read(std::string_view key, T fallback) {
    auto value = Store().Get(key);
    // The type is tested first because std::get throws on a mismatch.
    return value && std::holds_alternative<T>(*value) ? std::get<T>(std::move(*value)) : fallback;
}

}  // namespace

bool HasKey(std::string_view key) {
    // True for either type, so a key can exist and still read as the fallback.
    return Store().Get(key).has_value();
}

int GetInt(std::string_view key, int fallback) {
    return Read(key, fallback);
}

void SetInt(std::string_view key, int value) {
    Store().Set(key, value);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    // The copy makes T std::string, the type that SetString stores; a string_view would not match
    // it.
    return Read(key, std::string(fallback));
}

void SetString(std::string_view key, std::string_view value) {
    Store().Set(key, std::string(value));
}

void DeleteKey(std::string_view key) {
    Store().Delete(key);
}

}  // namespace torvik::PreferenceStore
