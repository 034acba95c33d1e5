#include "sgriddata.h"

#include <algorithm>

void SGridData::Set(int columns, int rows, int border, const QSize& area)
{
    Reset();
    columns = std::min(columns, kMaxColumns);
    rows = std::min(rows, kMaxRows);
    if (columns <= 0 || rows <= 0)
        return;
    const int cw = std::max(area.width() / columns - 2 * border, 0);
    const int ch = std::max(area.height() / rows - 2 * border, 0);
    if (cw == 0 || ch == 0)
        return;
    iColumns = columns;
    iRows = rows;
    iEdge = std::min(cw, ch);
    iBorder = border;
}
