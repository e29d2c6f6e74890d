// What the device's share sheet reports back once an invitation has been offered through it.
#pragma once

#include <string>

namespace torvik::ShareHandler {

void OnShareCompleted(const std::string& message);
// Nobody was invited, so the room is forgotten.
void OnShareDismissed(const std::string& message);

}  // namespace torvik::ShareHandler
