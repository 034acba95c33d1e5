// Stand-in until this window is built: the final class name, the
// constructor the main window calls and the signals it connects.
#ifndef CTEXTURESELECTOR_H
#define CTEXTURESELECTOR_H

#include <QDialog>

#include <QString>

class CTextureSelector : public QDialog
{
    Q_OBJECT
public:
    explicit CTextureSelector(QWidget* parent);

};

#endif
