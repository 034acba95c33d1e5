// Asks the batch window for one preview per series: it computes nothing
// itself, every signal is queued to the GUI thread, where the window renders
// the previews one after the other and stays responsive in between.
#ifndef TAVBATCHPREVIEWSTHREAD_H
#define TAVBATCHPREVIEWSTHREAD_H

#include <QThread>

#include <atomic>

class TavBatchPreviewsThread : public QThread {
    Q_OBJECT
public:
    explicit TavBatchPreviewsThread(unsigned count) : m_uiCount(count) {}

    unsigned m_uiCount;
    std::atomic<bool> m_bCancel{false};

signals:
    void calculatePreview(quint32 index);

protected:
    void run() override
    {
        for (unsigned i = 0; i < m_uiCount && !m_bCancel.load(); ++i)
            emit calculatePreview(i);
    }
};

#endif
