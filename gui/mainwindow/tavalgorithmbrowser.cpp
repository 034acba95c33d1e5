#include "tavalgorithmbrowser.h"

TavAlgorithmBrowser::TavAlgorithmBrowser(QWidget* parent)
    : TavInfoDialog(parent)
{
}
