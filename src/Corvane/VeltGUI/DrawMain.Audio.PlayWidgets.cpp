#include "Corvane/VeltGUI/DrawMain.h"

#include "Corvane/VeltGUI/Painting.h"
#include "Platform/Core/Text.h"

using namespace painting;
using platform::Format;

namespace {

constexpr TextForm kDetailLine{20, {172, 225, 238}};

enum PlayState { Paused = 1, Playing = 2, Stopped = 3 };

/// A counter has four cells; a larger number shows as 9999 rather than as its first digits.
int FourDigits(int number) {
    return std::clamp(number, 0, 9999);
}

} // namespace

void CDrawMain::DrawFolderLine(CDC& dc, bool isFolder, Text text) {
    CopyFrame(dc, m_bmpFolderDiscIcons, layout::kFolderIcon,
              isFolder ? folder_disc::Folder : folder_disc::Disc);
    DrawText(dc, kDetailLine, layout::kFolderLine, text);
}

void CDrawMain::DrawArtistLine(CDC& dc, Text text) {
    CopyFrame(dc, m_bmpArtistIcon, layout::kArtistIcon);
    DrawText(dc, kDetailLine, layout::kArtistLine, text);
}

void CDrawMain::DrawTitleLine(CDC& dc, Text text) {
    DrawText(dc, {31, {230, 234, 243}}, layout::kTitleLine, text);
}

void CDrawMain::DrawTrackOfTotal(CDC& dc, int current, int total) {
    DrawDigits(dc, m_bmpTrackNumberDigits, layout::kTrackCounterCells,
               Format(u"%04d/%04d", FourDigits(current), FourDigits(total)));
}

void CDrawMain::DrawTrackNumber(CDC& dc, int number) {
    DrawDigits(dc, m_bmpTrackNumberDigits, std::span{layout::kTrackCounterCells}.last(4),
               Format(u"%04d", FourDigits(number)));
}

void CDrawMain::DrawPlayStateIcon(CDC& dc, int state) {
    // The picture has play before pause, and then follows the states.
    const int frame = state == Paused ? play_state::Pause : state == Playing ? play_state::Play : state - 1;
    CopyFrame(dc, m_bmpPlayStateIcons, layout::kPlayStateIcon, frame);
}

void CDrawMain::DrawPlayModeIcon(CDC& dc, int mode) {
    CopyFrame(dc, m_bmpPlayModeIcons, layout::kPlayModeIcon, mode - 1);
}

void CDrawMain::DrawPlayTime(CDC& dc, Text time) {
    // The cells differ in width, so only a digit may go where a digit belongs.
    std::u16string glyphs = u"0:00:00";
    for (std::size_t i = 0; i < glyphs.size() && i < time.size(); ++i)
        if (glyphs[i] != u':' && InRange(time[i], u'0', u'9'))
            glyphs[i] = time[i];
    DrawDigits(dc, m_bmpPlayTimeDigits, layout::kPlayTimeCells, glyphs);
}

void CDrawMain::DrawPlayProgress(CDC& dc, int value, int state) {
    // While the player is stopped the value counts in steps of three percent. Only the fill has to stay
    // on its track; the figure says what came.
    const int percent = state == Stopped ? 3 * value : value;
    CopyFrame(dc, m_bmpProgressBar, layout::kProgressBar, progress_bar::Track);
    CopyFrame(dc, m_bmpProgressBar, FilledPart(layout::kProgressBar, percent, 100), progress_bar::Fill);
    if (state == Stopped)
        DrawText(dc, {16, {255, 180, 0}}, layout::kProgressText, Format(u"%d%%", percent));
}

void CDrawMain::DrawCoverFrame(CDC& dc) {
    CopyFrame(dc, m_bmpCoverFrame, layout::kCoverFrame);
}

void CDrawMain::DrawDefaultCover(CDC& dc, int frame) {
    CopyFrame(dc, m_bmpDefaultCovers, layout::kAlbumArt, frame);
}
