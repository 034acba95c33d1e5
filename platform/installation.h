#pragma once
// Folders of the installation: the program lives in <installation>/bin and
// finds "settings", "images", "textures" and "translations" beside bin/.
#include <QString>

namespace Platform {

// The folder of the executable (no trailing slash).
QString ApplicationFolder();

// The parent of the executable's folder (no trailing slash).
QString InstallationFolder();

} // namespace Platform
