// The document of the main window a test has open, or null without one: what
// a dock or tool window built beside that window works on, as the window
// would hand it its own.
#ifndef OPEN_WINDOW_DOCUMENT_H
#define OPEN_WINDOW_DOCUMENT_H

#include "document/tavdocument.h"
#include "ikithost.h"
#include "mainwindow/tavmainwindow.h"
#include "mainwindow/tavmainwindowaccess.h"

// The open window is the one that installed itself as the kit's host.
inline TavDocument *OpenWindowDocument()
{
    auto *window = dynamic_cast<TavMainWindow *>(IKitHost::Current());
    return window ? &window->Document() : nullptr;
}

// The services of that window, as it hands them to what it makes; null
// without one.
inline IMainWindowAccess *OpenWindowAccess()
{
    return TavMainWindowAccess::Of(dynamic_cast<TavMainWindow *>(IKitHost::Current()));
}

#endif
