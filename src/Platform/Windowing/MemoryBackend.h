#pragma once

#include "Platform/Windowing/Backend.h"
#include "Platform/Windowing/HungWindows.h"

#include <deque>
#include <list>
#include <map>
#include <set>

namespace platform {

class Dialog;

/// A window system in memory, for tests and the gallery. Any thread may call it. It waits on an Event,
/// so a UI thread that is a platform::Thread is parked under the manual clock.
class MemoryBackend final : public Backend {
public:
    /// A message that a foreign window got.
    struct Received {
        Message message;
        bool sent = false; ///< not posted

        bool operator==(const Received&) const = default;
    };

    // The driver's finger, in screen coordinates. It is lifted from the window it came down on.
    void TouchDown(Point point);
    void TouchUp(Point point);
    void Tap(Point point);

    // Other programs
    /// A hidden, empty window that records its messages and answers 0. DestroyWindow takes it away.
    WindowId AddForeignWindow(std::u16string_view title, int processId);
    /// How the window answers what it is sent from now on; with no answer it hangs. One that answers again
    /// answers, late, what it was sent meanwhile.
    void SetAnswer(WindowId foreign, std::optional<std::int32_t> answer);
    /// The next send that the window gets, it answers only once it has sent `message` to `to` and had
    /// the answer, as a program does that asks something back first.
    void AskBeforeNextAnswer(WindowId foreign, WindowId to, const Message& message);
    /// What the window got since the last call.
    std::vector<Received> TakeReceived(WindowId foreign);
    void InjectPost(WindowId window, const Message& message);
    /// Does not wait. Returns the serial to give to AnswerTo.
    std::uint32_t InjectSend(WindowId window, const Message& message);
    std::optional<std::int32_t> AnswerTo(std::uint32_t serial) const;
    /// As SIGTERM does.
    void InjectQuit();
    /// As when the display goes away; what the program sends after it is still recorded.
    void InjectLoss();

    // What is on the screen
    /// kNoWindow when there is none.
    WindowId FindWindow(std::u16string_view title) const;
    Rect Frame(WindowId window) const;
    bool IsVisible(WindowId window) const;
    /// How often the window went from hidden to visible.
    int TimesShown(WindowId window) const;
    /// The visible windows on a black 800x480 ground.
    Surface Screen() const;
    /// Our foremost visible window, when it is a dialog. For the UI thread, or while that is parked.
    Dialog* FrontDialog() const;

    WindowId CreateWindow(const Rect& frame) override;
    void DestroyWindow(WindowId window) override;
    void SetTitle(WindowId window, std::u16string_view title) override;
    void SetIcon(WindowId, const Bitmap&) override {}
    void Move(WindowId window, const Rect& frame) override;
    void SetVisible(WindowId window, bool visible) override;
    void Raise(std::span<const WindowId> windows) override;
    void Present(WindowId window, const Surface& pixels, const Rect& area) override;
    std::vector<WindowId> ListWindows() override;
    std::optional<std::u16string> Title(WindowId window) override;
    std::optional<int> ProcessId(WindowId window) override;
    void Post(WindowId window, const Message& message) override;
    std::optional<std::int32_t> Send(WindowId window, const Message& message,
                                     const ServeSent& serve) override;
    void Reply(const BackendEvent& sent, std::int32_t result) override;
    std::optional<BackendEvent> NextEvent() override;
    void Wait(std::optional<Milliseconds> timeout) override;
    void Wake() override { m_wake.Set(); }

private:
    struct Record {
        WindowId id = kNoWindow;
        Rect frame{};
        Surface pixels{};
        std::optional<std::u16string> title{};
        int processId = 0;
        bool visible = false;
        int timesShown = 0;
        bool foreign = false;
        std::vector<Received> received{};
        std::optional<std::int32_t> answer = 0;
        std::vector<std::uint32_t> unanswered{};                ///< the serials of the sends that it holds
        std::optional<std::pair<WindowId, Message>> askFirst{}; ///< whom it asks, and what
    };
    /// A send of ours that waits for a foreign window's question to be answered.
    struct Asking {
        WindowId foreign;
        std::uint32_t serial;
    };

    /// Under the lock, gives the window's record to `use`. Without such a window the result is empty.
    template <typename Self, typename Use>
    static auto With(Self& self, WindowId window, Use use);

    const Record* WindowAt(Point point) const;
    void Touch(BackendEvent::Kind kind, Point point);
    void Queue(const BackendEvent& event);
    /// False when the window is gone.
    bool Deliver(WindowId window, const Message& message, std::uint32_t serial);
    /// Answers the send as the window answers it now.
    void Answer(Record& record, std::uint32_t serial);
    std::optional<std::int32_t> AwaitAnswer(std::uint32_t serial, const ServeSent& serve);
    std::optional<std::int32_t> TakeAnswer(std::uint32_t serial);
    std::optional<BackendEvent> TakeSent();

    mutable std::mutex m_mutex;
    std::list<Record> m_windows; ///< from back to front
    std::deque<BackendEvent> m_events;
    std::map<std::uint32_t, std::int32_t> m_answers;
    WindowId m_lastWindow = kNoWindow;
    WindowId m_touched = kNoWindow;
    std::uint32_t m_lastSerial = 0;
    Event m_wake;

    // Sends to other programs' windows
    std::set<std::uint32_t> m_awaited;                   ///< the serials of our sends under way
    std::map<std::uint32_t, std::int32_t> m_sentAnswers; ///< by serial, until they are taken
    std::vector<std::uint32_t> m_answeredLate;           ///< serials, for m_hung to hear of
    std::map<std::uint32_t, Asking> m_asking;            ///< by the serial of the foreign window's send
    Event m_answerCame;
    HungWindows m_hung; ///< for the UI thread
};

} // namespace platform
