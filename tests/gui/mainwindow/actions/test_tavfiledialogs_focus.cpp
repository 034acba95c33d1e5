// The program's file dialogs open with the keyboard in the file-name field,
// in every language, also when an activation of the main window arrives
// after the dialog opened (the activation a finished operation hands back
// reaches the window system's queue late): typing goes into the field.
#include "mainwindow/tavfiledialogs.h"
#include "mainwindow/tavmainwindow.h"

#include "services/tavmessagebox.h"
#include "ts_translator.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct SSeen {
    QString focus;  // object name of the focus widget
    QString active; // class of the active window
    QString typed;  // the file-name field's text after typing
};

void Settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Runs one dialog road; the main window is activated once the dialog is up,
// then the keyboard is looked at and "bild" typed before the dialog closes.
SSeen RunRoad(TavMainWindow &window, const std::function<void()> &road)
{
    SSeen seen;
    QTimer::singleShot(30, &window, [&window] { window.activateWindow(); });
    QTimer::singleShot(300, &window, [&seen] {
        QWidget *focus = QApplication::focusWidget();
        QWidget *active = QApplication::activeWindow();
        seen.focus = focus ? focus->objectName() : QStringLiteral("(none)");
        seen.active = active ? QString::fromLatin1(active->metaObject()->className()) : QStringLiteral("(none)");
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        if (focus != nullptr)
            QTest::keyClicks(focus, QStringLiteral("bild"));
        if (auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            seen.typed = field->text();
        dialog->reject();
    });
    road();
    Settle();
    return seen;
}

} // namespace

TEST(FileDialogFocus, TheFileNameFieldHasTheKeyboardInEveryLanguage)
{
    const TavMessageBox::AnswerHook previous =
        TavMessageBox::SetAnswerHook([](const TavMessageBox &) { return false; });
    for (const char *locale : {"de_DE", "en_GB", "fr_FR"}) {
        SCOPED_TRACE(locale);
        CTsTranslator translator(QString::fromLatin1(locale));
        ASSERT_TRUE(translator.m_bLoaded);
        QCoreApplication::installTranslator(&translator);
        {
            TavMainWindow window(-1, QString(), "Linux");
            window.show();
            window.activateWindow();
            Settle();
            TavFileDialogs &dialogs = window.FileDialogs();
            const std::pair<const char *, std::function<void()>> roads[] = {
                {"open picture", [&] { dialogs.ImageFileDialog(); }},
                {"open pictures", [&] { dialogs.ImageFilesDialog(); }},
                {"save", [&] { dialogs.TextureDatabaseSaveFileDialog(); }},
                {"curve file", [&] { dialogs.SplineLoadFileDialog(); }},
                {"folder",
                 [&] { QFileDialog::getExistingDirectory(&window, QStringLiteral("Ordner"), QDir::homePath()); }},
            };
            for (const auto &road : roads) {
                SCOPED_TRACE(road.first);
                const SSeen seen = RunRoad(window, road.second);
                EXPECT_EQ(seen.active.toStdString(), "QFileDialog");
                EXPECT_EQ(seen.focus.toStdString(), "fileNameEdit");
                EXPECT_EQ(seen.typed.toStdString(), "bild");
            }
        }
        QCoreApplication::removeTranslator(&translator);
    }
    TavMessageBox::SetAnswerHook(previous);
}
