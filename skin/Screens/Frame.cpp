// What surrounds every audio screen: background, titles, status row, volume and the clocks.
#include "Screens/Screens.h"

namespace skin {
namespace {

using namespace layout;

/// The stereo sign is copied over the top of the status row and the volume ends above its foot, so the
/// icons keep to the rows between.
void DrawStatusIcon(Canvas& canvas, const Icon& icon, const Rect& slot, Color color) {
    const int top = kStereoIcon.Bottom() - slot.y;
    canvas.Draw(icon, Rows(slot, top, kVolumeFrame.Bottom() - kStereoIcon.Bottom()), 18, color);
}

void AddStatusIcon(Skin& skin, Id id, const Icon& icon, const Rect& slot) {
    skin.Add(id, slot, On(kGround), [&](Canvas& canvas) { DrawStatusIcon(canvas, icon, slot, kActive); });
}

void AddStatusRow(Skin& skin) {
    AddStatusIcon(skin, Id::DiscIcon, icon::kDisc, kDiscIcon);
    for (const auto& [frame, state] : ByFrame<Icon>{{bluetooth_icon::Connected, icon::kBluetooth},
                                                    {bluetooth_icon::Downloading, icon::kBluetoothDownload},
                                                    {bluetooth_icon::Phone, icon::kHandset}})
        skin.Add(Id::BluetoothIcons, frame, kBluetoothIcon, On(kGround), [&, &state = state](Canvas& canvas) {
            DrawStatusIcon(canvas, state, kBluetoothIcon, kActive);
        });
    AddStatusIcon(skin, Id::UsbIcon, icon::kUsbPlug, kUsbIcon);
    AddStatusIcon(skin, Id::AuxIcon, icon::kJackLying, kAuxIcon);
    // The source's title begins where the lock's box ends, so the lock keeps to the left of its box.
    skin.Add(Id::LockIcon, kLockIcon, KeyedOn(kGround),
             [](Canvas& canvas) { canvas.Draw(icon::kLock, Columns(kLockIcon, 0, 19), 19, kLit); });

    skin.Add(Id::StereoIcon, kStereoIcon, On(kGround), [](Canvas& canvas) {
        DrawChip(canvas, Rows(kStereoIcon, 0, kVolumeFrame.y - kStereoIcon.y), "STEREO", kActive, kGround);
    });
    for (const auto& [frame, state] : ByFrame<std::string_view>{{voice_recognition::Recognising, "인식중"},
                                                                {voice_recognition::Analysing, "분석중"},
                                                                {voice_recognition::Guiding, "안내중"}})
        skin.Add(Id::VoiceRecognitionIcons, frame, kVoiceRecognitionIcon, KeyedOn(kGround),
                 [&, &state = state](Canvas& canvas) {
                     canvas.Box(kVoiceRecognitionIcon, kActiveShade, kActive,
                                kVoiceRecognitionIcon.height / 2.0);
                     canvas.Draw(icon::kMicrophone, Columns(kVoiceRecognitionIcon, 9, 18), 17, kActive);
                     canvas.Text(state, Columns(kVoiceRecognitionIcon, 27, 48), kCaptionType, kInk);
                 });
}

void AddVolume(Skin& skin) {
    constexpr Rect kTrack = Inset(kVolumeBar, 0, 4);
    skin.Add(Id::VolumeFrame, kVolumeFrame, On(kGround), [&](Canvas& canvas) {
        canvas.Draw(icon::kSpeaker, Columns(kVolumeFrame, 1, 22), 20, kInk);
        canvas.Fill(kTrack, kHairline, 2);
    });
    skin.Add(Id::VolumeBar, kVolumeBar, On(kGround),
             [&](Canvas& canvas) { canvas.Fill(kTrack, kActive, 2); });
    AddWords(skin, Id::VolumeMinMax, On(kGround), kCaptionType, kInk, Align::Centre,
             {{volume_limit::Min, "MIN"}, {volume_limit::Max, "MAX"}});
    AddDigits(skin, Id::VolumeDigits, KeyedOn(kGround), {9, 0, kInk, true});
}

void AddClocks(Skin& skin) {
    const ByFrame<std::string_view> kAmPm{{am_pm::Am, "AM"}, {am_pm::Pm, "PM"}};
    // It is not filled, since a popup shows the same digits on the bare ground.
    skin.Add(Id::ClockPanel, kClockPanel, On(kGround), [](Canvas& canvas) {
        DrawBackground(canvas);
        canvas.Box(kTallPanel, kGround, kHairline, kPanelRadius);
        canvas.Fill({kTallPanel.x, kDateLine.y - 18, kTallPanel.width, 1}, kHairline);
    });
    AddWord(skin, Id::AudioOffTitle, On(kGround), kTitleType, kSoftInk, Align::Left, "AUDIO OFF");
    AddDigits(skin, Id::ClockDigits, KeyedOn(kGround), {65, ':'});
    AddWords(skin, Id::ClockAmPm, KeyedOn(kGround), {34, false}, kSoftInk, Align::Left, kAmPm);
    AddDigits(skin, Id::CornerClockDigits, KeyedOn(kGround), {13, ':'});
    AddWords(skin, Id::CornerClockAmPm, On(kGround), kCaptionType, kSoftInk, Align::Right, kAmPm);
    AddDigits(skin, Id::SpareDigits, KeyedOn(kGround), {17, ':'});
}

void AddAutoHideButton(Skin& skin) {
    for (const auto& [frame, time] : ByFrame<std::string_view>{{auto_hide::Timer3s, "3sec"},
                                                               {auto_hide::Timer5s, "5sec"},
                                                               {auto_hide::Timer7s, "7sec"},
                                                               {auto_hide::Off, "OFF"}})
        skin.Add(Id::AutoHideButton, frame, g_rcAutoHideButton, On(kGround),
                 [&, &time = time](Canvas& canvas) {
                     DrawFace(canvas, g_rcAutoHideButton, State::Normal);
                     canvas.Text("TIMER", Rows(g_rcAutoHideButton, 7, 14), kSmallType, kSoftInk);
                     canvas.Text(time, Rows(g_rcAutoHideButton, 22, 22), kButtonType, kInk);
                 });
}

} // namespace

void DrawBackground(Canvas& canvas) {
    DrawFace(canvas, g_rcCloseButton, State::Normal);
    canvas.Draw(icon::kClose, g_rcCloseButton, 30, kInk);
    // The status row stays bare: the clock screen draws no status icons, so unlit ones would tell of a
    // disc, a stick or a phone that is not there while it is.
    DrawUnlitClimate(canvas);
}

Image DrawProgramIcon() {
    constexpr Rect kIcon{0, 0, 32, 32};
    // A small screen of the unit: a panel with the fan on it, over the lit cursor.
    return CutOut(kIcon, On(kGround), [&](Canvas& canvas) {
        canvas.Box(kIcon, kSurface, kUnlit, kControlRadius, 2);
        canvas.Draw(icon::kFan, Rows(kIcon, 3, 21), 19, kActive);
        canvas.Fill(Inset(Rows(kIcon, 24, 3), 8, 0), kLit, 1);
    });
}

void AddSourceNames(Skin& skin, Id id, const SourceNames& names) {
    AddWords(skin, id, On(names.ground), names.type, kInk, names.align,
             {{source_name::Cd, "CD"},
              {source_name::IPod, "iPOD"},
              {source_name::Radio, "RADIO"},
              {source_name::Am, "AM"},
              {source_name::Fm1, "FM 1"},
              {source_name::Fm2, "FM 2"},
              {source_name::Usb, "USB"},
              {source_name::Aux, "AUX"},
              {names.phone, "PHONE"},
              {names.setup, "SETUP"},
              {source_name::BtAudio, names.btAudio},
              {source_name::MyMusic, names.myMusic}});
}

void AddFrame(Skin& skin) {
    skin.Add(Id::Background, kFullCanvas, On(kGround), DrawBackground);
    AddAutoHideButton(skin);
    AddSourceNames(
        skin, Id::SourceTitle,
        {kTitleType, Align::Left, source_name::TitlePhone, source_name::TitleSetup, "BT Audio", "My Music"});
    AddStatusRow(skin);
    AddVolume(skin);
    AddClocks(skin);
}

} // namespace skin
