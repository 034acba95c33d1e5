// Helpers shared by the tests of the shortcut table and the shortcut window:
// a "shortcuts.ini" written for the test, and the look-ups of the start-up.
#ifndef SHORTCUT_TEST_UTIL_H
#define SHORTCUT_TEST_UTIL_H

#include "cshortcuthelper.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace shortcuttest {

// A "shortcuts.ini" written for the test in a temporary folder.
class IniFixture {
public:
    explicit IniFixture(const QByteArray &text)
    {
        m_sPath = m_Dir.filePath("shortcuts.ini");
        QFile f(m_sPath);
        f.open(QIODevice::WriteOnly);
        f.write(text);
    }
    QString Path() const { return m_sPath; }

private:
    QTemporaryDir m_Dir;
    QString m_sPath;
};

inline const QByteArray kIni = "[Menu]\n"
                               "newProjectAct=QKeySequence::New\n"
                               "openProjectAct=Ctrl+O\n"
                               "saveProjectAct=QKeySequence::NoSuchKey\n"
                               "exitAct=\n"
                               "[Other]\n"
                               "zoomIn=Qt::Key_Plus\n"
                               "zoomOut=qt::Key_Minus\n"
                               "zoomFitToScreen=F\n"
                               "[StencilPainter]\n"
                               "zoomIn=Qt::Key_Plus\n"
                               "moveLeft=Qt::Key_Left\n"
                               "[CropWindow]\n"
                               "moveLeft=Qt::Key_Left\n"
                               "moveRight=Qt::Key_Bogus\n"
                               "moveUp=PgUp\n"
                               "moveDown=Ctrl+Shift+Left\n"
                               "[SelectivePainter]\n"
                               "toggleMaskOpacity=M\n"
                               "undo=QKeySequence::Undo\n";

using M = CShortcutHelper::EModifier;

// The name lists the main window and the tool windows look up, run against
// the table the way the start-up does.
inline void LookUpLikeTheStartUp(CShortcutHelper &t)
{
    t.SetCategory("Menu");
    for (const char *n : {"newProjectAct", "openProjectAct", "saveProjectAct", "exitAct"})
        t.GetShortcut(n, CShortcutHelper::eNONE);
    t.SetCategory("Other");
    for (const char *n : {"zoomIn", "zoomOut", "zoomFitToScreen"})
        t.GetShortcut(n, CShortcutHelper::eNONE);
    for (int crop = 0; crop < 2; ++crop) { // the two crop windows
        t.SetCategory("CropWindow");
        for (const char *n : {"moveLeft", "moveRight", "moveUp", "moveDown"})
            for (M m : {CShortcutHelper::eNONE, CShortcutHelper::eSHIFT, CShortcutHelper::eCTRL})
                t.GetShortcut(n, m);
    }
    t.SetCategory("SelectivePainter");
    t.GetShortcut("toggleMaskOpacity", CShortcutHelper::eNONE);
    t.GetShortcut("toggleMaskOpacity", CShortcutHelper::eSHIFT);
    t.GetShortcut("undo", CShortcutHelper::eNONE);
}

inline QStringList Recorded(const CShortcutHelper &t, const QString &category, const QString &name)
{
    QStringList out;
    for (int i = 0; i < t.GetNumberOfShortcuts(category, name); ++i)
        out << t.GetShortcut(category, name, i).toString(QKeySequence::PortableText);
    return out;
}

} // namespace shortcuttest

#endif
