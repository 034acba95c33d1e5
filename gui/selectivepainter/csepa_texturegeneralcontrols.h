/*
 * Declares a small widget that creates one close button and exposes it through an accessor, while
 * the selector it reports to is only referenced.
 */
#ifndef CSEPA_TEXTUREGENERALCONTROLS_H
#define CSEPA_TEXTUREGENERALCONTROLS_H

#include <QWidget>

class CSePa_Selector;
class QPushButton;

// The close button of the texture selector.
class CSePa_TextureGeneralControls : public QWidget {
    Q_OBJECT
public:
    CSePa_TextureGeneralControls(QWidget *parent, CSePa_Selector *selector);

    QPushButton *CloseButton() const { return m_pCloseButton; }

private:
    void CreateControls();

    CSePa_Selector *m_pSelector;
    QPushButton *m_pCloseButton = nullptr;
};

#endif
