// Stand-in for the options window until the real one exists: the check box
// the main window hands to the widget kit, the progress-bar choice, and the
// global pointer.
#ifndef TAVOPTIONSWINDOW_H
#define TAVOPTIONSWINDOW_H

#include <QDialog>

class QCheckBox;
class QComboBox;

class TavOptionsWindow : public QDialog
{
    Q_OBJECT
public:
    explicit TavOptionsWindow(QWidget* parent = nullptr);
    ~TavOptionsWindow() override;

    // "Sicherheitsabfragen immer anzeigen", on by default.
    QCheckBox* m_pAutoSafeBoxCheckBox = nullptr;
    // "ProgressBar Nie", "... nach 1/2 Sekunden", "... nach 1 Sekunden",
    // "ProgressBar Immer" (the default). Every change is handed to the
    // progress reporting as a snapshot on the GUI thread.
    QComboBox* m_pProgressBarComboBox = nullptr;

    // Makes r, g, b (0..1) the library's luminance weights (each divided by
    // their sum).
    void SetLuminanceRGBSliderValues(float r, float g, float b);
};

extern TavOptionsWindow* g_pOptionsWindow;

#endif
