// The keypad, the call buttons and the download page.
#include "Screens/Screens.h"

namespace skin {
namespace {

using namespace layout;

constexpr Rect FaceOf(const Rect& cell) {
    return Inset(cell, 2, 2);
}

/// The keypad has no soft keys under it, so its own back key leads out of the screen, beside the key that
/// deletes.
void DrawKeypad(Canvas& canvas, State state) {
    struct Key {
        std::string_view label;
        Icon icon{};
        Color color = kInk;
    };
    constexpr Icon kAsterisk{"M 12 6 V 18 M 6.8 9 L 17.2 15 M 6.8 15 L 17.2 9", "", 1.2};
    constexpr std::array<Key, kKeypadCells.size()> kKeys{{{"", icon::kHandset, kGreen},
                                                          {"", icon::kHangUp, kRed},
                                                          {"0"},
                                                          {"1"},
                                                          {"2"},
                                                          {"3"},
                                                          {"4"},
                                                          {"5"},
                                                          {"", icon::kBack},
                                                          {"삭제"},
                                                          {"6"},
                                                          {"7"},
                                                          {"8"},
                                                          {"9"},
                                                          {"", kAsterisk},
                                                          {"#"}}};
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        const Rect face = FaceOf(kKeypadCells[i]);
        DrawButton(canvas, face, kKeys[i].label, state, kKeys[i].label.size() == 1 ? Type{22} : kLabelType);
        canvas.Draw(kKeys[i].icon, face, 26, state == State::Normal ? kKeys[i].color : InkOn(state));
    }
}

/// During a call these two stand in for the first keys of the second row.
void AddCallKeys(Skin& skin) {
    const Rect frame = FrameOf(Id::HandsetButtons);
    const Rect face = FaceOf(Rows(frame, 0, kKeypadCells[0].height));
    for (const auto& [index, state] :
         ByFrame<State>{{handset_button::Unlit, State::Normal}, {handset_button::Lit, State::Lit}})
        skin.Add(Id::HandsetButtons, index, frame, On(kSurface), [&, &state = state](Canvas& canvas) {
            DrawButton(canvas, face, "휴대폰\n전환", state, {13});
        });

    const auto addMute = [&](int index, State state, Color mark, bool muted) {
        skin.Add(Id::MicMuteButtons, index, frame, On(kSurface), [&](Canvas& canvas) {
            const Rect microphone = Columns(face, 10, 28);
            DrawFace(canvas, face, state);
            canvas.Draw(icon::kMicrophone, microphone, 24, InkOn(state));
            if (muted)
                canvas.Draw(icon::kSlash, microphone, 24, InkOn(state));
            canvas.Box({face.x + 42, face.y + 12, 14, 14}, mark, kGround, 7, 2);
        });
    };
    addMute(mic_mute::Unlit, State::Normal, kUnlit, false);
    addMute(mic_mute::LitBlue, State::Lit, kBlue, true);
    addMute(mic_mute::LitRed, State::Lit, kRed, false);
}

void AddContactCallButtons(Skin& skin) {
    const Rect box = kContactCallButtons[0];
    for (const auto& [frame, state] :
         ByFrame<State>{{call_button::Lit, State::Lit}, {call_button::Unlit, State::Normal}})
        skin.Add(Id::CallButtons, frame, box, KeyedOn(kSurface), [&, &state = state](Canvas& canvas) {
            DrawFace(canvas, Inset(box, 1, 3), state);
            canvas.Draw(icon::kHandset, Columns(box, 12, 22), 20, state == State::Lit ? kDarkInk : kGreen);
            canvas.Text("통화", Columns(box, 36, 44), kLabelType, InkOn(state));
        });
}

void AddDownload(Skin& skin) {
    const auto drawDot = [](Canvas& canvas, const Rect& box, double radius, Color color) {
        canvas.Dot(box.x + box.width / 2.0, box.y + box.height / 2.0, radius, color);
    };
    for (const auto& [frame, target] : ByFrame<Icon>{{download_picture::RecentCalls, icon::kHistory},
                                                     {download_picture::Phonebook, icon::kContacts}})
        skin.Add(Id::DownloadPictures, frame, kDownloadPicture, On(kSurface),
                 [&, &target = target](Canvas& canvas) {
                     canvas.Draw(icon::kMobile, Columns(kDownloadPicture, 2, 42), 42, kInk);
                     canvas.Draw(target, Columns(kDownloadPicture, kDownloadPicture.width - 43, 42), 40,
                                 kInk);
                     for (const Rect& dot : kDownloadDots)
                         drawDot(canvas, dot, 3, kUnlit);
                 });
    skin.Add(Id::ProgressDot, kDownloadDots[0], KeyedOn(kSurface),
             [&](Canvas& canvas) { drawDot(canvas, kDownloadDots[0], 6, kActive); });
}

} // namespace

void AddPhone(Skin& skin) {
    skin.Add(Id::CallKeypad, kKeypad, On(kSurface),
             [](Canvas& canvas) { DrawKeypad(canvas, State::Normal); });
    skin.Add(Id::CallKeypadLit, kKeypad, On(kSurface),
             [](Canvas& canvas) { DrawKeypad(canvas, State::Lit); });
    skin.Add(Id::CallKeypadDim, kKeypad, On(kSurface),
             [](Canvas& canvas) { DrawKeypad(canvas, State::Unavailable); });
    AddCallKeys(skin);
    AddContactCallButtons(skin);
    AddDownload(skin);
    AddWord(skin, Id::MicVolumeHint, On(kSurface), kCaptionType, kSoftInk, Align::Right,
            "마이크 음량 ▼ SEEK ▲");
    AddWords(skin, Id::StatusCaptions, On(kSurface), kCaptionType, kSoftInk, Align::Left,
             {{status_caption::Connecting, "연결 중입니다."},
              {status_caption::Connected, "연결되었습니다."},
              {status_caption::Downloading, "다운로드 중입니다."},
              {status_caption::Disconnected, "연결이 해제되었습니다."}});
}

} // namespace skin
