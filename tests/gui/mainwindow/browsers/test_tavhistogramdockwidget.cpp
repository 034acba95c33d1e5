/*
 * Tests the histogram dock: the start state of its check boxes, the signals it sends on clicks and
 * on closing, and whether its boxes and picture fit into the visible area. Signals are counted
 * with QSignalSpy. The fit is measured on a shown, floating dock for the German source texts and
 * for two sets of long labels supplied by LongLabels.
 */
#include "mainwindow/_qlabel.h"
#include "mainwindow/tavhistogramdockwidget.h"
#include "bare_main_window.h"

#include <QCheckBox>
#include <QApplication>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTranslator>
#include <QTest>

#include <gtest/gtest.h>

TEST(HistogramDock, BoxesLabelAndClose)
{
    CBareMainWindow main;
    TavHistogramDockWidget dock("HDR-Histogramm", main.get());
    EXPECT_TRUE(dock.m_pLuminanceCheckBox->isChecked());
    EXPECT_TRUE(dock.m_pRedCheckBox->isChecked());
    EXPECT_TRUE(dock.m_pGreenCheckBox->isChecked());
    EXPECT_TRUE(dock.m_pBlueCheckBox->isChecked());
    EXPECT_FALSE(dock.m_pCumulativeCheckBox->isChecked());
    EXPECT_EQ(dock.m_pHistogramLabel->size(), QSize(270, 160));

    // The spies are connected before the first click, as a spy does not see earlier signals.
    QSignalSpy update(&dock, &TavHistogramDockWidget::updateHistogram);
    QSignalSpy show(&dock, &TavHistogramDockWidget::showHistogram);
    QSignalSpy closed(&dock, &TavHistogramDockWidget::closeClicked);
    dock.m_pRedCheckBox->click();
    EXPECT_EQ(update.count(), 1);
    EXPECT_FALSE(dock.m_pRedCheckBox->isChecked());
    QTest::mouseClick(dock.m_pHistogramLabel, Qt::LeftButton);
    EXPECT_EQ(show.count(), 1);
    dock.show();
    dock.close();
    EXPECT_EQ(closed.count(), 1);

    // Same size as the label, so the check shows the picture is taken over without scaling.
    QPixmap p(270, 160);
    p.fill(Qt::red);
    dock.SetPixmap(p);
    EXPECT_EQ(dock.m_pHistogramLabel->pixmap().size(), QSize(270, 160));
}

namespace {
// The longest labels of the shipped languages.
class LongLabels : public QTranslator {
public:
    // 0 selects the Latin labels, other values the Cyrillic ones.
    explicit LongLabels(int language) : m_iLanguage(language) {}
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QLatin1String(context) != "TavHistogramDockWidget")
            return QString();
        const QString s = QString::fromUtf8(source);
        if (s == "Luminanz")
            return m_iLanguage == 0 ? "Luminancia" : QString::fromUtf8("Яркость");
        if (s == "kumulativ")
            return m_iLanguage == 0 ? "acumulativo" : QString::fromUtf8("накопительная");
        // A null string makes Qt fall back to the source text, so the remaining labels stay
        // German.
        return QString();
    }
    bool isEmpty() const override { return false; }

private:
    int m_iLanguage;
};
} // namespace

// "cumulative" was cut off at the dock's edge: every box lies inside the part
// of the dock that shows, in German and in the languages with the longest
// labels, in the program's bold check-box font.
TEST(HistogramDock, EveryBoxShowsWhole)
{
    // -1 installs no translator and so tests the German texts.
    for (int language : {-1, 0, 1}) {
        SCOPED_TRACE(language);
        // Installed before the dock is built and declared before it, so the labels are translated
        // from the start and the translator outlives the widgets.
        LongLabels translator(language);
        if (language >= 0)
            QCoreApplication::installTranslator(&translator);
        CBareMainWindow main;
        // Set before the dock exists, so its sizes are worked out with the bold font, which needs
        // more room.
        main.get()->setStyleSheet("QCheckBox { font: bold 13px; }");
        TavHistogramDockWidget dock("HDR-Histogramm", main.get());
        dock.setFloating(true);
        dock.show();
        QApplication::processEvents();
        QWidget *viewport = dock.ScrollArea()->viewport();
        for (QCheckBox *b : {dock.m_pLuminanceCheckBox, dock.m_pRedCheckBox, dock.m_pGreenCheckBox,
                             dock.m_pBlueCheckBox, dock.m_pCumulativeCheckBox}) {
            // The box's rectangle in viewport coordinates. The viewport is the part that shows, so
            // a box that could be reached by scrolling alone fails too.
            const QRect shown(b->mapTo(viewport, QPoint(0, 0)), b->size());
            EXPECT_TRUE(viewport->rect().contains(shown)) << b->text().toStdString() << " at " << shown.x() << "+"
                                                          << shown.width() << " in " << viewport->width();
            // Lying inside the viewport is not enough: a box narrower than its size hint would cut
            // off its own text.
            EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
        }
        const QRect picture(dock.m_pHistogramLabel->mapTo(viewport, QPoint(0, 0)), dock.m_pHistogramLabel->size());
        EXPECT_TRUE(viewport->rect().contains(picture));
        // For -1 nothing was installed and the call has no effect.
        QCoreApplication::removeTranslator(&translator);
    }
}
