#pragma once

#include <functional>

namespace platform {

class Backend;

/// The UI thread's loop. One exists at a time, and every window belongs to it.
///
/// A pass serves posted work and messages in order, then touches, then due timers; windows are painted
/// once nothing else is waiting.
class MessageLoop {
public:
    explicit MessageLoop(Backend& backend);
    ~MessageLoop();
    MessageLoop(const MessageLoop&) = delete;
    MessageLoop& operator=(const MessageLoop&) = delete;

    static MessageLoop& Current();

    /// Queues work for the UI thread. Any thread may call it, and it never waits for the UI thread.
    void Post(std::function<void()> work);

    /// Serves the windows until `done` holds. A handler may call it again, for a modal dialog.
    void RunUntil(const std::function<bool()>& done);

    /// Serves whatever is due, painting included, without waiting for more.
    void RunPending();
};

} // namespace platform
