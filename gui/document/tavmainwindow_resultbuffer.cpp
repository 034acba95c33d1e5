// Stand-in for the document road's current result until it is built: the
// filter stack's output when a stack is current, else the working picture.
#include "mainwindow/tavmainwindow.h"

unsigned short *TavMainWindow::GetActualResultBuffer(int *w, int *h)
{
    int width = 0, height = 0;
    unsigned short *buffer = GetActualPPBuffer(&width, &height);
    if (!buffer)
        buffer = GetActualHDRBuffer(&width, &height);
    if (w)
        *w = buffer ? width : 0;
    if (h)
        *h = buffer ? height : 0;
    return buffer;
}
