#ifndef CSEPA_SCROLLAREA_H
#define CSEPA_SCROLLAREA_H

#include "gui_scrollarea.h"

// The scroll area of a selective painting panel. The panel is switched off
// and on whenever the painter picks into the overlay mask or the centre
// changes area; the user should find the panel scrolled where it was, unless
// its content changed height meanwhile, in which case the old position means
// nothing any more.
class CSePa_ScrollArea : public GUI::CScrollArea {
    Q_OBJECT
public:
    explicit CSePa_ScrollArea(QWidget *parent);
    ~CSePa_ScrollArea() override = default;

    void ClearVisibleRegion();
    bool IsVisibleRegionAvailable() const;
    void StoreVisibleRegion();
    void RestoreVisibleRegion();

    // Hides QWidget::setEnabled: the position is kept across the switch.
    void setEnabled(bool on);

public slots:
    void VerticalRangeChanged(int minimum, int maximum);

private:
    int m_iVerticalPosition = -1;
};

#endif
