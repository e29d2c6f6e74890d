// Reading and writing records as JSON. Reading is forgiving about what is missing (an absent or null member
// keeps its default) and strict about what is wrong (a member of another type throws a Json::exception).
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/JsonFwd.h"

template <class T>
struct nlohmann::adl_serializer<std::optional<T>> {
    static void to_json(torvik::Json& json, const std::optional<T>& value) {
        json = value ? torvik::Json(*value) : torvik::Json(nullptr);
    }
    static void from_json(const torvik::Json& json, std::optional<T>& value) {
        value = json.is_null() ? std::nullopt : std::optional<T>(json.get<T>());
    }
};

namespace torvik {

// Throws a Json::exception for malformed text, and for nesting deep enough to exhaust the stack later.
Json ParseJson(std::string_view text);

// Compact text. Bytes that are not UTF-8 are replaced rather than thrown at.
std::string DumpJson(const Json& json);

// The member, or null when it is absent or null. Throws unless `object` is an object or null.
const Json* FindMember(const Json& object, std::string_view name);

// Throws for a number, or a list with a number, that an int cannot hold: converting it would be undefined.
void RequireIntRange(const Json& json);

template <class T>
void ReadMember(const Json& object, std::string_view name, T& value) {
    const Json* member = FindMember(object, name);
    if (!member) return;
    if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::vector<int>>) RequireIntRange(*member);
    member->get_to(value);
}

}  // namespace torvik

#define TORVIK_JSON_WRITE_FIELD(field) json[#field] = record.field;
#define TORVIK_JSON_READ_FIELD(field) ::torvik::ReadMember(json, #field, record.field);

// Defines the conversions of TORVIK_JSON_RECORD: each field under its own name, in the order given.
#define TORVIK_JSON_FIELDS(Record, ...)                                                 \
    void to_json(::torvik::Json& json, const Record& record) {                          \
        json = ::torvik::Json::object();                                                \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(TORVIK_JSON_WRITE_FIELD, __VA_ARGS__)) \
    }                                                                                   \
    void from_json(const ::torvik::Json& json, Record& record) {                        \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(TORVIK_JSON_READ_FIELD, __VA_ARGS__))  \
    }                                                                                   \
    static_assert(true)
