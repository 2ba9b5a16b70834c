#pragma once

#include "CECommonFiles/Thread/WorkerThread.h"
#include "Platform/Core/Clock.h"
#include "Tesmar/Include/TesmarRecords.h"

#include <array>
#include <atomic>
#include <mutex>
#include <optional>
#include <span>

class CDrawMain;

/// Paints album art into the drawing object's buffer, off the UI thread and ten times a second at most.
class CPictureRenderThread : public CWorkerThread {
public:
    ~CPictureRenderThread() override { Stop(); }

    /// Before the thread starts.
    void SetTarget(CDrawMain* draw) { m_target = draw; }

    /// Copies the picture. It takes the place of one that is still waiting.
    void SetPicture(std::span<const std::uint8_t, TESMAR_ALBUM_ART_PIXELS> pixels, platform::Tick tick,
                    int mode);

    /// The base's stop, which also wakes the thread from its wait for a picture.
    bool Stop();

private:
    struct Request {
        std::array<std::uint8_t, TESMAR_ALBUM_ART_PIXELS> pixels;
        platform::Tick tick;
        int sourceMode;
    };

    int Run() override;
    bool PaintPendingPicture();

    CDrawMain* m_target = nullptr;
    std::mutex m_mutex; ///< guards m_pending
    std::optional<Request> m_pending;
    /// Set by a new picture and by Stop; the thread sleeps on it, so an idle worker costs nothing.
    platform::Event m_wake;
    std::atomic<bool> m_stopping = false;
};
