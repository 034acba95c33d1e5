#pragma once
// CGlobalState: one widget captures the application's mouse-button, key and
// drop input for a picking gesture. At most one capture object exists; it is
// created by Activate and deleted by Activate or DeleteInstance.
#include <QObject>

#include "iglobalstatereceiver.h"

class CGlobalState : public QObject {
public:
    static void Activate(IGlobalStateReceiver *receiver);
    static void Deactivate();
    static void DeleteInstance();

    // Test access: the capture object (null when there is none) and whether
    // it is installed as the application's filter.
    static CGlobalState *Instance() { return s_pInstance; }
    bool IsCapturing() const { return m_bInstalled; }

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit CGlobalState(IGlobalStateReceiver *receiver);
    ~CGlobalState() override;

    IGlobalStateReceiver *m_pReceiver;
    bool m_bInstalled = false;

    static CGlobalState *s_pInstance;
};
