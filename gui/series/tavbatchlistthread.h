// Lists the batch window's source folder off the window's thread: the files
// of the folder (of its whole tree with "Unterverzeichnisse einbeziehen")
// that the file-type and text filters keep, in the order the loading takes
// them. The window stays with the user meanwhile, and the next choice of a
// folder stops a listing that is still walking, a whole disk's as well: the
// walk looks at the stop request after every entry.
#ifndef TAVBATCHLISTTHREAD_H
#define TAVBATCHLISTTHREAD_H

#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <functional>

class TavBatchListThread : public QThread {
    Q_OBJECT
public:
    // The filters as the window shows them when the listing starts.
    TavBatchListThread(const QString &folder, bool recursive, int bits, const QString &filterText)
        : m_strFolder(folder), m_strFilterText(filterText), m_iBits(bits), m_bRecursive(recursive)
    {
    }

    // Asks the walk to end; it does after the entry it is at.
    void Stop() { m_bStop = true; }

    // Read once the thread has finished.
    const QStringList &Files() const { return m_lstFiles; }
    int Entries() const { return m_iEntries; } // looked at before the filters
    bool WasStopped() const { return m_bStopped; }

    // Called by the walk for every entry, with the stop request (tests hold
    // a listing there until it is stopped).
    static std::function<void(const std::atomic<bool> &stop)> s_EntryHook;

protected:
    void run() override;

private:
    const QString m_strFolder, m_strFilterText;
    const int m_iBits;
    const bool m_bRecursive;
    std::atomic<bool> m_bStop{false};
    QStringList m_lstFiles;
    int m_iEntries = 0;
    bool m_bStopped = false;
};

#endif
