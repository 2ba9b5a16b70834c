#pragma once

#include "Platform/Core/Clock.h"
#include "Platform/Graphics/DrawContext.h"
#include "Platform/Windowing/Messages.h"

namespace platform {

inline constexpr Rect kScreen{0, 0, 800, 480};

using TimerId = unsigned;

/// All that a painter needs of its window.
class Invalidatable {
public:
    /// Has an area, in client coordinates, painted again. Nothing is erased or drawn now.
    virtual void InvalidateRect(const Rect& area) = 0;

protected:
    ~Invalidatable() = default;
};

/// A borderless window, placed in screen coordinates, that never takes the focus.
/// Only Post may be called from another thread than the UI thread.
class Window : public Invalidatable {
public:
    Window();
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The window starts hidden.
    bool Create(const Rect& frame);
    /// Calls OnDestroy, then drops the window's timers and queued messages. A modal dialog above it is
    /// ended as well.
    void Destroy();
    bool IsOpen() const;

    /// With a title, the window can be found by other programs, and gets broadcasts.
    void SetTitle(std::u16string_view title);
    void SetIcon(const Bitmap& icon);
    /// Keeps the window above those of other programs.
    void MakeTopMost();

    void Move(const Rect& frame);
    void Show();
    void Hide();
    void BringToFront();
    Rect Frame() const { return m_frame; }
    Rect ClientRect() const;

    void InvalidateRect(const Rect& area) override;
    /// Paints the invalid region now.
    void Update();

    /// Starts, or starts again, a periodic timer. Returns its id, or 0 when the window is not open.
    TimerId SetTimer(TimerId id, Milliseconds period);
    void KillTimer(TimerId id);

    void Post(const Message& message);

protected:
    /// Sees each posted message first, and no sent one. True swallows it.
    virtual bool PreTranslateMessage(const Message& message);
    /// A posted or sent message. WM_CLOSE destroys the window unless this is overridden.
    virtual std::int32_t OnMessage(const Message& message);

    /// Runs before OnPaint. False when nothing was erased.
    virtual bool OnEraseBkgnd(DrawContext& dc);
    /// Of what is drawn on `dc`, the screen takes over the invalid region only.
    virtual void OnPaint(DrawContext& dc);

    virtual void OnTimer(TimerId id);
    virtual void OnLButtonDown(Point point);
    virtual void OnLButtonUp(Point point);
    virtual void OnDestroy();

private:
    friend class Dialog;
    friend class MessageLoop;

    enum class Visibility { NotYetShown, Shown, Hidden };

    bool NeedsPaint() const { return m_visibility == Visibility::Shown && !m_invalid.empty(); }

    std::atomic<WindowId> m_id = kNoWindow;
    Rect m_frame;
    Visibility m_visibility = Visibility::NotYetShown;
    bool m_topMost = false;
    bool m_destroying = false;
    std::vector<Rect> m_invalid;
    Surface m_pixels;
};

} // namespace platform
