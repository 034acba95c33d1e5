// The exposure dock: the last active exposure stays in the merge, and a
// weight preset hands its weight on with the preset marker.
#include "series/tavexposuredockwidget.h"
#include "open_window_document.h"
#include "series/tavexposuregroupbox.h"
#include "tavexposurelabel.h"
#include "tavmainwindow_testaccess.h"

#include "gui_combobox.h"
#include "tavslider.h"

#include "exposure/exposure.h"
#include "exposureseries/exposureseries.h"

#include <QApplication>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Builds a bare exposure on the heap with no picture behind it; the file name is just text. The
// tests hand each one to a series through AddExposure and never delete it themselves.
CExposure *Exposure(bool active, float weight)
{
    auto *e = new CExposure();
    e->m_bActive = active;
    e->m_fGlobalWeight = weight;
    e->m_fExposureValue = 0.5f;
    e->m_sFileName = "a.jpg";
    return e;
}

} // namespace

TEST(ExposureDock, TheLastActiveExposureCannotBeExcluded)
{
    TavExposureDockWidget dock("Belichtungsreihe", nullptr, OpenWindowDocument());
    CExposureSeries series;
    CExposure *only = Exposure(true, 0.5f);
    series.AddExposure(only);
    TavExposureGroupBox *box = dock.m_pExposureGroupBox;
    // The box and the series must hold the same pointer, since the box shows this exposure while
    // the series knows how many others are active.
    box->m_pExposure = only;
    box->setCheckable(true);
    box->setChecked(true);
    int emitted = 0;
    QObject::connect(box, &TavExposureGroupBox::activateExposure, [&](CExposure *, bool) { ++emitted; });
    // A click on a checkable group box clears the check before the slot runs. setChecked does not
    // emit clicked, so that state is made by hand and the slot is called directly.
    box->setChecked(false);
    box->activateClicked(false);
    // The refusal has two halves: the check mark comes back by itself, and no signal leaves the
    // box.
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(emitted, 0);
    // With a second active exposure the first may go.
    series.AddExposure(Exposure(true, 0.5f));
    // The box is still checked after the refusal. The connected lambda only counts, so it is not
    // what disables the weight slider.
    box->activateClicked(false);
    EXPECT_EQ(emitted, 1);
    EXPECT_FALSE(box->m_pWeightSlider->isEnabled());
}

TEST(ExposureDock, WeightPresetHandsTheWeightOnWithTheMarker)
{
    TavExposureDockWidget dock("Belichtungsreihe", nullptr, OpenWindowDocument());
    EXPECT_EQ(dock.m_pWeightPresetComboBox->currentIndex(), 1);
    EXPECT_EQ(dock.m_pWeightPresetComboBox->count(), 5);
    CExposureSeries series;
    CExposure *first = Exposure(true, 0.3f);
    series.AddExposure(first);
    dock.m_pExposureGroupBox->m_pExposure = first;
    // -2 is neither a weight used here nor the marker -1, so a lambda that never ran can be told
    // from one that received the marker.
    float weightSeen = -2.0f, reported = -2.0f;
    QObject::connect(dock.m_pExposureGroupBox, &TavExposureGroupBox::globalWeightChanged, [&](CExposure *e, float w) {
        // The field is read before the lambda overwrites it. After the store it would hold 0.3 and
        // the marker could no longer be seen.
        weightSeen = e->m_fGlobalWeight;
        reported = w;
        e->m_fGlobalWeight = w; // as the main window stores it
    });
    // "custom": no weights are computed, yet the weight is handed on.
    dock.m_pWeightPresetComboBox->setCurrentIndex(0);
    // While the signal runs, the exposure carries -1 and its real weight travels as the argument:
    // 0.3 goes in, the field shows -1, and the receiver writes 0.3 back.
    EXPECT_EQ(weightSeen, -1.0f);
    EXPECT_FLOAT_EQ(reported, 0.3f);
    EXPECT_EQ(dock.m_pExposureGroupBox->m_pExposure, first);
    EXPECT_EQ(dock.Title(), "Belichtungsreihe mit 1 Bild(ern)");
    // ResetPresetToIndex computes nothing.
    weightSeen = -2.0f;
    // The box really moves here, from entry 0 to entry 3, so the silence is not due to an
    // unchanged index.
    dock.ResetPresetToIndex(3);
    EXPECT_EQ(weightSeen, -2.0f);
    EXPECT_EQ(dock.m_pWeightPresetComboBox->currentIndex(), 3);
}

TEST(ExposureDock, ProjectKeyAndEmptyDisplay)
{
    QTemporaryDir dir;
    TavExposureDockWidget dock("Belichtungsreihe", nullptr, OpenWindowDocument());
    QSettings s(dir.filePath("p.ini"), QSettings::IniFormat);
    dock.ResetPresetToIndex(3);
    dock.SaveProject(s, dir.path());
    EXPECT_EQ(s.value("ExposureDock/Preset").toInt(), 3);
    // Moves the box away from the saved entry, so that only the load can bring entry 3 back.
    dock.ResetPresetToIndex(1);
    dock.LoadProject(s, dir.path());
    EXPECT_EQ(dock.m_pWeightPresetComboBox->currentText(), "HDR WeightPreset Congruence");
    // 42 lies beyond the five entries, and the load is expected to end on the last one, index 4.
    s.setValue("ExposureDock/Preset", 42);
    dock.LoadProject(s, dir.path());
    EXPECT_EQ(dock.m_pWeightPresetComboBox->currentIndex(), 4);
    dock.UpdateDisplay(nullptr, false);
    EXPECT_EQ(dock.Title(), "Belichtungsreihe");
    EXPECT_FALSE(dock.m_pExposureGroupBox->isEnabled());
    // Without an exposure the sliders report nothing.
    int n = 0;
    QObject::connect(dock.m_pExposureGroupBox, &TavExposureGroupBox::globalWeightChanged,
                     [&](CExposure *, float) { ++n; });
    dock.m_pExposureGroupBox->sliderWeightValueChanged();
    EXPECT_EQ(n, 0);
}

// A dock built on the document alone, outside the window's table, follows
// new content by its own connection: each picture that becomes the document
// is drawn in the dock's thumbnails, its own and not the one before.
TEST(ExposureDock, NewContentIsDrawnInTheThumbnails)
{
    QTemporaryDir dir;
    const QString first = dir.filePath("erstes.png"), second = dir.filePath("zweites.png");
    QImage a(160, 120, QImage::Format_RGB32), b(120, 90, QImage::Format_RGB32);
    a.fill(qRgb(230, 40, 20));
    b.fill(qRgb(20, 60, 230));
    ASSERT_TRUE(a.save(first));
    ASSERT_TRUE(b.save(second));
    // Declared before the dock, so the dock, which is given this window's document, is destroyed
    // first.
    TavMainWindow window(-1, QString(), "Linux");
    TavExposureDockWidget dock("Belichtungsreihe", nullptr, &window.Document());
    TavExposureGroupBox *box = dock.m_pExposureGroupBox;
    // Null in the first pass, where the comparison with it holds for whatever was drawn. It gains
    // its meaning in the second pass, when it holds the first picture.
    QImage before;
    for (const QString &path : {first, second}) {
        SCOPED_TRACE(path.toStdString());
        TavMainWindowTestAccess::loadImage(window, path, true);
        // Lets events still queued by the load run before the thumbnail is read.
        QApplication::processEvents();
        CExposureSeries *series = window.Document().ExposureSeries();
        ASSERT_NE(series, nullptr);
        ASSERT_FALSE(series->GetExposures().isEmpty());
        CExposure *shown = series->GetExposures().first();
        ASSERT_EQ(shown->m_sFilePath, path);
        const QImage drawn = box->m_pExposureLabel->pixmap().toImage();
        ASSERT_FALSE(drawn.isNull()) << "the dock drew nothing of the new picture";
        // The expected picture is made from the same exposure at the label's present size. Both
        // sides are converted to one format because QImage compares the format along with the
        // pixels.
        const QImage expected =
            shown->CreatePixmap(box->m_pExposureLabel->width(), box->m_pExposureLabel->height()).toImage();
        EXPECT_EQ(drawn.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
        EXPECT_NE(drawn.convertToFormat(QImage::Format_RGB32), before);
        EXPECT_FALSE(box->m_pWeightmapLabel->pixmap().isNull());
        before = drawn.convertToFormat(QImage::Format_RGB32);
    }
    window.ReleaseDocument();
}
