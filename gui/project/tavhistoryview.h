// The history viewer: the recent image sets or saved projects as an animated
// strip of thumbnails gliding towards a target, with reflections, a caption
// for the entry under the pointer and a position bar. A double click on a
// thumbnail chooses its entry; the caller reads m_ChosenEntry after exec().
#ifndef TAVHISTORYVIEW_H
#define TAVHISTORYVIEW_H

#include "mainwindow/tavframeviewdialog.h"
#include "services/tavmodalrun.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>

namespace GUI {
class CComboBox;
}
class CHistoryStore;
class QPushButton;
class QTimer;
class historyviewQLabel;
class historyviewQScrollArea;

class TavHistoryView : public TavFrameViewDialog, public TavModalRun<TavHistoryView> {
    Q_OBJECT
public:
    static constexpr int kCacheSlots = 500;
    static constexpr int kAllDays = 134217727;

    explicit TavHistoryView(QWidget *parent);

    void CreateShortcuts(CShortcutHelper *helper);
    void ResetPosition(bool project);
    void CloseControlled() override { reject(); }

    int GetImageCacheIndex(const QString &path) const;
    int AddImageToCache(const QString &path);
    void ClearImageCache();
    void resetData();
    void filterEntryLists(int daysBack);
    // The days back of a filter index (0..4; anything else: all).
    static int DaysBack(int index);
    // The thumbnail beside an entry file: "hist" -> "image", ".ini" -> ".png" in its name.
    static QString ThumbnailPath(const QString &entry);
    // The caption text of an entry of history, shortened to the drawing
    // width; empty without a history store.
    static QString CaptionText(CHistoryStore *history, const QString &entry, int width);

    // Outside effects a test replaces: the history store's lists and today's
    // Julian day number (the modal run: TavModalRun's hook).
    static std::function<void(QStringList *projects, QStringList *images)> s_CreateHistoryLists;
    static std::function<qint64()> s_Today;

    historyviewQScrollArea *m_pScrollArea = nullptr;
    historyviewQLabel *m_pLabel = nullptr;
    QPushButton *m_pImageButton = nullptr;
    QPushButton *m_pProjectButton = nullptr;
    GUI::CComboBox *m_pDaysBackComboBox = nullptr;
    QPushButton *m_pClearButton = nullptr;
    QPushButton *m_pAutoButton = nullptr;
    QPushButton *m_pExitButton = nullptr;
    QStringList m_ImageEntries;
    QStringList m_ProjectEntries;
    QStringList m_AllImageEntries;
    QStringList m_AllProjectEntries;
    QImage m_ImageCache[kCacheSlots];
    QString m_ImageCachePaths[kCacheSlots];
    int m_iNextCacheSlot = 0;
    QString m_HoveredEntry;
    QString m_ChosenEntry;
    QString m_Caption;
    float m_fCaptionOpacity = 0.0f;
    float m_fAutoPhase = 0.01f;
    QTimer *m_pTimer = nullptr;
    int m_iWidth = 0, m_iHeight = 0;
    float m_fImagePos = -1.0f, m_fProjectPos = -1.0f;
    float m_fImageLast = -1.0f, m_fProjectLast = -1.0f;
    float m_fImageTarget = 0.0f, m_fProjectTarget = 0.0f;
    int m_SliderBand[4] = {2147483647, 2147483647, 0, 0};
    float m_fSyncTime = 1.0f;
    QShortcut *m_pShortcuts[6] = {};

public slots:
    void calcView() override;
    void imageButtonClicked();
    void projectButtonClicked();
    void daysBackIndexChanged();
    void clearClicked();
    void exitClicked();
    void previousPage();
    void nextPage();
    void toStart();
    void toEnd();
    void toPrev();
    void toNext();
    void doubleClick() override;
    void wheelZoom(qint32 iDelta) override;
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY) override;
    void mousePressed(qint32 iPosX, qint32 iPosY) override;
    void done(int r) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The main window's history store; null for a view of its own.
    CHistoryStore *History() const;

    bool ShowingImages() const;
    float &Target();
    void ClampTargets();
};

#endif
