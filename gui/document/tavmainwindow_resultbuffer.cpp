// Stand-in for the document road's current result until it is built: the
// filter stack's output when a stack is current, else the working picture.
#include "mainwindow/tavmainwindow.h"

unsigned short *TavMainWindow::GetActualResultBuffer(int *w, int *h)
{
    int width = 0, height = 0;
    // What a failed run left is no result, and the working picture is not
    // the result either: there is none.
    unsigned short *buffer = IsResultUnfinished() ? nullptr : GetActualPPBuffer(&width, &height);
    if (!buffer && !IsResultUnfinished())
        buffer = GetActualHDRBuffer(&width, &height);
    if (w)
        *w = buffer ? width : 0;
    if (h)
        *h = buffer ? height : 0;
    return buffer;
}
