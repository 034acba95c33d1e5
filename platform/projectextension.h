#pragma once
// Registration of the project file type with the desktop. On Linux nothing
// is registered: the program opens projects it is given on the command line,
// and no per-user file-type store is written behind the user's back.
void RegisterProjectExtension();
