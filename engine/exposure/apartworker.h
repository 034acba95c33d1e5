#pragma once
// Work handed to a thread of its own so that the caller goes on at once:
// the last close of a memory file (which frees its pages), the wait for an
// ended process. Items are worked in the order they came. One worker per
// kind of work lives as long as the process and is never destroyed (it may
// still work when the statics go); a fork of the process, which has none of
// its threads, and a process whose thread could not be started do the work
// where it is handed over.
#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

template <typename T, void (*Work)(T)>
class CApartWorker {
public:
    static void Hand(T item) { Instance().Take(item); }

private:
    static CApartWorker &Instance()
    {
        static auto *worker = new CApartWorker;
        return *worker;
    }
    CApartWorker()
    {
        try {
            std::thread([this] { Run(); }).detach();
            m_bRunning = true;
        } catch (...) {
            m_bRunning = false;
        }
    }
    void Take(T item)
    {
        if (::getpid() == m_Owner) {
            std::lock_guard<std::mutex> lock(m_Mutex);
            if (m_bRunning) {
                m_Items.push_back(item);
                m_Wake.notify_one();
                return;
            }
        }
        Work(item);
    }
    void Run()
    {
        std::unique_lock<std::mutex> lock(m_Mutex);
        for (;;) {
            m_Wake.wait(lock, [this] { return !m_Items.empty(); });
            const T item = m_Items.front();
            m_Items.pop_front();
            lock.unlock();
            Work(item);
            lock.lock();
        }
    }
    const pid_t m_Owner = ::getpid();
    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::deque<T> m_Items;
    bool m_bRunning = false;
};
