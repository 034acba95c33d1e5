// The modal window in which the user picks the free interface colour and the
// round-corner flag of the free style. It changes nothing itself: the caller
// sets the stored values, runs it and reads the confirmed values back.
#ifndef TAVSTYLESELECTWINDOW_H
#define TAVSTYLESELECTWINDOW_H

#include "services/tavinfodialog.h"
#include "services/tavmodalrun.h"

#include <functional>

class QCheckBox;
class QPushButton;
class TavStyleColorLabel;

class TavStyleSelectWindow : public TavInfoDialog, public TavModalRun<TavStyleSelectWindow> {
    Q_OBJECT
public:
    explicit TavStyleSelectWindow(QWidget *parent);

    void SetData(int colour, bool border);

    int m_iColor = 0x5f5f5f;
    bool m_bBorder = false;
    int m_iSelectedColor = 0x5f5f5f;
    bool m_bSelectedBorder = false;
    float m_fPosX = 0.5f;
    float m_fPosY = 0.5f;

    TavStyleColorLabel *m_pColorSelectLabel = nullptr;
    TavStyleColorLabel *m_pColorLabel = nullptr;
    QCheckBox *m_pBorderCheckBox = nullptr;
    QCheckBox *m_pBrightCheckBox = nullptr;
    QPushButton *m_pDiscardButton = nullptr;
    QPushButton *m_pConfirmButton = nullptr;

    void updateColorSelectLabel(float x, float y);

public slots:
    void styleColorSelected(float x, float y);
    void brightCheckBoxClicked();
    void borderCheckBoxClicked();
    void discardClicked();
    void confirmClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent *event) override;
};

#endif
