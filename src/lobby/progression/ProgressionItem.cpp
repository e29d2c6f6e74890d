/*
 * Maps a ladder rung's id and type to JSON for saving.
 */
#include "lobby/progression/ProgressionItem.h"

#include "support/Json.h"

namespace torvik {

TORVIK_JSON_FIELDS(ProgressionItem, id, type);

}  // namespace torvik
