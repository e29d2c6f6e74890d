// The JSON type by name only, for headers. Source files that read or write JSON include Json.h.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace torvik {

using Json = nlohmann::ordered_json;

}  // namespace torvik

// Declares that a record converts to and from JSON. Goes after the record, in its namespace; the source
// file says how, with TORVIK_JSON_FIELDS or by hand.
#define TORVIK_JSON_RECORD(Record)                            \
    void to_json(::torvik::Json& json, const Record& record); \
    void from_json(const ::torvik::Json& json, Record& record)
