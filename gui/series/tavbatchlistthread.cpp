/*
 * Lists the folder through CBatchRules, handing it a callback that reads the stop flag.
 */
#include "tavbatchlistthread.h"

#include "cbatchrules.h"

std::function<void(const std::atomic<bool> &)> TavBatchListThread::s_EntryHook;

void TavBatchListThread::run()
{
    const auto stopped = [this] {
        if (s_EntryHook)
            s_EntryHook(m_bStop);
        return m_bStop.load();
    };
    m_lstFiles = CBatchRules::ListImageFiles(m_strFolder, m_bRecursive, m_iBits, m_strFilterText, stopped, &m_iEntries);
    m_bStopped = m_bStop.load();
    // A stop set after the walk's last entry also discards a complete list; m_iEntries keeps its
    // count.
    if (m_bStopped)
        m_lstFiles.clear();
}
