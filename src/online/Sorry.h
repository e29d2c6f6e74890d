// How online play tells the player that the server has let them down.
#pragma once

#include <string>

namespace torvik {

inline constexpr const char* kSomethingWentWrong = "Something went wrong. Please try again later.";

void ShowMessage(std::string header, std::string message);
void ShowSorry(std::string message = kSomethingWentWrong);

}  // namespace torvik
