/*
 * Fits one grid of square thumbnails into an area, with at most 10 x 5 cells.
 */
#include "sgriddata.h"

#include "gui_kit.h"

#include <algorithm>

void SGridData::Set(int columns, int rows, int border, const QSize &area)
{
    // The early returns leave these zeros, so the grid's capacity is 0.
    Reset();
    columns = std::min(columns, kMaxColumns);
    rows = std::min(rows, kMaxRows);
    if (columns <= 0 || rows <= 0)
        return;
    const int edge = GUI::SquareCellEdge(area.width(), area.height(), columns, rows, border);
    if (edge == 0)
        return;
    iColumns = columns;
    iRows = rows;
    iEdge = edge;
    iBorder = border;
}
