// The radio, the players and the reading screen.
#include "Screens/Screens.h"

#include <cmath>
#include <numbers>

namespace skin {
namespace {

using namespace layout;

void DrawPlayerPanel(Canvas& canvas) {
    DrawPanel(canvas, kPanel);
    canvas.Fill({kPanel.x, kPresetsLeft.Bottom() + 3, kPanel.width, 1}, kHairline);
}

/// The program writes the frequency; the number stands beside it, towards the middle of the panel.
void AddPresets(Skin& skin, Id id, const Cells<3>& rows, int firstNumber, State state) {
    const bool left = firstNumber == 1;
    skin.Add(id, Around(rows), On(kGround), [&](Canvas& canvas) {
        DrawPlayerPanel(canvas);
        int number = firstNumber;
        for (const Rect& row : rows) {
            const Rect key{row.x + (left ? 8 : 2), row.y + 5, row.width - 11, row.height - 5};
            DrawWell(canvas, key, state);
            canvas.Text(std::to_string(number++), Columns(key, left ? key.width - 30 : 4, 26), kLabelType,
                        state == State::Lit ? kLit : kSoftInk);
        }
    });
}

void AddRadio(Skin& skin) {
    AddPresets(skin, Id::PresetsLeft, kPresetRowsLeft, 1, State::Normal);
    AddPresets(skin, Id::PresetsLeftLit, kPresetRowsLeft, 1, State::Lit);
    AddPresets(skin, Id::PresetsRight, kPresetRowsRight, 4, State::Normal);
    AddPresets(skin, Id::PresetsRightLit, kPresetRowsRight, 4, State::Lit);
    for (const std::string_view label : {"SEEK", "SCAN", "AUTO"})
        skin.Add(Id::ScanIcons, kScanIcon, On(kSurface),
                 [&](Canvas& canvas) { DrawChip(canvas, Rows(kScanIcon, 2, 21), label, kActive, kSurface); });
}

void AddPlayModes(Skin& skin) {
    struct PlayMode {
        Icon order;
        Legend scope; ///< a word or an icon
    };
    constexpr std::array<PlayMode, 6> kModes{{{icon::kRepeat, {"1"}},
                                              {icon::kRepeat, {"", icon::kFolder}},
                                              {icon::kShuffle, {"", icon::kFolder}},
                                              {icon::kShuffle, {"ALL"}},
                                              {icon::kShuffle, {"", icon::kRepeat}},
                                              {icon::kShuffle, {""}}}};
    skin.AddFrames(Id::PlayModeIcons, kPlayModeIcon, On(kSurface), [&](Canvas& canvas, int frame) {
        const PlayMode& mode = kModes.at(frame);
        const Rect line = Rows(kPlayModeIcon, 2, 21);
        canvas.Draw(mode.order, Columns(line, 2, 24), 20, kActive);
        canvas.Draw(mode.scope.icon, Columns(line, 28, 24), 20, kActive);
        canvas.Text(mode.scope.label, Columns(line, 28, 28), kCaptionType, kActive, Align::Left);
    });
}

void AddCovers(Skin& skin) {
    skin.Add(Id::CoverFrame, kCoverFrame, On(kSurface),
             [](Canvas& canvas) { canvas.Fill(Inset(kAlbumArt, -2, -2), kHairline, 3); });
    constexpr std::array kCovers{icon::kNote, icon::kUsbStick, icon::kDisc, icon::kDisc};
    constexpr int kMyMusicCover = 2;
    skin.AddFrames(Id::DefaultCovers, kAlbumArt, On(kControl), [&](Canvas& canvas, int frame) {
        canvas.Draw(kCovers.at(frame), kAlbumArt, 58, kSoftInk);
        if (frame == kMyMusicCover) {
            const Rect corner{kAlbumArt.x + 54, kAlbumArt.y + 56, 36, 32};
            canvas.Fill(corner, kControl, kControlRadius);
            canvas.Draw(icon::kFolder, corner, 32, kActive);
        }
    });
}

void DrawSpinner(Canvas& canvas, int frame) {
    constexpr int kDots = 12;
    constexpr int kDotsPerFrame = 2;
    for (int dot = 0; dot < kDots; ++dot) {
        const int age = (frame * kDotsPerFrame - dot + kDots) % kDots;
        const double angle = 2 * std::numbers::pi * dot / kDots;
        canvas.Dot(kSpinner.x + kSpinner.width / 2.0 + 48 * std::sin(angle),
                   kSpinner.y + kSpinner.height / 2.0 - 48 * std::cos(angle), 5,
                   platform::Blend(kActive, kHairline, std::uint8_t(std::min(age * 42, 255))));
    }
    canvas.Draw(icon::kNote, kSpinner.Translated(-2, 0), 42, kSoftInk);
}

void AddPlayback(Skin& skin) {
    AddIcons(skin, Id::MuteIcon, KeyedOn(kSurface), 22, kRed, {icon::kMute});
    AddIcons(skin, Id::FolderDiscIcons, On(kSurface), 18, kSoftInk, {icon::kFolder, icon::kDisc});
    AddIcons(skin, Id::ArtistIcon, On(kSurface), 18, kSoftInk, {icon::kPerson});
    AddIcons(skin, Id::PlayStateIcons, On(kSurface), 20, kActive,
             {icon::kPlay, icon::kPause, icon::kStop, icon::kRewind, icon::kForward});
    AddDigits(skin, Id::TrackNumberDigits, KeyedOn(kSurface), {9, '/', kSoftInk});
    AddDigits(skin, Id::PlayTimeDigits, KeyedOn(kSurface), {12, ':'});
    for (const Color color : {kHairline, kActive})
        skin.Add(Id::ProgressBar, kProgressBar, On(kSurface),
                 [&](Canvas& canvas) { canvas.Fill(Rows(kProgressBar, 1, 6), color, 3); });
}

} // namespace

void AddPlayers(Skin& skin) {
    skin.Add(Id::Panel, kPanel, On(kGround), DrawPlayerPanel);
    skin.Add(Id::PanelTall, kTallPanel, On(kGround), [](Canvas& canvas) { DrawPanel(canvas, kTallPanel); });
    AddRadio(skin);
    AddPlayback(skin);
    AddPlayModes(skin);
    AddCovers(skin);
    skin.AddFrames(Id::Spinner, kSpinner, On(kSurface), DrawSpinner);
    for (const Icon& source : {icon::kJackLying, icon::kBluetooth})
        skin.Add(Id::SourcePicture, kSourcePicture, On(kSurface), [&](Canvas& canvas) {
            canvas.Box(Inset(kSourcePicture, 11, 2), kGround, kHairline, 57, 2);
            canvas.Draw(source, kSourcePicture, 64, kActive);
        });
}

} // namespace skin
