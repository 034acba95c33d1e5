// One candidate layout of the texture selector's thumbnail grid.
#ifndef SGRIDDATA_H
#define SGRIDDATA_H

#include <QSize>

struct SGridData {
    static constexpr int kMaxColumns = 10;
    static constexpr int kMaxRows = 5;

    int iColumns = 0;
    int iRows = 0;
    int iEdge = 0;
    int iBorder = 0;

    SGridData() { Reset(); }
    void Reset() { iColumns = iRows = iEdge = iBorder = 0; }
    // Fits columns x rows square thumbnails with the border into the area;
    // all zero when a cell would have no pixels.
    void Set(int columns, int rows, int border, const QSize &area);

    int MaxThumbnails() const { return iColumns * iRows; }
    QSize GetThumbnailSize() const { return QSize(iEdge, iEdge); }
    QSize GetFrameSize() const { return QSize(iEdge + 2 * iBorder, iEdge + 2 * iBorder); }
    QSize GetGridSize() const { return QSize(iColumns * GetFrameSize().width(), iRows * GetFrameSize().height()); }
    int GetNumX() const { return iColumns; }
    int GetNumY() const { return iRows; }
};

#endif
