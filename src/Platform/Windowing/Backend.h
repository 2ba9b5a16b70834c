#pragma once

#include "Platform/Core/Clock.h"
#include "Platform/Graphics/Surface.h"
#include "Platform/Windowing/Messages.h"

#include <functional>
#include <string>

namespace platform {

/// What the window system has to tell the loop.
struct BackendEvent {
    enum class Kind {
        Exposed,
        Covered, ///< another program's window may have come in front of ours
        TouchDown,
        TouchUp,
        Posted,
        Sent,
        Quit, ///< the program was told to end
        Lost, ///< the window system has gone
    };

    Kind kind;
    WindowId window = kNoWindow;
    Rect area{}; ///< what was exposed, or the point touched, in client coordinates
    Message message{};
    WindowId replyWindow = kNoWindow;
    std::uint32_t serial = 0;
};

/// Handles a message that another program has sent to one of our windows, and answers it.
using ServeSent = std::function<void(const BackendEvent&)>;

/// The window system beneath the message loop. Only Wake may be called from another thread than the UI
/// thread. An operation on a window that is gone does nothing.
class Backend {
public:
    static constexpr Milliseconds kSendTimeout{500};

    virtual ~Backend() = default;

    /// A hidden window in front of all others; kNoWindow on failure.
    virtual WindowId CreateWindow(const Rect& frame) = 0;
    virtual void DestroyWindow(WindowId window) = 0;
    /// With a title, a window takes part in the exchange of messages.
    virtual void SetTitle(WindowId window, std::u16string_view title) = 0;
    virtual void SetIcon(WindowId window, const Bitmap& icon) = 0;
    virtual void Move(WindowId window, const Rect& frame) = 0;
    virtual void SetVisible(WindowId window, bool visible) = 0;
    /// Puts the windows in front of all others, the first foremost.
    virtual void Raise(std::span<const WindowId> windows) = 0;
    /// Takes over an area, which lies within `pixels`, to the same place in the window.
    virtual void Present(WindowId window, const Surface& pixels, const Rect& area) = 0;

    /// The windows of all programs that take part in the exchange of messages, from the bottom to the top.
    virtual std::vector<WindowId> ListWindows() = 0;
    virtual std::optional<std::u16string> Title(WindowId window) = 0;
    virtual std::optional<int> ProcessId(WindowId window) = 0;
    virtual void Post(WindowId window, const Message& message) = 0;
    /// While it waits, the messages sent to our windows, those that came before among them, are given to
    /// `serve` in the order that they came, unless it is empty; whatever else arrives is kept for
    /// NextEvent. A window that has let a send go unanswered is not waited for until it answers again
    /// (see HungWindows).
    virtual std::optional<std::int32_t> Send(WindowId window, const Message& message,
                                             const ServeSent& serve) = 0;
    virtual void Reply(const BackendEvent& sent, std::int32_t result) = 0;

    /// Never waits.
    virtual std::optional<BackendEvent> NextEvent() = 0;
    /// Returns, at the latest, when there is an event, Wake has been called or the time has run out.
    virtual void Wait(std::optional<Milliseconds> timeout) = 0;
    virtual void Wake() = 0;
};

} // namespace platform
