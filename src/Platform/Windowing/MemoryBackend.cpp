#include "Platform/Windowing/MemoryBackend.h"

#include "Platform/Core/Process.h"
#include "Platform/Windowing/Dialog.h"
#include "Platform/Windowing/MessageLoop.h"

#include <utility>

namespace platform {

using Kind = BackendEvent::Kind;

template <typename Self, typename Use>
auto MemoryBackend::With(Self& self, WindowId window, Use use) {
    const std::lock_guard lock{self.m_mutex};
    const auto found = std::ranges::find(self.m_windows, window, &Record::id);
    using Result = decltype(use(*found));
    return found == self.m_windows.end() ? Result() : use(*found);
}

void MemoryBackend::TouchDown(Point point) {
    Touch(Kind::TouchDown, point);
}

void MemoryBackend::TouchUp(Point point) {
    Touch(Kind::TouchUp, point);
}

void MemoryBackend::Tap(Point point) {
    TouchDown(point);
    TouchUp(point);
}

WindowId MemoryBackend::AddForeignWindow(std::u16string_view title, int processId) {
    const std::lock_guard lock{m_mutex};
    m_windows.push_back(
        {.id = ++m_lastWindow, .title = std::u16string{title}, .processId = processId, .foreign = true});
    return m_lastWindow;
}

void MemoryBackend::SetAnswer(WindowId foreign, std::optional<std::int32_t> answer) {
    With(*this, foreign, [&](Record& record) {
        record.answer = answer;
        if (answer)
            for (const std::uint32_t serial : std::exchange(record.unanswered, {}))
                Answer(record, serial);
    });
}

void MemoryBackend::AskBeforeNextAnswer(WindowId foreign, WindowId to, const Message& message) {
    With(*this, foreign, [&](Record& record) { record.askFirst = {to, message}; });
}

std::vector<MemoryBackend::Received> MemoryBackend::TakeReceived(WindowId foreign) {
    return With(*this, foreign, [](Record& record) { return std::exchange(record.received, {}); });
}

void MemoryBackend::InjectPost(WindowId window, const Message& message) {
    const std::lock_guard lock{m_mutex};
    Queue({.kind = Kind::Posted, .window = window, .message = message});
}

std::uint32_t MemoryBackend::InjectSend(WindowId window, const Message& message) {
    const std::lock_guard lock{m_mutex};
    Queue({.kind = Kind::Sent, .window = window, .message = message, .serial = ++m_lastSerial});
    return m_lastSerial;
}

std::optional<std::int32_t> MemoryBackend::AnswerTo(std::uint32_t serial) const {
    const std::lock_guard lock{m_mutex};
    const auto found = m_answers.find(serial);
    return found == m_answers.end() ? std::nullopt : std::optional{found->second};
}

void MemoryBackend::InjectQuit() {
    const std::lock_guard lock{m_mutex};
    Queue({Kind::Quit});
}

void MemoryBackend::InjectLoss() {
    const std::lock_guard lock{m_mutex};
    Queue({Kind::Lost});
}

WindowId MemoryBackend::FindWindow(std::u16string_view title) const {
    const std::lock_guard lock{m_mutex};
    const auto found =
        std::ranges::find_if(m_windows, [&](const Record& record) { return record.title == title; });
    return found == m_windows.end() ? kNoWindow : found->id;
}

Rect MemoryBackend::Frame(WindowId window) const {
    return With(*this, window, [](const Record& record) { return record.frame; });
}

bool MemoryBackend::IsVisible(WindowId window) const {
    return With(*this, window, [](const Record& record) { return record.visible; });
}

int MemoryBackend::TimesShown(WindowId window) const {
    return With(*this, window, [](const Record& record) { return record.timesShown; });
}

Surface MemoryBackend::Screen() const {
    Surface screen{kScreen.GetSize()};
    DrawContext dc{screen};
    const std::lock_guard lock{m_mutex};
    for (const Record& record : m_windows)
        if (record.visible)
            dc.Copy(record.frame, record.pixels.AsBitmap(), {});
    return screen;
}

Dialog* MemoryBackend::FrontDialog() const {
    const std::lock_guard lock{m_mutex};
    for (auto record = m_windows.rbegin(); record != m_windows.rend(); ++record)
        if (record->visible && !record->foreign)
            return dynamic_cast<Dialog*>(MessageLoop::Current().FindWindow(record->id));
    return nullptr;
}

WindowId MemoryBackend::CreateWindow(const Rect& frame) {
    const std::lock_guard lock{m_mutex};
    m_windows.push_back({.id = ++m_lastWindow,
                         .frame = frame,
                         .pixels = Surface{frame.GetSize()},
                         .processId = CurrentProcessId()});
    return m_lastWindow;
}

void MemoryBackend::DestroyWindow(WindowId window) {
    const std::lock_guard lock{m_mutex};
    m_windows.remove_if([&](const Record& record) { return record.id == window; });
}

void MemoryBackend::SetTitle(WindowId window, std::u16string_view title) {
    With(*this, window, [&](Record& record) { record.title = title; });
}

void MemoryBackend::Move(WindowId window, const Rect& frame) {
    With(*this, window, [&](Record& record) {
        if (std::exchange(record.frame, frame).GetSize() != frame.GetSize())
            record.pixels = Surface{frame.GetSize()};
    });
}

void MemoryBackend::SetVisible(WindowId window, bool visible) {
    With(*this, window, [&](Record& record) {
        if (!std::exchange(record.visible, visible) && visible)
            ++record.timesShown;
    });
}

void MemoryBackend::Raise(std::span<const WindowId> windows) {
    const std::lock_guard lock{m_mutex};
    for (auto id = windows.rbegin(); id != windows.rend(); ++id)
        if (const auto found = std::ranges::find(m_windows, *id, &Record::id); found != m_windows.end())
            m_windows.splice(m_windows.end(), m_windows, found);
}

void MemoryBackend::Present(WindowId window, const Surface& pixels, const Rect& area) {
    With(*this, window,
         [&](Record& record) { DrawContext{record.pixels}.Copy(area, pixels.AsBitmap(), area.TopLeft()); });
}

std::vector<WindowId> MemoryBackend::ListWindows() {
    const std::lock_guard lock{m_mutex};
    std::vector<WindowId> titled;
    for (const Record& record : m_windows)
        if (record.title)
            titled.push_back(record.id);
    return titled;
}

std::optional<std::u16string> MemoryBackend::Title(WindowId window) {
    return With(*this, window, [](const Record& record) { return record.title; });
}

std::optional<int> MemoryBackend::ProcessId(WindowId window) {
    return With(*this, window, [](const Record& record) { return std::optional{record.processId}; });
}

void MemoryBackend::Post(WindowId window, const Message& message) {
    With(*this, window, [&](Record& record) {
        if (record.foreign)
            record.received.push_back({message, false});
        else
            Queue({.kind = Kind::Posted, .window = window, .message = message});
    });
}

std::optional<std::int32_t> MemoryBackend::Send(WindowId window, const Message& message,
                                                const ServeSent& serve) {
    const std::uint32_t serial = [this] {
        const std::lock_guard lock{m_mutex};
        m_awaited.insert(++m_lastSerial);
        return m_lastSerial;
    }();
    const std::optional<std::int32_t> answer = m_hung.Send(
        window, serial, [&] { return Deliver(window, message, serial); },
        [&] { return AwaitAnswer(serial, serve); });
    const std::lock_guard lock{m_mutex};
    m_awaited.erase(serial);
    m_sentAnswers.erase(serial); // one that came as the send was handed over to a window that hangs
    return answer;
}

void MemoryBackend::Reply(const BackendEvent& sent, std::int32_t result) {
    const std::lock_guard lock{m_mutex};
    m_answers[sent.serial] = result;
    const auto asking = m_asking.find(sent.serial);
    if (asking == m_asking.end())
        return;
    if (const auto foreign = std::ranges::find(m_windows, asking->second.foreign, &Record::id);
        foreign != m_windows.end())
        Answer(*foreign, asking->second.serial);
    m_asking.erase(asking);
}

std::optional<BackendEvent> MemoryBackend::NextEvent() {
    const std::lock_guard lock{m_mutex};
    if (m_events.empty())
        return std::nullopt;
    const BackendEvent event = m_events.front();
    m_events.pop_front();
    return event;
}

void MemoryBackend::Wait(std::optional<Milliseconds> timeout) {
    m_wake.Wait(timeout);
    m_wake.Reset();
}

const MemoryBackend::Record* MemoryBackend::WindowAt(Point point) const {
    const Record* foremost = nullptr;
    for (const Record& record : m_windows) {
        if (record.visible && record.id == m_touched)
            return &record;
        if (record.visible && record.frame.Contains(point))
            foremost = &record;
    }
    return foremost;
}

void MemoryBackend::Touch(Kind kind, Point point) {
    const std::lock_guard lock{m_mutex};
    if (kind == Kind::TouchDown)
        m_touched = kNoWindow;
    const Record* record = WindowAt(point);
    m_touched = record && kind == Kind::TouchDown ? record->id : kNoWindow;
    if (record)
        Queue({kind, record->id, Rect::At(point - record->frame.TopLeft(), {})});
}

void MemoryBackend::Queue(const BackendEvent& event) {
    m_events.push_back(event);
    Wake();
    // A send of ours that waits serves it.
    if (event.kind == Kind::Sent)
        m_answerCame.Set();
}

bool MemoryBackend::Deliver(WindowId window, const Message& message, std::uint32_t serial) {
    {
        // As on a wire, the late answers come ahead of the answer to what is sent after them.
        const std::lock_guard lock{m_mutex};
        for (const std::uint32_t late : std::exchange(m_answeredLate, {}))
            m_hung.Answered(late);
    }
    return With(*this, window, [&](Record& record) {
        record.received.push_back({message, true});
        if (const auto question = std::exchange(record.askFirst, std::nullopt)) {
            Queue({.kind = Kind::Sent,
                   .window = question->first,
                   .message = question->second,
                   .replyWindow = record.id,
                   .serial = ++m_lastSerial});
            m_asking[m_lastSerial] = {record.id, serial};
        } else {
            Answer(record, serial);
        }
        return true;
    });
}

void MemoryBackend::Answer(Record& record, std::uint32_t serial) {
    if (!record.answer) {
        record.unanswered.push_back(serial);
        return;
    }
    if (m_awaited.contains(serial))
        m_sentAnswers[serial] = *record.answer;
    m_answeredLate.push_back(serial); // in case the send has given up waiting
    m_answerCame.Set();
}

std::optional<std::int32_t> MemoryBackend::AwaitAnswer(std::uint32_t serial, const ServeSent& serve) {
    const Tick start = TickCount();
    for (;;) {
        m_answerCame.Reset();
        while (const std::optional<BackendEvent> sent = serve ? TakeSent() : std::nullopt)
            serve(*sent);
        if (const auto answer = TakeAnswer(serial))
            return answer;
        const Milliseconds left = kSendTimeout - Milliseconds{TickCount() - start};
        if (left <= Milliseconds::zero() || !m_answerCame.Wait(left))
            return TakeAnswer(serial);
    }
}

std::optional<BackendEvent> MemoryBackend::TakeSent() {
    const std::lock_guard lock{m_mutex};
    const auto found = std::ranges::find(m_events, Kind::Sent, &BackendEvent::kind);
    if (found == m_events.end())
        return std::nullopt;
    const BackendEvent sent = *found;
    m_events.erase(found);
    return sent;
}

std::optional<std::int32_t> MemoryBackend::TakeAnswer(std::uint32_t serial) {
    const std::lock_guard lock{m_mutex};
    const auto found = m_sentAnswers.find(serial);
    if (found == m_sentAnswers.end())
        return std::nullopt;
    const std::int32_t answer = found->second;
    m_sentAnswers.erase(found);
    return answer;
}

} // namespace platform
