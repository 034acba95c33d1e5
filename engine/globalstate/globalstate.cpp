#include "globalstate.h"

#include <QCoreApplication>
#include <QEvent>

CGlobalState *CGlobalState::s_pInstance = nullptr;

CGlobalState::CGlobalState(IGlobalStateReceiver *receiver) : QObject(nullptr), m_pReceiver(receiver) {}

CGlobalState::~CGlobalState()
{
    if (m_bInstalled && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

void CGlobalState::Activate(IGlobalStateReceiver *receiver)
{
    // A running capture is replaced at once; its receiver is not told.
    delete s_pInstance;
    s_pInstance = new CGlobalState(receiver);
    if (receiver)
        receiver->eventActivate();
    if (QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(s_pInstance);
        s_pInstance->m_bInstalled = true;
    }
}

void CGlobalState::Deactivate()
{
    if (!s_pInstance)
        return;
    if (s_pInstance->m_pReceiver)
        s_pInstance->m_pReceiver->eventDeactivate();
    if (s_pInstance->m_bInstalled && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(s_pInstance);
    s_pInstance->m_bInstalled = false;
}

void CGlobalState::DeleteInstance()
{
    delete s_pInstance;
    s_pInstance = nullptr;
}

bool CGlobalState::eventFilter(QObject *watched, QEvent *event)
{
    // Qt hands input to a window before its widget: only the widget's copy
    // is the one the receiver judges, so the window's passes untouched.
    if (!m_bInstalled || !m_pReceiver || (watched && watched->isWindowType()))
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Drop:
        if (!m_pReceiver->eventFilter(watched, event))
            return true;
        Deactivate();
        return QObject::eventFilter(watched, event);
    default: return QObject::eventFilter(watched, event);
    }
}
