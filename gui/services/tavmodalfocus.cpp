#include "tavmodalfocus.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

QWidget *TavModalFocus::BlockingModal(QWindow *activated)
{
    QWidget *modal = QApplication::activeModalWidget();
    if (activated == nullptr || modal == nullptr || !modal->isVisible() || QApplication::activePopupWidget())
        return nullptr;
    QWidget *top = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->windowHandle() == activated)
            top = w;
    if (top == nullptr)
        return nullptr;
    // The dialog itself, its own windows, and windows that never take the
    // keyboard (pop-ups, tool tips) are not blocked.
    if (top == modal || modal->isAncestorOf(top))
        return nullptr;
    const Qt::WindowType type = top->windowType();
    if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen)
        return nullptr;
    // An application-modal dialog blocks every other window; a window-modal
    // one only the windows it belongs to.
    if (modal->windowModality() == Qt::ApplicationModal)
        return modal;
    if (modal->windowModality() == Qt::WindowModal && top->isAncestorOf(modal))
        return modal;
    return nullptr;
}

void TavModalFocus::Install()
{
    static QPointer<QObject> s_pWatcher;
    if (s_pWatcher || qApp == nullptr)
        return;
    s_pWatcher = new QObject(qApp);
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, s_pWatcher, [](QWindow *focus) {
        if (QWidget *modal = BlockingModal(focus))
            modal->activateWindow();
    });
}
