// The part of the preference store whose keys share the prefix "sys_progress".
#pragma once

#include <string>
#include <string_view>

namespace torvik::SystemProgressSaver {

void SaveData(std::string_view key, std::string_view data);
void SaveData(std::string_view key, int data);
// Empty when nothing is saved.
std::string LoadData(std::string_view key);
int LoadIntData(std::string_view key, int defaultValue);

}  // namespace torvik::SystemProgressSaver
