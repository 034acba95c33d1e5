// Every control of the two tool bars can be reached on a small screen in
// every language: the bars share a row where both fit, and the image
// functions take a row of their own where they do not, so nothing hides
// behind a bar's extension button or beyond the window's edge.
#include "mainwindow/tavmainwindow.h"
#include "tavmainwindow_testaccess.h"

#include "services/tavmessagebox.h"
#include "tavimagepreview_testaccess.h"
#include "views/tavimagepreview.h"
#include "ts_translator.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

void Settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// The controls of a bar that the user cannot reach: hidden behind the
// extension button or (partly) outside the window.
QStringList Unreachable(const TavMainWindow &window, const QToolBar *bar)
{
    QStringList missing;
    for (QAction *action : bar->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QWidget *w = bar->widgetForAction(action);
        if (w == nullptr || w->sizePolicy().horizontalPolicy() == QSizePolicy::Expanding)
            continue; // the bar's spacers
        const QString name = action->text().isEmpty()
                                 ? QString::fromLatin1(w->metaObject()->className()) + " " + w->toolTip().left(40)
                                 : action->text();
        const QRect r(w->mapTo(&window, QPoint(0, 0)), w->size());
        if (!w->isVisible() || !window.rect().contains(r))
            missing << bar->objectName() + ": " + name;
    }
    return missing;
}

bool ExtensionShown(const QToolBar *bar)
{
    const auto *ext = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
    return ext != nullptr && ext->isVisible();
}

} // namespace

TEST(ToolBarRows, EveryControlIsReachableOnTheLaptopScreenInEveryLanguage)
{
    QTemporaryDir dir;
    QImage image(600, 400, QImage::Format_RGB32);
    image.fill(QColor(90, 120, 150));
    const QString photo = dir.path() + "/photo.jpg";
    ASSERT_TRUE(image.save(photo, "JPEG", 90));
    const TavMessageBox::AnswerHook previous =
        TavMessageBox::SetAnswerHook([](const TavMessageBox &) { return false; });
    // 80 % of 1366x768, as the window first opens there, and of 1920x1080.
    const QSize laptop(1092, 614), desktop(1536, 864);
    for (const char *locale : {"fr_FR", "de_DE", "ru_RU", "en_GB"}) {
        SCOPED_TRACE(locale);
        CTsTranslator translator(QString::fromLatin1(locale));
        ASSERT_TRUE(translator.m_bLoaded);
        QCoreApplication::installTranslator(&translator);
        {
            TavMainWindow window(-1, QString(), "Linux");
            window.resize(laptop);
            window.show();
            TavMainWindowTestAccess::loadImage(window, photo, true);
            window.resize(laptop);
            Settle();
            QToolBar *tools = TavMainWindowTestAccess::m_pToolBar(window);
            QToolBar *image = TavMainWindowTestAccess::m_pToolBarImage(window);
            ASSERT_TRUE(image->isVisible());
            for (bool additional : {false, true}) {
                SCOPED_TRACE(additional ? "with the additional functions" : "without the additional functions");
                TavImagePreviewTestAccess::m_pAdditionalButton(*window.Parts().pImagePreview)->setChecked(additional);
                Settle();
                for (const QToolBar *bar : {tools, image}) {
                    EXPECT_EQ(Unreachable(window, bar).join("\n").toStdString(), "");
                    EXPECT_FALSE(ExtensionShown(bar)) << bar->objectName().toStdString();
                }
            }
            EXPECT_GT(image->y(), tools->y()) << "the image functions have a row of their own";

            // Where both fit, they share one row again.
            window.resize(desktop);
            Settle();
            EXPECT_EQ(image->y(), tools->y());
            for (const QToolBar *bar : {tools, image})
                EXPECT_EQ(Unreachable(window, bar).join("\n").toStdString(), "");
            window.ReleaseDocument();
        }
        QCoreApplication::removeTranslator(&translator);
    }
    TavMessageBox::SetAnswerHook(previous);
}
