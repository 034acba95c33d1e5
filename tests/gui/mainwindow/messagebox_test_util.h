// Shared by the tests that answer message boxes through the hook: every
// button a box shows carries its text.
#ifndef MESSAGEBOX_TEST_UTIL_H
#define MESSAGEBOX_TEST_UTIL_H

#include "services/tavmessagebox.h"

#include <QAbstractButton>

namespace messageboxtest {

inline int UnlabelledButtons(const TavMessageBox &box)
{
    int n = 0;
    for (QAbstractButton *b : box.buttons())
        if (b->text().trimmed().isEmpty())
            ++n;
    return n;
}

} // namespace messageboxtest

#endif
