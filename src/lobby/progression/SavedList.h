// Reads a list that the progression system or the badge ladder saved. The two share a key but not a form, so
// a text that is no such list is logged and reads as empty: it must never keep the game from starting.
#pragma once

#include <string>
#include <vector>

#include "core/Logger.h"
#include "core/saving/JsonConverter.h"
#include "core/util/GeneralExtensions.h"

namespace torvik {

template <class T>
std::vector<T> ReadSavedList(const std::string& text) {
    if (!GeneralExtensions::ContainsData(text)) return {};
    try {
        return JsonConverter::FromJson<std::vector<T>>(text);
    } catch (const Json::exception& error) {
        Logger::PrintError("Passing over a saved list that cannot be read: " + std::string(error.what()));
        return {};
    }
}

}  // namespace torvik
