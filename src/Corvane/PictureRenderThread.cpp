#include "Corvane/PictureRenderThread.h"

#include "Corvane/VeltGUI/DrawMain.h"
#include "Platform/Windowing/MessageLoop.h"

#include <algorithm>

namespace {

constexpr platform::Milliseconds kPollPeriod{1};
constexpr platform::Milliseconds kPauseAfterPicture{100};

} // namespace

void CPictureRenderThread::SetPicture(std::span<const std::uint8_t, TESMAR_ALBUM_ART_PIXELS> pixels,
                                      platform::Tick tick, int mode) {
    const std::lock_guard lock{m_mutex};
    m_pending = Request{{}, tick, mode};
    std::ranges::copy(pixels, m_pending->pixels.begin());
}

int CPictureRenderThread::Run() {
    while (!IsStopRequested()) {
        if (m_target && PaintPendingPicture())
            platform::Sleep(kPauseAfterPicture);
        platform::Sleep(kPollPeriod);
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
