// Stand-in for the options window until the real one exists: the one check
// box the main window hands to the widget kit, and the global pointer.
#ifndef TAVOPTIONSWINDOW_H
#define TAVOPTIONSWINDOW_H

#include <QDialog>

class QCheckBox;

class TavOptionsWindow : public QDialog
{
public:
    explicit TavOptionsWindow(QWidget* parent = nullptr);
    ~TavOptionsWindow() override;

    // "Sicherheitsabfragen immer anzeigen", on by default.
    QCheckBox* m_pAutoSafeBoxCheckBox = nullptr;
};

extern TavOptionsWindow* g_pOptionsWindow;

#endif
