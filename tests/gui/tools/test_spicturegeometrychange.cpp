// Every position a filter of the catalogue keeps relative to the picture (a
// position picker's point, both ends of a line) follows a crop, a quarter
// turn either way, a flip and a mirror onto the same picture pixel, the one
// plain index arithmetic names; rows that hold no position stay as they
// were.
#include "tools/spicturegeometrychange.h"

#include "postprocessing/postprocessing.h"

#include <QDomDocument>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

// A row of an operator of the catalogue that holds picture positions.
struct SPositionRow {
    QString kernel;
    int row = 0;
    int kind = ePOS;
};

// The catalogue's operators as the dock accepts them, with the place of each
// position and line row: rows are grouped slider, position, line, spline,
// colour, blend, geometry.
std::vector<SPositionRow> CataloguePositionRows()
{
    std::vector<SPositionRow> rows;
    QFile file(":/operators/PPOperators.xml");
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    QDomDocument doc;
    if (!doc.setContent(&file))
        return rows;
    auto shown = [](const QDomElement &e) {
        return e.attribute("visible") == "1" && e.attribute("version").toInt() < 2;
    };
    const QDomNodeList operators = doc.elementsByTagName("operator");
    for (int i = 0; i < operators.size(); ++i) {
        const QDomElement op = operators.at(i).toElement();
        if (!shown(op))
            continue;
        const int sliders = op.elementsByTagName("slider").size();
        const int positions = op.elementsByTagName("position").size();
        const int lines = op.elementsByTagName("line").size();
        for (int n = 0; n < positions; ++n)
            rows.push_back({op.attribute("kernel"), sliders + n, ePOS});
        for (int n = 0; n < lines; ++n)
            rows.push_back({op.attribute("kernel"), sliders + positions + n, eLINE});
    }
    return rows;
}

struct SChangeCase {
    const char *name;
    SPictureGeometryChange change;
    // The pixel the old pixel (x, y) becomes.
    std::function<void(int, int, int *, int *)> pixel;
};

constexpr int kW = 40, kH = 30;

std::vector<SChangeCase> Changes()
{
    return {
        {"crop", SPictureGeometryChange::Crop(kW, kH, 7, 4, 33, 25),
         [](int x, int y, int *nx, int *ny) {
             *nx = x - 7;
             *ny = y - 4;
         }},
        {"turn left", SPictureGeometryChange::Turn(SPictureGeometryChange::eRotateLeft, kW, kH),
         [](int x, int y, int *nx, int *ny) {
             *nx = y;
             *ny = kW - 1 - x;
         }},
        {"turn right", SPictureGeometryChange::Turn(SPictureGeometryChange::eRotateRight, kW, kH),
         [](int x, int y, int *nx, int *ny) {
             *nx = kH - 1 - y;
             *ny = x;
         }},
        {"flip", SPictureGeometryChange::Turn(SPictureGeometryChange::eFlip, kW, kH),
         [](int x, int y, int *nx, int *ny) {
             *nx = x;
             *ny = kH - 1 - y;
         }},
        {"mirror", SPictureGeometryChange::Turn(SPictureGeometryChange::eMirror, kW, kH),
         [](int x, int y, int *nx, int *ny) {
             *nx = kW - 1 - x;
             *ny = y;
         }},
    };
}

} // namespace

TEST(PictureGeometryChangePositions, EveryCataloguePositionLandsOnTheSamePixel)
{
    const std::vector<SPositionRow> rows = CataloguePositionRows();
    QStringList kernels;
    for (const SPositionRow &r : rows)
        kernels << r.kernel;
    // The vignette's centre, the focus point and the two gradients' lines.
    for (const char *k :
         {"MP_calcPixelVignette", "MP_calcPixelFocus", "MP_calcPixelTiltGamma", "MP_calcPixelTiltColor"})
        EXPECT_TRUE(kernels.contains(k)) << k << " in " << kernels.join(' ').toStdString();

    // Points inside, on the corners and on the edges of the picture.
    const int points[][2] = {{0, 0}, {kW - 1, kH - 1}, {12, 9}, {30, 20}, {7, 24}, {32, 4}};
    for (const SPositionRow &r : rows) {
        for (const SChangeCase &c : Changes()) {
            SCOPED_TRACE(r.kernel.toStdString() + " row " + std::to_string(r.row) + ", " + c.name);
            for (int a = 0; a < 6; ++a) {
                // A line from point a to point a + 1; a position at point a.
                const int b = (a + 1) % 6;
                SParameter row(r.kind);
                row.pfValues[0] = float(points[a][0]) / kW;
                row.pfValues[1] = float(points[a][1]) / kH;
                row.pfValues[2] = float(points[b][0]) / kW;
                row.pfValues[3] = float(points[b][1]) / kH;
                const float untouched = row.pfValues[4] = 0.25f;
                c.change.MapParameter(row);
                const int nW = c.change.NewWidth(), nH = c.change.NewHeight();
                for (int end = 0; end < (r.kind == eLINE ? 2 : 1); ++end) {
                    const int p = end == 0 ? a : b;
                    int nx = 0, ny = 0;
                    c.pixel(points[p][0], points[p][1], &nx, &ny);
                    // A crop may leave the point outside the new picture;
                    // it keeps its place on the picture all the same.
                    EXPECT_NEAR(row.pfValues[2 * end] * nW, nx, 1e-3) << "point " << p;
                    EXPECT_NEAR(row.pfValues[2 * end + 1] * nH, ny, 1e-3) << "point " << p;
                }
                if (r.kind == ePOS) {
                    EXPECT_EQ(row.pfValues[2], float(points[b][0]) / kW) << "a position has one point";
                    EXPECT_EQ(row.pfValues[3], float(points[b][1]) / kH);
                }
                EXPECT_EQ(row.pfValues[4], untouched);
            }
        }
    }
}

// Rows of the other kinds hold no position (a colour picker's point lies in
// its colour field); values that are not numbers stay as they are.
TEST(PictureGeometryChangePositions, OtherRowsAndDamagedValuesStay)
{
    const SPictureGeometryChange turn = SPictureGeometryChange::Turn(SPictureGeometryChange::eRotateLeft, kW, kH);
    for (int kind : {eSLIDER, eSPLINE, eCOLOR, eCOMBO}) {
        SParameter row(kind);
        for (int i = 0; i < 12; ++i)
            row.pfValues[i] = 0.1f + 0.05f * float(i);
        const SParameter before = row;
        turn.MapParameter(row);
        for (int i = 0; i < SParameter::VALUE_COUNT; ++i)
            ASSERT_EQ(row.pfValues[i], before.pfValues[i]) << "kind " << kind << " value " << i;
    }
    SParameter damaged(ePOS);
    damaged.pfValues[0] = std::numeric_limits<float>::quiet_NaN();
    damaged.pfValues[1] = 0.5f;
    turn.MapParameter(damaged);
    EXPECT_TRUE(std::isnan(damaged.pfValues[0]));
    EXPECT_EQ(damaged.pfValues[1], 0.5f);
    // A crop outside the picture is no change at all.
    SParameter pos(ePOS);
    pos.pfValues[0] = 0.25f;
    pos.pfValues[1] = 0.5f;
    SPictureGeometryChange::Crop(kW, kH, 2, 1, kW + 5, kH).MapParameter(pos);
    EXPECT_EQ(pos.pfValues[0], 0.25f);
    EXPECT_EQ(pos.pfValues[1], 0.5f);
}
