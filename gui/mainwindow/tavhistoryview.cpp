#include "tavhistoryview.h"

TavHistoryView::TavHistoryView(QWidget* parent)
    : TavInfoDialog(parent)
{
}
