#include "tavpanoramaview.h"

TavPanoramaView::TavPanoramaView(QWidget* parent)
    : TavInfoDialog(parent)
{
}
