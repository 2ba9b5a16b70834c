#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

/// Carries work from the link thread to the UI thread, which runs each piece whole and in order.
class CLinkWorkQueue {
public:
    using Work = std::function<void()>;

    /// Like the receive buffer of a serial port, a full queue loses what comes next. This bounds the
    /// memory that a babbling module can claim while the queue is paused.
    static constexpr std::size_t kCapacity = 4096;

    /// For any thread. It never waits for the UI thread, which may be joining the caller.
    void Post(Work work);

    /// Holds the work back while painting and touch go on.
    void Pause() { m_paused = true; }
    void Resume();

    /// Drops the waiting work and ends a pause.
    void Clear();

private:
    void WakeUiThread();
    void RunNext();

    std::mutex m_mutex; ///< guards m_waiting
    std::deque<Work> m_waiting;
    bool m_paused = false;
    /// Lets a wake-up that outlives the queue find that out.
    std::shared_ptr<CLinkWorkQueue*> m_self = std::make_shared<CLinkWorkQueue*>(this);
};
