// The selection popups, the setup menu and the soft keys.
#include "Screens/Screens.h"

#include <algorithm>

namespace skin {
namespace {

using namespace layout;

constexpr Rect FaceOf(const Rect& cell) {
    return Inset(cell, 3, 3);
}

Color IconOn(State state) {
    return state == State::Normal ? kActive : InkOn(state);
}

// Bands

/// Each frame lies in the place of its button.
const ByFrame<std::string_view> kBands{
    {band_button::Fm1, "FM 1"}, {band_button::Fm2, "FM 2"}, {band_button::Am, "AM"}};

/// The current band's name is copied over a lit or an unlit button, so both hold it in the same dark window.
void DrawBand(Canvas& canvas, int band, std::string_view label, State state, Color name) {
    const Rect face = FaceOf(kBandButtons.at(band));
    DrawFace(canvas, face, state);
    canvas.Draw(icon::kRadio, Columns(face, 8, 56), 38, IconOn(state));
    canvas.Fill(Inset(kBandLabels.at(band), -5, -2), kGround, kControlRadius);
    canvas.Text(label, kBandLabels.at(band), {21}, name);
}

void AddBands(Skin& skin) {
    skin.Add(Id::BandPopup, kPanel, On(kGround), [](Canvas& canvas) {
        DrawTitledPanel(canvas, "라디오 선택");
        for (const auto& [band, label] : kBands)
            DrawBand(canvas, band, label, State::Normal, kSoftInk);
    });
    for (const auto& [band, label] : kBands) {
        const auto add = [&, &band = band, &label = label](Id id, const Rect& place, State state,
                                                           Color name) {
            skin.Add(id, band, place, On(kSurface),
                     [&](Canvas& canvas) { DrawBand(canvas, band, label, state, name); });
        };
        add(Id::BandButtons, kBandButtons.at(band), State::Normal, kSoftInk);
        add(Id::BandButtonsLit, kBandButtons.at(band), State::Lit, kInk);
        add(Id::BandLabels, kBandLabels.at(band), State::Normal, kActive);
    }
}

// Sources

/// Each but the iPod in the place of its button; all of them are drawn in the place of the USB button.
const ByFrame<Legend> kSources{{source_button::Cd, {"CD", icon::kDisc}},
                               {source_button::Usb, {"USB", icon::kUsbStick}},
                               {source_button::Aux, {"AUX", icon::kJack}},
                               {source_button::MyMusic, {"My\nMusic", icon::kNote}},
                               {source_button::BtAudio, {"BT\nAudio", icon::kBluetooth}},
                               {source_button::IPod, {"iPOD", icon::kPlayer}}};
constexpr Type kSourceType{18};

const Legend& SourceLegend(int frame) {
    return std::ranges::find(kSources, frame, &std::pair<int, Legend>::first)->second;
}

constexpr Rect LabelOf(const Rect& cell) {
    return kSourceLabelUsb.Translated(cell.x - kMenuButtons[source_button::Usb].x,
                                      cell.y - kMenuButtons[source_button::Usb].y);
}

void DrawSource(Canvas& canvas, const Rect& cell, const Legend& source, State state) {
    DrawFace(canvas, FaceOf(cell), state);
    canvas.Draw(source.icon, Columns(cell, 16, 52), 40, IconOn(state));
    canvas.Text(source.label, LabelOf(cell), kSourceType, InkOn(state));
}

void AddSources(Skin& skin) {
    skin.Add(Id::SourcePopup, kPanel, On(kGround), [](Canvas& canvas) {
        DrawTitledPanel(canvas, "미디어 선택");
        for (int i = 0; i < std::ssize(kMenuButtons); ++i) {
            // One socket takes both; the USB label covers this one while a stick is in it.
            const Legend shared{SourceLegend(source_button::IPod).label,
                                SourceLegend(source_button::Usb).icon};
            DrawSource(canvas, kMenuButtons.at(i), i == source_button::Usb ? shared : SourceLegend(i),
                       State::Normal);
        }
    });
    const Rect cell = kMenuButtons[source_button::Usb];
    for (const auto& [frame, source] : kSources) {
        skin.Add(Id::SourceButtons, frame, cell, On(kSurface), [&, &source = source](Canvas& canvas) {
            DrawSource(canvas, cell, source, State::Unavailable);
        });
        skin.Add(Id::SourceButtonsLit, frame, cell, On(kSurface),
                 [&, &source = source](Canvas& canvas) { DrawSource(canvas, cell, source, State::Lit); });
        skin.Add(Id::SourceLabels, frame, kSourceLabelUsb, On(kControl),
                 [&, &source = source](Canvas& canvas) {
                     canvas.Text(source.label, kSourceLabelUsb, kCaptionType, kActive);
                 });
    }
    skin.Add(Id::SourceLabelUsb, kSourceLabelUsb, On(kSurface), [&](Canvas& canvas) {
        DrawSource(canvas, cell, SourceLegend(source_button::Usb), State::Normal);
    });

    constexpr Rect kTypePopup = FrameOf(Id::AudioTypePopup);
    skin.Add(Id::AudioTypePopup, kTypePopup, On(kGround), [&](Canvas& canvas) {
        canvas.Box(kTypePopup, kSurface, kHairline, kPanelRadius);
        canvas.Text("오디오 선택", Rows(kTypePopup, 16, 40), kHeadingType, kInk);
        for (const auto& [i, source] : kSources)
            DrawSource(canvas, {80 + i % 3 * 155, 72 + i / 3 * 84, cell.width, cell.height}, source,
                       State::Normal);
    });
}

// Menus of large buttons

void DrawMenuButton(Canvas& canvas, const Rect& cell, const Legend& legend, State state) {
    DrawFace(canvas, FaceOf(cell), state);
    canvas.Draw(legend.icon, Rows(cell, 12, 34), 32, IconOn(state));
    canvas.Text(legend.label, Rows(cell, 51, 22), {17}, InkOn(state));
}

/// The lit buttons are drawn in the place of the first, and each unlit one in the place of its frame.
void AddMenu(Skin& skin, Id panel, Id litButtons, std::string_view title, ByFrame<Legend> legends) {
    skin.Add(panel, kPanel, On(kGround), [&](Canvas& canvas) {
        DrawTitledPanel(canvas, title);
        for (const auto& [frame, legend] : legends)
            DrawMenuButton(canvas, kMenuButtons.at(frame), legend, State::Normal);
    });
    for (const auto& [frame, legend] : legends)
        skin.Add(litButtons, frame, kMenuButtons[0], On(kSurface), [&, &legend = legend](Canvas& canvas) {
            DrawMenuButton(canvas, kMenuButtons[0], legend, State::Lit);
        });
}

// Soft keys

/// One bar with dividers rather than separate keys, since the cells differ in width.
void AddSoftKeys(Skin& skin, Id id, std::span<const Rect> cells, const std::vector<Legend>& legends,
                 State state) {
    skin.Add(id, kSoftKeyBar, On(kGround), [&](Canvas& canvas) {
        constexpr int kTop = 4;
        constexpr int kHeight = 50;
        canvas.Box(Rows(kSoftKeyBar, kTop, kHeight), kSurface, kHairline, kPanelRadius);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const Rect key = Rows(cells[i], kTop, kHeight);
            if (i > 0)
                canvas.Fill(Inset(Columns(key, 0, 1), 0, 10), kHairline);
            if (state == State::Lit)
                DrawFace(canvas, Inset(key, 3, 3), state);
            canvas.Draw(legends.at(i).icon, Rows(key, 6, 20), 18, IconOn(state));
            canvas.Text(legends.at(i).label, Inset(Rows(key, 28, 16), 4, 0), kCaptionType, InkOn(state));
        }
    });
}

void AddSoftKeyBars(Skin& skin) {
    constexpr Legend kBack{"이전", icon::kBack};
    constexpr Legend kMenu{"메뉴", icon::kMenu};
    constexpr Legend kRepeat{"반복", icon::kRepeat};
    constexpr Legend kRandom{"임의재생", icon::kShuffle};
    constexpr Legend kInfo{"정보", icon::kInfo};
    constexpr Legend kList{"목록", icon::kList};
    constexpr Legend kDelete{"삭제", icon::kBin};
    constexpr Legend kReorder{"연결 순서 변경", icon::kReorder};

    AddSoftKeys(skin, Id::SoftKeysMenu, {&kSoftKeyBar, 1}, {kMenu}, State::Normal);
    AddSoftKeys(skin, Id::SoftKeysBackMenu, kTwoSoftKeys, {kBack, kMenu}, State::Normal);

    const auto add = [&](Id normal, Id lit, std::span<const Rect> cells, const std::vector<Legend>& legends) {
        AddSoftKeys(skin, normal, cells, legends, State::Normal);
        AddSoftKeys(skin, lit, cells, legends, State::Lit);
    };
    add(Id::SoftKeysRadio, Id::SoftKeysRadioLit, kThreeSoftKeys,
        {{"프리셋", icon::kStar}, {"자동저장", icon::kDownload}, kList});
    add(Id::SoftKeysCd, Id::SoftKeysCdLit, kFourSoftKeys, {kRepeat, kRandom, kInfo, kList});
    add(Id::SoftKeysMp3, Id::SoftKeysMp3Lit, kFiveSoftKeys,
        {kRepeat, kRandom, kInfo, {"복사", icon::kCopy}, kList});
    add(Id::SoftKeysIpod, Id::SoftKeysIpodLit, kThreeSoftKeys, {kRepeat, kRandom, kList});
    add(Id::SoftKeysMyMusic, Id::SoftKeysMyMusicLit, kFiveSoftKeys,
        {kRepeat, kRandom, kInfo, kDelete, kList});
    add(Id::SoftKeysMyMusicList, Id::SoftKeysMyMusicListLit, kTwoSoftKeys, {kBack, kDelete});
    add(Id::SoftKeysMyMusicEdit, Id::SoftKeysMyMusicEditLit, kFourSoftKeys,
        {kBack, {"전체선택", icon::kSelectAll}, {"선택해제", icon::kSelectNone}, kDelete});
    add(Id::SoftKeysPhoneList, Id::SoftKeysPhoneListLit, kTwoSoftKeys,
        {kBack, {"다운로드", icon::kDownload}});
    add(Id::SoftKeysPhones, Id::SoftKeysPhonesLit, kThreeSoftKeys,
        {{"폰 연결", icon::kBluetooth}, kDelete, kReorder});
    add(Id::SoftKeysPhonesConnected, Id::SoftKeysPhonesConnectedLit, kThreeSoftKeys,
        {{"폰 연결 해제", icon::kClose}, kDelete, kReorder});
}

} // namespace

void AddMenus(Skin& skin) {
    AddBands(skin);
    AddSources(skin);
    AddMenu(skin, Id::PhoneMenuPopup, Id::PhoneMenuButtonsLit, "폰 메뉴",
            {{phone_menu::DialNumber, {"번호로 걸기", icon::kKeys}},
             {phone_menu::RecentCalls, {"최근 통화 목록", icon::kHistory}},
             {phone_menu::Phonebook, {"전화번호부", icon::kContacts}},
             {phone_menu::PhoneSetup, {"폰 설정", icon::kSliders}}});
    AddMenu(skin, Id::SetupMenuPanel, Id::SetupCategoryButtons, "설정",
            {{setup_category::Display, {"화면", icon::kScreen}},
             {setup_category::Sound, {"사운드", icon::kSpeaker}},
             {setup_category::ClockDate, {"시계/날짜", icon::kClock}},
             {setup_category::Phone, {"폰", icon::kHandset}},
             {setup_category::System, {"시스템", icon::kSliders}}});
    AddSoftKeyBars(skin);
}

} // namespace skin
