// Stand-in until this window is built: the final class name, the
// constructor the main window calls and the signals it connects.
#ifndef CSEQUENCEPLAYER_H
#define CSEQUENCEPLAYER_H

#include <QDialog>

#include <QString>

class CSequencePlayer : public QDialog
{
    Q_OBJECT
public:
    explicit CSequencePlayer(QWidget* parent);

};

#endif
