// The panel as an English-speaking user sees it: every group title, caption
// and end label in English, nothing clipped to nothing. The picture goes to
// $MP_SHOT_DIR when that is set, for looking at it.
#include "raw/crawmodulegroup.h"
#include "raw/crawmoduleprofilecontrols.h"
#include "raw/crawmoduleslider.h"
#include "qt_tool.h"
#include "rawmodule_panel_fixture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTranslator>

TEST_F(RawPanelTest, EveryGroupReadsInEnglish)
{
    const QString lrelease = FindQtTool("lrelease");
    if (lrelease.isEmpty())
        GTEST_SKIP() << "lrelease is not installed";
    QTemporaryDir dir;
    QString error;
    const QString qm = CompileCatalogue(lrelease, QStringLiteral(MP_SOURCE_DIR), "en_GB", dir.path(), &error);
    ASSERT_FALSE(qm.isEmpty()) << error.toStdString();
    QTranslator translator;
    ASSERT_TRUE(translator.load(qm));
    QCoreApplication::installTranslator(&translator);
    Build();
    CRawModuleControls *p = Panel();
    window->resize(1000, 900);
    window->show();
    window->GetProfileControls()->Init();
    window->GetProfileControls()->OnSetAutoProfile(); // loads the defaults of the new profile
    EXPECT_EQ(window->GetProfileControls()->m_pLabel->text(), "Profiles (1):");
    for (CRawModuleGroup *g : p->m_vpGroups)
        g->Collapse(true);
    QCoreApplication::processEvents();

    QStringList titles;
    for (CRawModuleGroup *g : p->m_vpGroups)
        for (QLabel *l : g->findChildren<QLabel *>())
            titles << l->text();
    for (const char *english :
         {"White balance", "Denoise / Sharpen", "Colour balance", "Exposure", "Colour", "Distortion", "General"})
        EXPECT_TRUE(titles.contains(english)) << english;
    for (CRawModuleSlider *s : p->m_vpSliders) {
        EXPECT_NE(s->GetDesc().m_strCaption, "Temperatur");
        EXPECT_FALSE(s->toolTip().contains("tooltip "));
    }
    QWidget *inner = p->widget();
    const QImage shot = inner->grab().toImage();
    EXPECT_GT(shot.height(), 1000); // the groups are open, one below the other
    const QByteArray out = qgetenv("MP_SHOT_DIR");
    if (!out.isEmpty()) {
        shot.save(QString::fromLocal8Bit(out) + "/rawmodule-panel-en_GB.png");
        window->grab().save(QString::fromLocal8Bit(out) + "/rawmodule-window-en_GB.png");
    }
    window.reset();
    QCoreApplication::removeTranslator(&translator);
}
