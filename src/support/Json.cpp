/*
 * Parses, prints and looks into JSON, with checks on nesting, type and range that end in a
 * Json::exception.
 */
#include "support/Json.h"

#include <climits>

namespace torvik {

// Scans the brackets before the real parse. The 65th open level throws, while brackets inside
// strings do not count.
Json ParseJson(std::string_view text) {
    constexpr int kMaxDepth = 64;
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Skips the escaped character, so that an escaped quote does not end the string.
        if (inString && c == '\\') ++i;
        if (c == '"') inString = !inString;
        if (inString) continue;
        if (c == ']' || c == '}') --depth;
        if ((c == '[' || c == '{') && ++depth > kMaxDepth) {
            throw Json::parse_error::create(101, i + 1, "nested too deeply", nullptr);
        }
    }
    return Json::parse(text);
}

std::string DumpJson(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json* FindMember(const Json& object, std::string_view name) {
    if (object.is_null()) return nullptr;
    if (!object.is_object()) {
        throw Json::type_error::create(302, std::string("type must be object, but is ") + object.type_name(),
                                       &object);
    }
    const auto found = object.find(std::string(name));
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

// Lists are searched at any depth. A double holds an int's limits exactly, so 2147483647 passes
// and 2147483648 throws; values that are not numbers pass.
void RequireIntRange(const Json& json) {
    if (json.is_array()) {
        for (const Json& item : json) RequireIntRange(item);
    } else if (json.is_number() && (json.get<double>() < INT_MIN || json.get<double>() > INT_MAX)) {
        throw Json::out_of_range::create(406, "number does not fit an int", &json);
    }
}

}  // namespace torvik
