// Stand-in until this window is built: the final class name, the
// constructor the main window calls and the signals it connects.
#ifndef CTEXTURESELECTOR_H
#define CTEXTURESELECTOR_H

#include <QDialog>

#include <QString>

class TavSlider;

class CTextureSelector : public QDialog
{
    Q_OBJECT
public:
    explicit CTextureSelector(QWidget* parent);
    // Lets the user choose a texture for `slider`; the texture number, or -1
    // when none was chosen (the stand-in never chooses one).
    int Show(TavSlider* slider);

};

#endif
