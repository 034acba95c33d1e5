#include <gtest/gtest.h>

#include "installation.h"
#include "services/tavinfodockwidget.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTextBrowser>

// The start text names its picture relative to the installation; it must be
// found even when the program runs from another folder.
TEST(InfoDock, PictureInTextIsFoundFromAnyWorkingFolder)
{
    const QString picture = "images/torvalestartuppravisel.png";
    ASSERT_TRUE(QFileInfo::exists(Platform::InstallationFolder() + "/" + picture));
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QDir::rootPath()));

    TavInfoDockWidget dock("Info", nullptr);
    dock.UpdateText("<html><body><p><img src=\"" + picture + "\"/></p></body></html>");
    auto *browser = dock.findChild<QTextBrowser *>();
    ASSERT_NE(browser, nullptr);
    const QVariant image = browser->loadResource(QTextDocument::ImageResource, QUrl(picture));
    QDir::setCurrent(before);
    EXPECT_TRUE(image.isValid());
    EXPECT_FALSE(image.toByteArray().isEmpty());
}
