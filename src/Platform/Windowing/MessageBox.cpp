#include "Platform/Windowing/Dialog.h"

namespace platform {

void ShowMessageBox(std::u16string_view text) {
    const ControlTemplate controls[] = {
        {ControlKind::GroupBox, 0, {7, 7, 246, 62}, u""},
        {ControlKind::Label, kMessageBoxTextId, {15, 15, 230, 48}, text},
        {ControlKind::PushButton, IDCANCEL, {90, 76, 80, 28}, u"확인"},
    };
    Dialog box{{.size = {260, 111}, .fontFace = u"굴림", .fontPoints = 12, .controls = controls}};
    box.DoModal();
}

} // namespace platform
