#include "csepa_selector.h"

CSePa_Selector::CSePa_Selector(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
}
