#include "Corvane/VeltGUI/DrawMain.h"

#include "Corvane/VeltGUI/Painting.h"
#include "Platform/Core/Text.h"

#include <optional>

using namespace painting;
using platform::Format;

namespace {

using Cover = default_cover::Frame;

constexpr int kPlayStateScan = 6;
constexpr TextForm kHint{20, kMessageGrey, TextAlign::Center};

} // namespace

/// What the five players have in common, whichever field of its record each keeps it in.
struct CDrawMain::Player {
    template <typename Record>
    Player(const Record& record, int progressValue, Page422 page, Cover cover,
           std::optional<int> number = std::nullopt)
        : time(record.playTime.Get()), state(record.playState), repeatMode(record.repeatMode),
          progress(progressValue), trackPage(page), defaultCover(cover), trackNumber(number) {}

    std::u16string time;
    int state;
    int repeatMode;
    int progress;
    Page422 trackPage;
    Cover defaultCover;
    /// On the screens that show the track alone, after the state. A packed field goes in by value: an
    /// optional would bind a reference to it.
    std::optional<int> trackNumber;
};

void CDrawMain::DrawCDPlay(CDC& dc) {
    const AudioMediaPlayInfo& disc = *m_store->GetAudioMediaPlayInfo();
    DrawFolderLine(dc, false, Format(u"트랙 %02d", disc.trackOrTotal));
    DrawPlayer(dc, {disc, disc.trackOrProgress, PAGE_422_DISC_TRACK, default_cover::Disc});
    if (Mode() == AUDIO_MODE_CD_PLAY2) {
        const CTextPage& page = Page(PAGE_CAN_CD_TEXT);
        if (page.m_nLineCount < 3)
            return;
        DrawArtistLine(dc, page.GetLine(0));
        DrawTitleLine(dc, page.GetLine(2));
    }
    DrawVoiceRecognitionIcon(dc);
}

void CDrawMain::DrawMP3Play(CDC& dc) {
    const AudioMediaPlayInfo& disc = *m_store->GetAudioMediaPlayInfo();
    DrawPlayer(
        dc, {disc, disc.trackOrProgress, PAGE_422_DISC_TRACK, default_cover::Disc, int{disc.trackOrTotal}});
    if (Mode() == AUDIO_MODE_MP3_PLAY)
        DrawFileLines(dc, Page(PAGE_CAN_MP3_FILE));
    else
        DrawTagLines(dc, Page(PAGE_CAN_MP3_TAGS));
}

void CDrawMain::DrawUSBPlay(CDC& dc) {
    const AudioUSBPlayInfo& usb = *m_store->GetAudioUSBPlayInfo();
    DrawPlayer(dc,
               {usb, usb.progress, PAGE_422_USB_TRACK, default_cover::UsbStick, int{usb.trackOrProgress}});
    if (Mode() == AUDIO_MODE_USB_PLAY)
        DrawFileLines(dc, Page(PAGE_CAN_USB_FILE));
    else
        DrawTagLines(dc, Page(PAGE_CAN_USB_TAGS));
}

void CDrawMain::DrawIPodPlay(CDC& dc) {
    const AudioIPODPlayInfo& ipod = *m_store->GetAudioIPODPlayInfo();
    DrawTrackOfTotal(dc, ipod.trackOrProgress, ipod.trackOrTotal);
    DrawPlayer(dc, {ipod, ipod.progress, PAGE_422_IPOD_TRACK, default_cover::Note});
    DrawTagLines(dc, Page(PAGE_CAN_IPOD_TAGS));
}

void CDrawMain::DrawMyMusicPlay(CDC& dc) {
    const CTextPage& page = Page(PAGE_CAN_MYMUSIC);
    if (page.m_nLineCount < 2)
        return;
    const AudioMyMusicPlayInfo& music = *m_store->GetAudioMyMusicPlayInfo();
    DrawPlayer(dc, {music, music.progress, PAGE_422_MYMUSIC_TRACK, default_cover::Library});
    DrawArtistLine(dc, page.GetLine(0));
    DrawTitleLine(dc, page.GetLine(1));
    DrawTrackOfTotal(dc, music.trackOrProgress, music.trackOrTotal);
    DrawVoiceRecognitionIcon(dc);
}

void CDrawMain::DrawAux(CDC& dc) {
    CopyFrame(dc, m_bmpSourcePicture, layout::kSourcePicture);
    DrawText(dc, kHint, layout::kSourceMessage, kAuxMessage);
    DrawVoiceRecognitionIcon(dc);
}

void CDrawMain::DrawBTAudio(CDC& dc) {
    const CTextPage& page = Page(PAGE_CAN_BT_AUDIO);
    if (page.m_nLineCount < 2)
        return;
    DrawDefaultCover(dc, default_cover::Note);
    DrawTitleLine(dc, page.GetLine(0));
    DrawArtistLine(dc, page.GetLine(1));
    DrawVoiceRecognitionIcon(dc);
    DrawText(dc, kHint, layout::kBtAudioHint, u"튠 노브를 누르면 재생/정지 됩니다.");
}

void CDrawMain::DrawPlayer(CDC& dc, const Player& player) {
    const AudioSource source = SourceOfMode(Mode());
    if (player.state == kPlayStateScan && source != AudioSource::IPod)
        DrawScanIcon(dc, scan_icon::Scan);
    else
        DrawPlayStateIcon(dc, player.state);
    if (player.trackNumber)
        DrawTrackNumber(dc, *player.trackNumber);
    DrawPlayModeIcon(dc, player.repeatMode);
    DrawPlayTime(dc, player.time);
    DrawPlayProgress(dc, player.progress, player.state);

    DrawCoverFrame(dc);
    if (player.progress > 0 && HasAlbumArt(source, player.trackPage))
        DrawAlbumArt(dc);
    else
        DrawDefaultCover(dc, player.defaultCover);
}

/// Folder and file name. Like the lines, the voice icon waits for the page.
void CDrawMain::DrawFileLines(CDC& dc, const CTextPage& page) {
    if (page.m_nLineCount < 2)
        return;
    DrawFolderLine(dc, true, page.GetLine(0));
    DrawTitleLine(dc, page.GetLine(1));
    DrawVoiceRecognitionIcon(dc);
}

/// Album, artist and title.
void CDrawMain::DrawTagLines(CDC& dc, const CTextPage& page) {
    if (page.m_nLineCount < 3)
        return;
    DrawFolderLine(dc, false, page.GetLine(0));
    DrawArtistLine(dc, page.GetLine(1));
    DrawTitleLine(dc, page.GetLine(2));
    DrawVoiceRecognitionIcon(dc);
}
