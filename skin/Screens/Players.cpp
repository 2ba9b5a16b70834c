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
    for (const auto& [frame, label] : ByFrame<std::string_view>{
             {scan_icon::Seek, "SEEK"}, {scan_icon::Scan, "SCAN"}, {scan_icon::AutoStore, "AUTO"}})
        skin.Add(Id::ScanIcons, frame, kScanIcon, On(kSurface), [&, &label = label](Canvas& canvas) {
            DrawChip(canvas, Rows(kScanIcon, 2, 21), label, kActive, kSurface);
        });
}

void AddPlayModes(Skin& skin) {
    struct PlayMode {
        Icon order;
        Legend scope; ///< a word or an icon
    };
    const ByFrame<PlayMode> kModes{{play_mode::RepeatOne, {icon::kRepeat, {"1"}}},
                                   {play_mode::FolderRepeat, {icon::kRepeat, {"", icon::kFolder}}},
                                   {play_mode::FolderRandom, {icon::kShuffle, {"", icon::kFolder}}},
                                   {play_mode::AllRandom, {icon::kShuffle, {"ALL"}}},
                                   {play_mode::RandomRepeat, {icon::kShuffle, {"", icon::kRepeat}}},
                                   {play_mode::Random, {icon::kShuffle, {""}}}};
    for (const auto& [frame, mode] : kModes)
        skin.Add(Id::PlayModeIcons, frame, kPlayModeIcon, On(kSurface), [&, &mode = mode](Canvas& canvas) {
            const Rect line = Rows(kPlayModeIcon, 2, 21);
            canvas.Draw(mode.order, Columns(line, 2, 24), 20, kActive);
            canvas.Draw(mode.scope.icon, Columns(line, 28, 24), 20, kActive);
            canvas.Text(mode.scope.label, Columns(line, 28, 28), kCaptionType, kActive, Align::Left);
        });
}

void AddCovers(Skin& skin) {
    skin.Add(Id::CoverFrame, kCoverFrame, On(kSurface),
             [](Canvas& canvas) { canvas.Fill(Inset(kAlbumArt, -2, -2), kHairline, 3); });
    for (const auto& [frame, cover] : ByFrame<Icon>{{default_cover::Note, icon::kNote},
                                                    {default_cover::UsbStick, icon::kUsbStick},
                                                    {default_cover::Library, icon::kDisc},
                                                    {default_cover::Disc, icon::kDisc}})
        skin.Add(Id::DefaultCovers, frame, kAlbumArt, On(kControl),
                 [&, &cover = cover, &frame = frame](Canvas& canvas) {
                     canvas.Draw(cover, kAlbumArt, 58, kSoftInk);
                     if (frame == default_cover::Library) {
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
    AddIcon(skin, Id::MuteIcon, KeyedOn(kSurface), 22, kRed, icon::kMute);
    AddIcons(skin, Id::FolderDiscIcons, On(kSurface), 18, kSoftInk,
             {{folder_disc::Folder, icon::kFolder}, {folder_disc::Disc, icon::kDisc}});
    AddIcon(skin, Id::ArtistIcon, On(kSurface), 18, kSoftInk, icon::kPerson);
    AddIcons(skin, Id::PlayStateIcons, On(kSurface), 20, kActive,
             {{play_state::Play, icon::kPlay},
              {play_state::Pause, icon::kPause},
              {play_state::Stop, icon::kStop},
              {play_state::Rewind, icon::kRewind},
              {play_state::Forward, icon::kForward}});
    AddDigits(skin, Id::TrackNumberDigits, KeyedOn(kSurface), {9, '/', kSoftInk});
    AddDigits(skin, Id::PlayTimeDigits, KeyedOn(kSurface), {12, ':'});
    for (const auto& [frame, color] :
         ByFrame<Color>{{progress_bar::Track, kHairline}, {progress_bar::Fill, kActive}})
        skin.Add(Id::ProgressBar, frame, kProgressBar, On(kSurface),
                 [&, &color = color](Canvas& canvas) { canvas.Fill(Rows(kProgressBar, 1, 6), color, 3); });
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
    for (const auto& [frame, source] :
         ByFrame<Icon>{{source_picture::Aux, icon::kJackLying}, {source_picture::BtAudio, icon::kBluetooth}})
        skin.Add(Id::SourcePicture, frame, kSourcePicture, On(kSurface),
                 [&, &source = source](Canvas& canvas) {
                     canvas.Box(Inset(kSourcePicture, 11, 2), kGround, kHairline, 57, 2);
                     canvas.Draw(source, kSourcePicture, 64, kActive);
                 });
}

} // namespace skin
