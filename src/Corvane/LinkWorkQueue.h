#pragma once

#include "Platform/Core/Clock.h"

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

/// Carries work from the link thread to the UI thread, which runs each piece whole and in order.
class CLinkWorkQueue {
public:
    using Work = std::function<void()>;

    /// What a piece of work brings: which worker it is for and, where the worker keeps several, which item
    /// (a text page). A later piece of one kind holds all that the UI thread needs from an earlier one,
    /// unless it is an event: a key press is an action of its own, not a newer state.
    struct Kind {
        const void* worker = nullptr;
        int item = 0;
        bool event = false;
        bool operator==(const Kind&) const = default;
    };

    /// Up to this many pieces wait exactly as they came. Beyond it only the latest piece of each kind
    /// waits, behind them: the screen skips what came between but ends in the module's latest state, and
    /// a babbling module cannot claim more memory than that while the queue is paused.
    static constexpr std::size_t kCapacity = 1024;
    /// Events wait whole until this many pieces wait; beyond it they too give way to the latest of their
    /// kind, so that a module that babbles key presses still cannot claim unbounded memory.
    static constexpr std::size_t kEventCapacity = 4 * kCapacity;

    /// For any thread. It never waits for the UI thread, which may be joining the caller.
    void Post(Kind kind, Work work);

    /// Holds the work back while painting and touch go on.
    void Pause() { m_paused = true; }
    void Resume();

    /// For the UI thread: runs the waiting work now, in order, until none waits, a piece pauses the queue or
    /// the deadline has passed.
    void RunWaiting(platform::Tick deadline);
    /// For the UI thread: forgets the waiting work and ends a pause. Says how many pieces it forgot.
    std::size_t Drop();

private:
    struct Piece {
        Kind kind;
        Work work;
    };

    void WakeUiThread();
    void RunNext();
    /// Runs the first piece unless the queue is paused or empty. `more` says whether others waited behind it.
    bool RunFirst(bool& more);

    std::mutex m_mutex; ///< guards m_waiting and m_coalescing
    std::deque<Piece> m_waiting;
    bool m_coalescing = false; ///< has been told in the trace
    bool m_paused = false;
    /// Lets a wake-up that outlives the queue find that out.
    std::shared_ptr<CLinkWorkQueue*> m_self = std::make_shared<CLinkWorkQueue*>(this);
};
