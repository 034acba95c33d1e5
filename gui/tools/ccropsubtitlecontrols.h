// The crop window's caption bar (result picture only): the caption text,
// its background band, its size and whether it stands at the bottom or the
// top. Choices go straight into the shared crop record.
#ifndef CCROPSUBTITLECONTROLS_H
#define CCROPSUBTITLECONTROLS_H

#include <QWidget>

class CCropWindow;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
struct SCropData;

namespace GUI {
class CPushButton;
} // namespace GUI

class CCropSubtitleControls : public QWidget {
    Q_OBJECT
public:
    explicit CCropSubtitleControls(CCropWindow *window);

    void SyncData(const SCropData &data);
    void Reset();

    QLineEdit *SubTitleEdit() const { return m_pSubTitleEdit; }
    GUI::CPushButton *BackgroundButton() const { return m_pBackgroundButton; }
    QPushButton *PositionButton(int i) const { return m_ppPositionButton[i]; }
    QPushButton *SizeButton(int i) const { return m_ppSizeButton[i]; }

signals:
    void SigUpdate(quint32 uiUpdateFlags);

private slots:
    void OnSubTitleChanged(QString strSubTitle);
    void OnBackgroundChanged(bool bState);
    void OnSizeChanged(int iButtonId);
    void OnPositionChanged(int iButtonId);

private:
    void CreateControls(QHBoxLayout *layout);

    CCropWindow *m_pCropWindow;
    QLineEdit *m_pSubTitleEdit;
    GUI::CPushButton *m_pBackgroundButton;
    QPushButton *m_ppPositionButton[2];
    QPushButton *m_ppSizeButton[3];
};

#endif
