// The undo timeline: one entry per undo point of the current document (date,
// thumbnail, load and delete buttons), oldest on the left. Entry i stands for
// the folder "temp<i>" of the document's own undo store; the entries and the
// folders are numbered from 0 without gaps. The dock follows the document's
// undo points by itself (added, removed, cleared), and deletes a point, by
// hand or in the automatic clean-up, through the document, which renumbers
// the later folders. The title tells how many points there are, what they
// take on disk and what is still free; the automatic clean-up removes the
// oldest points when there are too many or the disk runs short.
#ifndef TAVTIMELINEDOCKWIDGET_H
#define TAVTIMELINEDOCKWIDGET_H

#include <QDockWidget>
#include <QString>
#include <QVector>

#include <functional>

class IMainWindowAccess;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QScrollArea;
class TavDocument;
class TavExposureLabel;

class TavTimelineDockWidget : public QDockWidget {
    Q_OBJECT
public:
    // document: the open document whose undo points the entries show and
    // load; null for a dock of its own, whose entries load nothing and whose
    // deletions renumber the folders of the default store.
    TavTimelineDockWidget(const QString &title, QWidget *parent, TavDocument *document,
                          Qt::WindowFlags flags = Qt::WindowFlags());
    ~TavTimelineDockWidget() override;

    // Appends the entry of undo point level (the new newest one) with its
    // 16-bit RGB thumbnail of width x height (null: an empty label).
    void AddItem(const unsigned short *thumbnail, int width, int height, int level, const QString &title,
                 bool updateTitle);
    // Deletes entry index's point (through the document, which renumbers
    // the later folders and says which entry went). False (and nothing
    // changed, the user told) when the folders could not be moved: the
    // entries always stay in step with the folders.
    bool DeleteItem(int index);
    void Reset();
    void SetTitle();
    int GetEntryAmount() const { return m_vGroupBoxes.size(); }
    double GetUsedHDDMemoryInGB();
    int GetAutoDeleteAmount(int keepEntries, double minFreeGB);
    void AutoDeleteCheck(int keepEntries, double minFreeGB, int amount);
    void SetAllUnselected();
    void SetSelectedByIndex(int index);
    void SetDefaultSizing(bool adjust);

    // The application data folder with a trailing "/".
    static QString AppDataFolder();
    // The undo store of the document this dock shows, with a trailing "/",
    // and the folder of its undo point level; empty without a document.
    QString StoreRoot() const;
    QString StoreFolder(int level) const;

    // Free and total space in GiB of the file system holding path (-1 when
    // unknown); tests install a fake, an empty function restores the library's.
    using DiskSpaceQuery = std::function<void(const QByteArray &path, double *total, double *free)>;
    static void SetDiskSpaceQuery(DiskSpaceQuery query);
    // Folder renaming (the undo store's); tests install a failing one, an
    // empty function restores QDir's.
    using RenameFunction = std::function<bool(const QString &from, const QString &to)>;
    static void SetRenameFunction(RenameFunction rename);

    QString m_sTitle;
    int m_iUndoLevel = -1;
    // Spares the entries from the next Reset once (the document itself
    // sends none while an undo point is opened).
    bool m_bKeepEntries = false;
    QHBoxLayout *m_pEntryLayout = nullptr;
    QScrollArea *m_pScrollArea = nullptr;
    QWidget *m_pScrollWidget = nullptr;
    QVector<TavExposureLabel *> m_vLabels;
    QVector<QPushButton *> m_vLoadButtons;
    QVector<QPushButton *> m_vDeleteButtons;
    QVector<QGroupBox *> m_vGroupBoxes;
    QVector<QString> m_vToolTips;
    // Bytes each point's folder takes, measured once (-1: not yet); the
    // folders do not change after their entry was added.
    QVector<double> m_vFolderBytes;
    // Folder walks done so far (each entry is measured once).
    int m_iFolderWalks = 0;

signals:
    void SigClosed();
    // After each entry added or removed and after a reset: how many there
    // are now (the window shows the dock exactly while there is one).
    void SigEntryAmountChanged(int amount);

public slots:
    void labelEntered();
    void labelLeft();
    void loadButtonClicked();
    void deleteButtonClicked();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    TavDocument *m_pDocument = nullptr;
    // The main window's services when the window is the parent; null for a
    // dock of its own.
    IMainWindowAccess *m_pMainWindow = nullptr;
    void RemoveEntryWidgets(int index);
    // The document deleted undo point level: its entry goes, the later ones
    // move down.
    void RemoveEntry(int level);
    // The points could not be deleted: nothing changed.
    void TellNotDeleted();
    // Deletes the oldest points beyond the options' count and disk limits;
    // `question`: only after "Ja" to the question, which `alwaysAsked`
    // puts unbidden (its default button is then "Nein").
    void CleanUp(bool question, bool alwaysAsked);
    void FreeSpace(double *free) const;
    QString ToolTipText(const QString &title, int level) const;
};

#endif
