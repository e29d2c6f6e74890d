// The simulated opponent's part of the scenes.
#pragma once

#include "match/widgets/BotCharacterManager.h"

namespace torvik::scenes {

// The bot's behaviour and its cast of faces. "Init" adds it once and keeps it across loads.
Node& AddBots(Node& parent);

// A line of small text that shows for a moment whenever the bot's state changes.
BotCharacterManager& AddBotStatus(Node& parent);

}  // namespace torvik::scenes
