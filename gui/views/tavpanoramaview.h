// Stand-in until this window is built: the final class name, the
// constructor the main window calls and the signals it connects.
#ifndef TAVPANORAMAVIEW_H
#define TAVPANORAMAVIEW_H

#include "tavinfodialog.h"

#include <QString>

class TavPanoramaView : public TavInfoDialog
{
    Q_OBJECT
public:
    explicit TavPanoramaView(QWidget* parent);

};

#endif
