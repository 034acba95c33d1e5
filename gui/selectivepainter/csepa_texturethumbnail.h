#ifndef CSEPA_TEXTURETHUMBNAIL_H
#define CSEPA_TEXTURETHUMBNAIL_H

#include <QVarLengthArray>

#include "csepa_thumbnail.h"

class CSePa_ThumbnailButton;

// The thumbnail of one user-texture slot in the texture selector. Resting
// the mouse on it shows an open button in its top right corner after half a
// second; that opens the buttons to load a picture into the slot, save the
// slot as a picture and delete the slot's texture.
class CSePa_TextureThumbnail : public CSePa_Thumbnail {
    Q_OBJECT
public:
    enum EButton { eOpen = 0, eClose = 1, eLoad = 2, eSave = 3, eDelete = 4, eButtons = 5 };

    CSePa_TextureThumbnail(bool checkerboardWhenEmpty, QWidget *parent);

    // Sizes and places the five buttons by the icon size.
    void SetControls();
    // Buttons 0..3 are usable; delete only for a user texture.
    void UpdateControls();
    void SetButtonsVisible(bool visible);
    CSePa_ThumbnailButton *Button(int i) const { return m_Buttons.value(i, nullptr); }

signals:
    void SigLoad();
    void SigSave();
    void SigDelete();

public slots:
    void OnOpenPresssed();
    void OnClosePresssed();
    void OnLoadPresssed();
    void OnSavePressed();
    void OnDeletePresssed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The extra buttons are open: the close button is shown or about to be.
    bool AreExtraButtonsOpen() const;

    QVarLengthArray<CSePa_ThumbnailButton *, 256> m_Buttons;
};

#endif
