#pragma once
// The per-user application data folder: a folder of this name directly in
// the user's home folder. The one spelling of the name.
#include <QString>

namespace Platform {

inline constexpr const char *kAppDataFolderName = "TORVALE Quorvels 2 Wendrils";

// Home folder + "/" + the folder name + "/" (ends in a slash).
QString AppDataFolder();

} // namespace Platform
