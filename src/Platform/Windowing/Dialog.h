#pragma once

#include "Platform/Windowing/Control.h"
#include "Platform/Windowing/Window.h"

#include <span>

namespace platform {

inline constexpr int IDCANCEL = 2;

struct DialogTemplate {
    int id = 0;
    Size size;
    std::u16string_view fontFace;
    int fontPoints = 0;
    std::span<const ControlTemplate> controls;
};

/// A window built from a template and centred on the screen.
class Dialog : public Window {
public:
    explicit Dialog(const DialogTemplate& dialogTemplate);

    /// Creates and shows the dialog and calls OnInitDialog, which may hide it before anything is seen.
    bool Open();

    /// Opens the dialog and serves the message loop until it is destroyed. Meanwhile it stays above the
    /// program's other windows and takes all touches; their timers and messages go on.
    void DoModal();

    /// In screen coordinates.
    Rect GetItemFrame(int id) const;
    void SetItemText(int id, std::u16string_view text);
    std::u16string GetItemText(int id) const;
    void EnableItem(int id, bool enabled);
    bool IsItemEnabled(int id) const;
    void SetProgressRange(int id, int lowest, int highest);
    void SetProgressPosition(int id, int position);
    int GetProgressPosition(int id) const;

protected:
    /// Calls DoDataExchange.
    virtual bool OnInitDialog();
    /// Copies the derived dialog's values into its controls.
    virtual void DoDataExchange();
    /// A push button was released. IDCANCEL destroys the dialog unless this is overridden.
    virtual void OnCommand(int id);

    void OnPaint(DrawContext& dc) override;
    void OnLButtonDown(Point point) override;
    void OnLButtonUp(Point point) override;

private:
    std::size_t IndexOf(int id) const;
    const Control& Item(int id) const { return m_controls[IndexOf(id)]; }
    /// The control, which will be painted again.
    Control& ChangeItem(int id);

    Size m_size;
    Font m_font;
    std::vector<Control> m_controls;
};

inline constexpr int kMessageBoxTextId = 0xFFFF;

/// A modal notice with one button, IDCANCEL.
void ShowMessageBox(std::u16string_view text);

} // namespace platform
