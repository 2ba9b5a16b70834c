#pragma once

#include "Platform/Windowing/Window.h"

#include <span>

namespace platform {

inline constexpr int IDCANCEL = 2;

enum class ControlKind { Label, GroupBox, PushButton, ProgressBar };

/// Templates measure in dialog units of two pixels.
struct ControlTemplate {
    ControlKind kind = ControlKind::Label;
    int id = 0; ///< 0 for a control that the code never names
    Rect bounds;
    std::u16string_view text;
};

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
};

/// A modal notice with one button.
void ShowMessageBox(std::u16string_view text);

} // namespace platform
