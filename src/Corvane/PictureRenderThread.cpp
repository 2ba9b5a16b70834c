#include "Corvane/PictureRenderThread.h"

#include "Corvane/VeltGUI/DrawMain.h"
#include "Platform/Windowing/MessageLoop.h"

#include <algorithm>

namespace {

constexpr platform::Milliseconds kPauseAfterPicture{100};

} // namespace

void CPictureRenderThread::SetPicture(std::span<const std::uint8_t, TESMAR_ALBUM_ART_PIXELS> pixels,
                                      platform::Tick tick, int mode) {
    {
        const std::lock_guard lock{m_mutex};
        m_pending = Request{{}, tick, mode};
        std::ranges::copy(pixels, m_pending->pixels.begin());
    }
    m_wake.Set();
}

bool CPictureRenderThread::Stop() {
    m_stopping = true;
    m_wake.Set();
    const bool stopped = CWorkerThread::Stop();
    m_stopping = false;
    return stopped;
}

// The wake-up is reset before the picture is looked for, so one that comes meanwhile is never missed.
int CPictureRenderThread::Run() {
    for (;;) {
        m_wake.Reset();
        if (m_stopping || IsStopRequested())
            break;
        if (m_target && PaintPendingPicture()) {
            if (WaitForStop(kPauseAfterPicture))
                break;
        } else {
            m_wake.Wait();
        }
    }
    return 1;
}

bool CPictureRenderThread::PaintPendingPicture() {
    std::unique_lock lock{m_mutex};
    if (!m_pending)
        return false;
    const Request request = *m_pending;
    m_pending.reset();
    lock.unlock();

    m_target->SetAlbumArt(request.pixels, request.tick, request.sourceMode);
    platform::MessageLoop::Current().Post([target = m_target] { target->InvalidateAlbumArt(); });
    return true;
}
