// The catalogue list of all operators other than tone mapping. Besides
// "hinzufügen" its context menu switches the type filters of the dock; each
// menu entry is reported by a signal that the dock turns into a click on the
// filter button of the same type.
#ifndef TAVPOSTPROCESSLISTWIDGET_H
#define TAVPOSTPROCESSLISTWIDGET_H

#include "tavtonemappinglistwidget.h"

class TavPostProcessingDockWidget;

class TavPostProcessListWidget : public TavTonemappingListWidget {
    Q_OBJECT
public:
    // parent is the dock: the menu shows the state of its filter buttons.
    explicit TavPostProcessListWidget(TavPostProcessingDockWidget *parent);

    TavPostProcessingDockWidget *m_pParentDock = nullptr;
    QAction *m_pFilterAllAct = nullptr;
    QAction *m_pFilterEnhanceAct = nullptr;
    QAction *m_pFilterGeometryAct = nullptr;
    QAction *m_pFilterExposureAct = nullptr;
    QAction *m_pFilterColorizeAct = nullptr;
    QAction *m_pFilterSmoothAct = nullptr;
    QAction *m_pFilterArtisticAct = nullptr;
    QAction *m_pFilterMaskAct = nullptr;
    QAction *m_pFilterPanoramaAct = nullptr;
    QAction *m_pFilterNoneAct = nullptr;

    // Fills a menu as the context menu shows it (onRow: the add entry first).
    void FillContextMenu(QMenu *menu, bool onRow);

signals:
    void contextFilterAll();
    void contextFilterEnhance();
    void contextFilterGeometry();
    void contextFilterExposure();
    void contextFilterColorize();
    void contextFilterSmooth();
    void contextFilterArtistic();
    void contextFilterMask();
    void contextFilterPanorama();
    void contextFilterNone();

public slots:
    void contextClick() override;

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
};

#endif
