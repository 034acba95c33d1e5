#include "csequenceplayer.h"

CSequencePlayer::CSequencePlayer(QWidget* parent)
    : QDialog(parent)
{
}
