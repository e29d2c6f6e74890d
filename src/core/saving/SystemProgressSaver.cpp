/*
 * Puts a common prefix before each key and passes the call to the preference store. Texts and ints
 * share the same names, so a value must be loaded with the function that matches the type it was
 * saved as.
 */
#include "core/saving/SystemProgressSaver.h"

#include "core/saving/PreferenceStore.h"
#include "core/saving/SaverKeysConstants.h"
#include "support/Log.h"

namespace torvik::SystemProgressSaver {
namespace {

std::string FullKey(std::string_view key) {
    // Joined without a separator: "ms_highest" becomes "sys_progressms_highest".
    return std::string(SaverKeysConstants::systemProgressKey).append(key);
}

}  // namespace

void SaveData(std::string_view key, std::string_view data) {
    PreferenceStore::SetString(FullKey(key), data);
    Log::Info("Saving data for key " + FullKey(key));
}

void SaveData(std::string_view key, int data) {
    PreferenceStore::SetInt(FullKey(key), data);
}

std::string LoadData(std::string_view key) {
    Log::Info("Fetching data for key " + FullKey(key));
    return PreferenceStore::GetString(FullKey(key));
}

int LoadIntData(std::string_view key, int defaultValue) {
    return PreferenceStore::GetInt(FullKey(key), defaultValue);
}

}  // namespace torvik::SystemProgressSaver
