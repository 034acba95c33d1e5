#pragma once
// The per-user application data folder: a folder of this name in the
// system's folder for application data ($XDG_DATA_HOME, by default
// ~/.local/share), and the product family's folder beside it. Nothing is
// written into the home folder itself. The one spelling of both names.
#include <QString>

namespace Platform {

inline constexpr const char *kAppDataFolderName = "TORVALE Quorvels 2 Wendrils";
inline constexpr const char *kFamilyFolderName = "Quorvels Series";

// The system's data folder + "/" + the folder name + "/" (ends in a slash).
QString AppDataFolder();
// The family folder beside it, "/Quorvels Series/" (ends in a slash).
QString FamilyFolder();

// Earlier versions kept both folders directly in the home folder. When the
// new folder does not exist yet, the old one is moved there (renamed, or on
// another file system copied, leaving the old one in place); an existing new
// folder is never touched. Returns false only when the old folder's data
// could not be brought over; `message` then says why.
bool AdoptOldAppDataFolders(QString *message = nullptr);

} // namespace Platform
