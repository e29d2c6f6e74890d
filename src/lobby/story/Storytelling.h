// What the story scenes share: typing a line out, and going on to a node that the script names.
#pragma once

#include <string>

#include "engine/draw/Label.h"

namespace torvik::story {

// Buttons ignore taps this long, so that a hasty player does not skip a line unseen.
inline constexpr float kListenerDelay = 1.35F;

// Letter by letter, from nothing.
Task<> TypeOut(Ref<Label> label, std::string line);

// A name that leads nowhere is logged, and the player goes to the lobby, where Play starts the battle due.
void GoToNamedNode(const std::string& name);
// To the lobby, if the current node names none.
void GoToDefaultNextNode();

}  // namespace torvik::story
