// The document of the main window a test has open, or null without one: what
// a dock or tool window built beside that window works on, as the window
// would hand it its own.
#ifndef OPEN_WINDOW_DOCUMENT_H
#define OPEN_WINDOW_DOCUMENT_H

#include "document/tavdocument.h"
#include "mainwindow/tavmainwindow.h"

inline TavDocument *OpenWindowDocument() { return g_pTavMainWindow ? &g_pTavMainWindow->Document() : nullptr; }

#endif
