#pragma once
// The family version file: each program of the family announces itself in
// the family folder "Quorvels Series" beside the data folder, "<title>.ini", so sister programs can list and start it.
#include <QString>

QString VersionIniPath();
void WriteVersionIni();
