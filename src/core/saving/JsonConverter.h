// The text form of every record that the game stores.
#pragma once

#include <string>

#include "support/Json.h"

namespace torvik::JsonConverter {

template <class T>
std::string ToJson(const T& value) {
    return DumpJson(Json(value));
}

// Throws a Json::exception for a text that is not such a record.
template <class T>
T FromJson(std::string_view text) {
    return ParseJson(text).get<T>();
}

}  // namespace torvik::JsonConverter
