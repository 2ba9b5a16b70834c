// The message popup, the track information and the two firmware popups.
#include "Screens/Screens.h"

namespace skin {
namespace {

using namespace layout;

/// It fills its rectangle, since it lies on the bare ground in a popup and across the foot of a panel on a
/// setup page. Its corners are so nearly square that the two grounds they blend with look the same there.
void AddSingleButton(Skin& skin, Id id, std::string_view label, Type type = kButtonType) {
    constexpr double kRadius = 2;
    skin.AddFrames(id, kSingleButton, On(kGround), [&](Canvas& canvas, int frame) {
        const State state = frame == popup_button::Lit ? State::Lit : State::Normal;
        canvas.Fill(kSingleButton, state == State::Lit ? kLit : kControl, kRadius);
        canvas.Text(label, kSingleButton, type, InkOn(state));
    });
}

void AddButtonRow(Skin& skin, Id normal, Id lit, std::initializer_list<std::string_view> labels) {
    for (const State state : kNormalAndLit)
        for (const std::string_view label : labels)
            skin.Add(state == State::Lit ? lit : normal, kSingleButton, On(kGround),
                     [&](Canvas& canvas) { DrawButton(canvas, Inset(kSingleButton, 4, 0), label, state); });
}

void AddMessagePopup(Skin& skin) {
    skin.Add(Id::PanelDark, kTallPanel, On(kGround),
             [](Canvas& canvas) { canvas.Box(kTallPanel, kGround, kUnlit, kPanelRadius); });
    AddIcons(skin, Id::PopupIcons, On(kGround), 54, kLit,
             {{popup_icon::Notice, icon::kWarning},
              {popup_icon::Question, icon::kQuestion},
              {popup_icon::Handset, icon::kHandset}});
    AddSingleButton(skin, Id::ButtonOk, "확인");
    AddSingleButton(skin, Id::ButtonClose, "닫기");
    AddSingleButton(skin, Id::ButtonCancel, "취소");
    AddSingleButton(skin, Id::ButtonStop, "중지");
    AddSingleButton(skin, Id::ButtonHandsFree, "핸즈프리 통화전환", {17});
    AddButtonRow(skin, Id::ButtonsYesNo, Id::ButtonsYesNoLit, {"예", "아니오"});
    AddButtonRow(skin, Id::ButtonsAnswerReject, Id::ButtonsAnswerRejectLit, {"통화", "수신거부"});
    AddButtonRow(skin, Id::ButtonsRegister, Id::ButtonsRegisterLit, {"폰 등록", "폰 연결", "취소"});
}

void AddTrackInformation(Skin& skin) {
    skin.Add(Id::InfoTitleBar, kInfoTitleBar, On(kGround), [](Canvas& canvas) {
        canvas.Fill(kInfoTitleBar, kControl, kChipRadius);
        canvas.Draw(icon::kInfo,
                    Columns(kInfoTitleBar, kInfoIcons[0].x - kInfoTitleBar.x, kInfoIcons[0].width), 22, kLit);
        canvas.Text("곡 정보", Columns(kInfoTitleBar, kInfoTexts[0].x - kInfoTitleBar.x, kInfoTexts[0].width),
                    kButtonType, kLit, Align::Left);
    });
    AddIcons(skin, Id::TrackInfoIcons, On(kGround), 21, kActive,
             {{track_info::Album, icon::kDisc},
              {track_info::Artist, icon::kPerson},
              {track_info::Title, icon::kNote}});
}

/// The icon stands at the left; the rest is centred over the buttons' columns.
void DrawFirmwarePopup(Canvas& canvas, const Rect& message, std::string_view text, const Rect& iconBox,
                       Color accent) {
    DrawBackground(canvas);
    canvas.Box(g_rcFwPopup, kSurface, kUnlit, kPanelRadius, 2);
    canvas.Text("펌웨어 업데이트", Rows(g_rcFwPopup, 2, 54), kHeadingType, kInk);
    canvas.Fill(Inset(Rows(g_rcFwPopup, 56, 1), 2, 0), kHairline);
    canvas.Draw(icon::kChip, iconBox, iconBox.width, accent);
    canvas.Text(text, message, {21, false}, kInk);
}

void AddFirmwarePopups(Skin& skin) {
    skin.Add(Id::FwUpdateRequiredPopup, g_rcFwPopup, On(kGround), [](Canvas& canvas) {
        const Rect column = Inset(g_rcFwUpdateNowButton, -90, 0);
        DrawFirmwarePopup(canvas, Rows(column, -84, 66),
                          "모듈의 펌웨어를 업데이트해야\n정상적으로 사용할 수 있습니다.",
                          {166, 216, 104, 104}, kLit);
        DrawButton(canvas, g_rcFwUpdateNowButton, "지금 업데이트", State::Lit, {21});
        canvas.Text("업데이트 중에는 시동을 끄지 마십시오.", Rows(column, 78, 24), {17, false}, kSoftInk);
    });
    skin.Add(Id::FwUpdateOfferPopup, g_rcFwPopup, On(kGround), [](Canvas& canvas) {
        DrawFirmwarePopup(canvas, Rows(g_rcFwPopup, 138, 66),
                          "새로운 펌웨어가 있습니다.\n지금 업데이트하시겠습니까?", {378, 191, 60, 60},
                          kActive);
        DrawButton(canvas, g_rcFwOfferYesButton, "예", State::Lit, {21});
        DrawButton(canvas, g_rcFwOfferNoButton, "아니오", State::Normal, {21});
    });
}

} // namespace

void AddPopups(Skin& skin) {
    AddMessagePopup(skin);
    AddTrackInformation(skin);
    AddFirmwarePopups(skin);
}

} // namespace skin
