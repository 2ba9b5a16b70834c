#include "Platform/Windowing/MessageLoop.h"

#include "Platform/Core/Debug.h"

namespace platform {
namespace {

constexpr int kItemsPerPass = 64;
constexpr Milliseconds kPostedWorkPerPass{10};
constexpr Milliseconds kLongestPaintDelay{40};
/// Two programs that each answer a send with one of their own would otherwise go down without end.
constexpr int kMostServingWaits = 4;

std::atomic<MessageLoop*> g_current = nullptr;

/// Right across the wrap of the tick, and negative when `to` comes first.
Milliseconds Between(Tick from, Tick to) {
    return Milliseconds{static_cast<std::int32_t>(to - from)};
}

} // namespace

MessageLoop::MessageLoop(Backend& backend) : m_backend(backend), m_lastPaint(TickCount()) {
    DEBUGCHK(g_current.exchange(this) == nullptr);
}

MessageLoop::~MessageLoop() {
    Quit();
    g_current = nullptr;
}

MessageLoop& MessageLoop::Current() {
    MessageLoop* loop = g_current;
    DEBUGCHK(loop != nullptr);
    return *loop;
}

void MessageLoop::Post(std::function<void()> work) {
    // The lock covers the waking too: the work may well be the end of this loop.
    const std::lock_guard lock{m_postedMutex};
    m_posted.push_back({std::move(work)});
    if (m_posted.size() == 1)
        m_backend.Wake();
}

void MessageLoop::RunUntil(const std::function<bool()>& done) {
    const Condition ended = [&] { return m_quitting || done(); };
    while (!ended())
        if (!RunPass(ended) && !ended())
            m_backend.Wait(TimeToNextTimer());
}

void MessageLoop::RunPending() {
    const Condition ended = [this] { return m_quitting; };
    while (RunPass(ended) && !ended()) {
    }
}

void MessageLoop::DropTouches() {
    // Bounded, since another program's flood may never let the window system fall silent.
    constexpr int kMostPasses = 2 * ForeignBound::kBound / kItemsPerPass;
    for (int pass = 0; pass < kMostPasses && CollectEvents(); ++pass) {
    }
    std::erase_if(m_input, [](const BackendEvent& event) { return event.kind != BackendEvent::Kind::Sent; });
}

Window* MessageLoop::FindWindow(WindowId id) const {
    const auto found = std::ranges::find_if(m_windows, [id](const Window* open) { return open->m_id == id; });
    return found == m_windows.end() ? nullptr : *found;
}

// Any handler may run this loop again or destroy any window. So each step takes one item off its queue
// before it calls out, and holds no iterator or window across the call.
bool MessageLoop::RunPass(const Condition& done) {
    CollectEvents();
    ServeSends(done);
    ServePostedWork(done);
    ServeInput(done);
    ServeTimers(done);

    const bool busy = CollectEvents() || HasPostedWork() || !m_input.empty();
    if (!busy || Between(m_lastPaint, TickCount()) >= kLongestPaintDelay)
        PaintWindows();
    return busy || HasPostedWork() || std::ranges::any_of(m_windows, &Window::NeedsPaint);
}

bool MessageLoop::CollectEvents() {
    using Kind = BackendEvent::Kind;
    for (int count = 0; count < kItemsPerPass; ++count) {
        const std::optional<BackendEvent> event = m_backend.NextEvent();
        if (!event)
            return false;
        switch (event->kind) {
        case Kind::Exposed:
            if (Window* window = FindWindow(event->window))
                window->InvalidateRect(event->area);
            break;
        case Kind::Covered: RestoreTopMost(); break;
        case Kind::Posted:
        case Kind::Sent: Receive(*event); break;
        case Kind::TouchDown:
        case Kind::TouchUp: m_input.push_back(*event); break;
        case Kind::Quit: Quit(); break;
        case Kind::Lost:
            m_lost = m_lost || !m_quitting;
            Quit();
            break;
        }
    }
    return true;
}

void MessageLoop::ServePostedWork(const Condition& done) {
    const Tick start = TickCount();
    for (int count = 0; count < kItemsPerPass && !done(); ++count) {
        std::unique_lock lock{m_postedMutex};
        if (m_posted.empty())
            return;
        const Posted posted = std::move(m_posted.front());
        m_posted.pop_front();
        lock.unlock();

        if (posted.work) {
            posted.work();
        } else {
            m_foreign.Served({BackendEvent::Kind::Posted, posted.window, {}, posted.message});
            Deliver(posted.window, posted.message);
        }
        if (Between(start, TickCount()) >= kPostedWorkPerPass)
            return;
    }
}

// A sender waits for its answer, so what is sent goes before what is posted, whenever it came.
void MessageLoop::ServeSends(const Condition& done) {
    const auto isSent = [](const BackendEvent& event) { return event.kind == BackendEvent::Kind::Sent; };
    for (auto sent = std::ranges::find_if(m_input, isSent); sent != m_input.end() && !done();
         sent = std::ranges::find_if(m_input, isSent)) {
        const BackendEvent event = *sent;
        m_input.erase(sent);
        m_foreign.Served(event);
        Answer(event);
    }
}

void MessageLoop::ServeInput(const Condition& done) {
    while (!m_input.empty() && !done()) {
        const BackendEvent event = m_input.front();
        m_input.pop_front();
        if (event.kind != BackendEvent::Kind::Sent) {
            Touch(event);
            continue;
        }
        m_foreign.Served(event);
        Answer(event);
    }
}

void MessageLoop::ServeTimers(const Condition& done) {
    const Tick now = TickCount();
    const auto timeLeft = [now](const Timer& timer) { return Between(now, timer.due); };
    while (!m_timers.empty() && !done()) {
        Timer& timer = *std::ranges::min_element(m_timers, {}, timeLeft);
        const Milliseconds late = -timeLeft(timer);
        if (late < Milliseconds::zero())
            return;
        // The timer keeps its beat, but the beats it has missed are not made up for.
        timer.due = now + static_cast<Tick>((timer.period - late % timer.period).count());
        timer.window->OnTimer(timer.id);
    }
}

void MessageLoop::PaintWindows() {
    for (std::size_t index = 0; index < m_windows.size(); ++index)
        m_windows[index]->Update();
    m_lastPaint = TickCount();
}

bool MessageLoop::HasPostedWork() {
    const std::lock_guard lock{m_postedMutex};
    return !m_posted.empty();
}

std::optional<Milliseconds> MessageLoop::TimeToNextTimer() const {
    if (m_timers.empty())
        return std::nullopt;
    const Tick now = TickCount();
    Milliseconds shortest = Milliseconds::max();
    for (const Timer& timer : m_timers)
        shortest = std::min(shortest, Between(now, timer.due));
    return std::max(shortest, Milliseconds::zero());
}

void MessageLoop::PostMessage(WindowId id, const Message& message) {
    Post([this, id, message] { Deliver(id, message); });
}

void MessageLoop::Receive(const BackendEvent& event) {
    if (!m_foreign.Admit(event)) {
        if (event.kind == BackendEvent::Kind::Sent)
            m_backend.Reply(event, 0);
    } else if (event.kind == BackendEvent::Kind::Sent) {
        m_input.push_back(event);
    } else {
        const std::lock_guard lock{m_postedMutex};
        m_posted.push_back({{}, event.window, event.message});
    }
}

void MessageLoop::Deliver(WindowId id, const Message& message) {
    if (Window* window = FindWindow(id); window && !window->PreTranslateMessage(message))
        SendMessage(id, message);
}

std::optional<std::int32_t> MessageLoop::SendMessage(WindowId id, const Message& message) const {
    Window* window = FindWindow(id);
    return window ? std::optional{window->OnMessage(message)} : std::nullopt;
}

// A program may send to us before it answers, and then waits for us as we wait for it. So, as long as
// a send of ours waits, what is sent to our windows is served as the loop serves it, those that already
// wait in the queue first: their senders may answer nothing until they have their answer. The deepest
// wait, beyond the bound, only waits; what comes meanwhile is served by the loop later.
std::optional<std::int32_t> MessageLoop::SendAway(WindowId id, const Message& message) {
    if (m_servingWaits >= kMostServingWaits)
        return m_backend.Send(id, message, {});
    ++m_servingWaits;
    const ServeSent answer = [this](const BackendEvent& sent) { Answer(sent); };
    m_foreign.TakeSent(m_input, answer);
    const std::optional<std::int32_t> result = m_backend.Send(id, message, answer);
    --m_servingWaits;
    return result;
}

void MessageLoop::Answer(const BackendEvent& sent) const {
    if (const auto result = SendMessage(sent.window, sent.message))
        m_backend.Reply(sent, *result);
}

void MessageLoop::Touch(const BackendEvent& touch) const {
    Window* window = FindWindow(touch.window);
    const Window* modal = FrontModal();
    if (!window || (modal && modal != window))
        return;
    if (touch.kind == BackendEvent::Kind::TouchDown)
        window->OnLButtonDown(touch.area.TopLeft());
    else
        window->OnLButtonUp(touch.area.TopLeft());
}

Window* MessageLoop::FrontModal() const {
    const auto found = std::find_if(m_modalCalls.rbegin(), m_modalCalls.rend(), std::mem_fn(&Window::IsOpen));
    return found == m_modalCalls.rend() ? nullptr : *found;
}

std::vector<WindowId> MessageLoop::ModalsAbove(const Window& window) const {
    std::vector<WindowId> modals;
    for (auto other = m_windows.rbegin(); other != m_windows.rend() && *other != &window; ++other)
        if (std::ranges::count(m_modalCalls, *other) != 0)
            modals.push_back((*other)->m_id);
    return modals;
}

void MessageLoop::RestoreTopMost() {
    // The oldest is enough: it takes the dialogs above it along.
    const auto found = std::ranges::find_if(m_windows, [](const Window* window) {
        return window->m_topMost && window->m_visibility == Window::Visibility::Shown;
    });
    if (found != m_windows.end())
        (*found)->BringToFront();
}

void MessageLoop::Quit() {
    m_quitting = true;
    for (std::size_t index = m_windows.size(); index-- > 0;)
        if (index < m_windows.size())
            m_windows[index]->Destroy();
}

} // namespace platform
