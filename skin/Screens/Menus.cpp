// The selection popups, the setup menu and the soft keys.
#include "Screens/Screens.h"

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

constexpr std::array<std::string_view, 3> kBands{"FM 1", "FM 2", "AM"};

/// The current band's name is copied over a lit or an unlit button, so both hold it in the same dark window.
void DrawBand(Canvas& canvas, int band, State state, Color name) {
    const Rect face = FaceOf(kBandButtons.at(band));
    DrawFace(canvas, face, state);
    canvas.Draw(icon::kRadio, Columns(face, 8, 56), 38, IconOn(state));
    canvas.Fill(Inset(kBandLabels.at(band), -5, -2), kGround, kControlRadius);
    canvas.Text(kBands.at(band), kBandLabels.at(band), {21}, name);
}

void AddBands(Skin& skin) {
    skin.Add(Id::BandPopup, kPanel, On(kGround), [](Canvas& canvas) {
        DrawTitledPanel(canvas, "라디오 선택");
        for (int band = 0; band < std::ssize(kBands); ++band)
            DrawBand(canvas, band, State::Normal, kSoftInk);
    });
    for (int band = 0; band < std::ssize(kBands); ++band) {
        const auto add = [&](Id id, const Rect& place, State state, Color name) {
            skin.Add(id, place, On(kSurface), [&](Canvas& canvas) { DrawBand(canvas, band, state, name); });
        };
        add(Id::BandButtons, kBandButtons.at(band), State::Normal, kSoftInk);
        add(Id::BandButtonsLit, kBandButtons.at(band), State::Lit, kInk);
        add(Id::BandLabels, kBandLabels.at(band), State::Normal, kActive);
    }
}

// Sources

constexpr std::array<Legend, 6> kSources{{{"CD", icon::kDisc},
                                          {"USB", icon::kUsbStick},
                                          {"AUX", icon::kJack},
                                          {"My\nMusic", icon::kNote},
                                          {"BT\nAudio", icon::kBluetooth},
                                          {"iPOD", icon::kPlayer}}};
constexpr int kUsbButton = 1;
constexpr Type kSourceType{18};

constexpr Rect LabelOf(const Rect& cell) {
    return kSourceLabelUsb.Translated(cell.x - kMenuButtons[kUsbButton].x,
                                      cell.y - kMenuButtons[kUsbButton].y);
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
            const Legend shared{kSources.back().label, kSources[kUsbButton].icon};
            DrawSource(canvas, kMenuButtons.at(i), i == kUsbButton ? shared : kSources.at(i), State::Normal);
        }
    });
    const Rect cell = kMenuButtons[kUsbButton];
    for (const Legend& source : kSources) {
        skin.Add(Id::SourceButtons, cell, On(kSurface),
                 [&](Canvas& canvas) { DrawSource(canvas, cell, source, State::Unavailable); });
        skin.Add(Id::SourceButtonsLit, cell, On(kSurface),
                 [&](Canvas& canvas) { DrawSource(canvas, cell, source, State::Lit); });
        skin.Add(Id::SourceLabels, kSourceLabelUsb, On(kControl),
                 [&](Canvas& canvas) { canvas.Text(source.label, kSourceLabelUsb, kCaptionType, kActive); });
    }
    skin.Add(Id::SourceLabelUsb, kSourceLabelUsb, On(kSurface),
             [&](Canvas& canvas) { DrawSource(canvas, cell, kSources[kUsbButton], State::Normal); });

    constexpr Rect kTypePopup = FrameOf(Id::AudioTypePopup);
    skin.Add(Id::AudioTypePopup, kTypePopup, On(kGround), [&](Canvas& canvas) {
        canvas.Box(kTypePopup, kSurface, kHairline, kPanelRadius);
        canvas.Text("오디오 선택", Rows(kTypePopup, 16, 40), kHeadingType, kInk);
        for (int i = 0; i < std::ssize(kSources); ++i)
            DrawSource(canvas, {80 + i % 3 * 155, 72 + i / 3 * 84, cell.width, cell.height}, kSources.at(i),
                       State::Normal);
    });
}

// Menus of large buttons

void DrawMenuButton(Canvas& canvas, const Rect& cell, const Legend& legend, State state) {
    DrawFace(canvas, FaceOf(cell), state);
    canvas.Draw(legend.icon, Rows(cell, 12, 34), 32, IconOn(state));
    canvas.Text(legend.label, Rows(cell, 51, 22), {17}, InkOn(state));
}

void AddMenu(Skin& skin, Id panel, Id litButtons, std::string_view title,
             const std::vector<Legend>& legends) {
    skin.Add(panel, kPanel, On(kGround), [&](Canvas& canvas) {
        DrawTitledPanel(canvas, title);
        for (std::size_t i = 0; i < legends.size(); ++i)
            DrawMenuButton(canvas, kMenuButtons.at(i), legends[i], State::Normal);
    });
    skin.AddFrames(litButtons, kMenuButtons[0], On(kSurface), [&](Canvas& canvas, int frame) {
        DrawMenuButton(canvas, kMenuButtons[0], legends.at(frame), State::Lit);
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
            {{"번호로 걸기", icon::kKeys},
             {"최근 통화 목록", icon::kHistory},
             {"전화번호부", icon::kContacts},
             {"폰 설정", icon::kSliders}});
    AddMenu(skin, Id::SetupMenuPanel, Id::SetupCategoryButtons, "설정",
            {{"화면", icon::kScreen},
             {"사운드", icon::kSpeaker},
             {"시계/날짜", icon::kClock},
             {"폰", icon::kHandset},
             {"시스템", icon::kSliders}});
    AddSoftKeyBars(skin);
}

} // namespace skin
