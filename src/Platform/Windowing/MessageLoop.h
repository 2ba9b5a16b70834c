#pragma once

#include "Platform/Windowing/Backend.h"
#include "Platform/Windowing/ForeignBound.h"
#include "Platform/Windowing/Window.h"

#include <deque>
#include <functional>

namespace platform {

/// The UI thread's loop. One exists at a time, and every window belongs to it.
///
/// A pass serves posted work and messages in order, then touches and sent messages, then due timers;
/// windows are painted once nothing else is waiting. A pass takes a bounded share of each, and a paint is
/// put off for a bounded time, so that a flood of one kind starves no other.
class MessageLoop {
public:
    explicit MessageLoop(Backend& backend);
    ~MessageLoop();
    MessageLoop(const MessageLoop&) = delete;
    MessageLoop& operator=(const MessageLoop&) = delete;

    static MessageLoop& Current();

    /// Queues work for the UI thread. Any thread may call it, and it never waits for the UI thread.
    /// Work and messages from within the program are never dropped; only the messages that other
    /// programs post or send are bounded (see ForeignBound).
    void Post(std::function<void()> work);

    /// Serves the windows until `done` holds. A handler may call it again, for a modal dialog.
    /// When the back end says to quit, every window is destroyed, the newest first, and all calls return.
    void RunUntil(const std::function<bool()>& done);

    /// Serves whatever is due, painting included, without waiting for more.
    void RunPending();

    /// Forgets the touches made so far that are still to be served, as a handler does that has kept the
    /// loop waiting behind a screen that was not live. Everything else stays queued.
    void DropTouches();

    /// Our open window with that id, or null.
    Window* FindWindow(WindowId id) const;

    /// Whether the loop quit because the window system had gone, rather than because it was told to.
    bool HasLostTheWindowSystem() const { return m_lost; }

private:
    friend class Dialog;
    friend class TopLevelWindow;
    friend class Window;

    struct Timer {
        Window* window;
        TimerId id;
        Milliseconds period;
        Tick due;
    };

    using Condition = std::function<bool()>;

    /// Work, or a message that another program has posted to one of our windows.
    struct Posted {
        std::function<void()> work;
        WindowId window = kNoWindow;
        Message message{};
    };

    /// True when more is waiting.
    bool RunPass(const Condition& done);
    bool CollectEvents();
    void ServeSends(const Condition& done);
    void ServePostedWork(const Condition& done);
    void ServeInput(const Condition& done);
    void ServeTimers(const Condition& done);
    void PaintWindows();
    bool HasPostedWork();
    std::optional<Milliseconds> TimeToNextTimer() const;

    void PostMessage(WindowId id, const Message& message);
    /// Queues a message from another program, or turns it away: a sent one is then answered with 0.
    void Receive(const BackendEvent& event);
    void Deliver(WindowId id, const Message& message);
    std::optional<std::int32_t> SendMessage(WindowId id, const Message& message) const;
    /// Sends to another program's window, serving meanwhile what is sent to ours.
    std::optional<std::int32_t> SendAway(WindowId id, const Message& message);
    /// Hands a message that another program sent to its window, and gives the answer back.
    void Answer(const BackendEvent& sent) const;
    void Touch(const BackendEvent& touch) const;

    /// The newest open modal dialog, or null.
    Window* FrontModal() const;
    /// The open modal dialogs that were created after a window, the newest first.
    std::vector<WindowId> ModalsAbove(const Window& window) const;
    void RestoreTopMost();
    void Quit();

    Backend& m_backend;
    std::vector<Window*> m_windows;    ///< the open ones, oldest first
    std::vector<Window*> m_modalCalls; ///< those whose DoModal has yet to return
    std::vector<Timer> m_timers;
    std::deque<BackendEvent> m_input;
    Tick m_lastPaint;
    bool m_quitting = false;
    bool m_lost = false;
    int m_servingWaits = 0; ///< sends of ours under way that serve what is sent to us

    std::mutex m_postedMutex;
    std::deque<Posted> m_posted;
    ForeignBound m_foreign; ///< of those in m_posted and m_input; for the UI thread only
};

} // namespace platform
