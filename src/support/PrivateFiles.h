// What the programs write is their user's alone, whatever the folder it lands in allows others.
#pragma once

#include <filesystem>
#include <system_error>

namespace torvik {

// Makes the folder and whatever of its parents is missing, each open to its owner only. Folders that were
// there already are left as they are.
void MakePrivateFolder(const std::filesystem::path& folder, std::error_code& error);

// Makes the file if it is missing, and leaves it to its owner alone, also when it was there before.
// Throws when it cannot be written.
void MakePrivateFile(const std::filesystem::path& file);

// The same for an SQLite file and the side files it has, which SQLite makes with the main file's permissions.
void MakePrivateDatabase(const std::filesystem::path& file);

// The same, for a file that the program can do without: gives false instead of throwing.
bool TryMakePrivateFile(const std::filesystem::path& file);

}  // namespace torvik
