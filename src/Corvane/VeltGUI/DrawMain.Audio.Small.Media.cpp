#include "Corvane/VeltGUI/DrawMain.h"

#include "Corvane/VeltGUI/Painting.h"
#include "Platform/Core/Text.h"

using namespace painting;
using platform::Format;

namespace {

constexpr int kFileNameLine = 1;
constexpr int kTagTitleLine = 2;

struct Position {
    int track = 0;
    std::u16string time{};
};

/// A list shows the row under the cursor, which has no track number and no time.
Position PlayPosition(CVehicleStateStore& store) {
    const auto of = [](const auto& record) {
        return Position{record.trackOrProgress, record.playTime.Get()};
    };
    const AudioMediaPlayInfo& disc = *store.GetAudioMediaPlayInfo();
    switch (store.GetAudioDisplayMode()) {
    case AUDIO_MODE_MP3_PLAY:
    case AUDIO_MODE_MP3_PLAY2:
    case AUDIO_MODE_MP3_INFO:
    case AUDIO_MODE_MP3_INFO3: return {disc.trackOrTotal, disc.playTime.Get()};
    case AUDIO_MODE_USB_PLAY:
    case AUDIO_MODE_USB_PLAY2:
    case AUDIO_MODE_USB_INFO:
    case AUDIO_MODE_USB_INFO3: return of(*store.GetAudioUSBPlayInfo());
    case AUDIO_MODE_MYMUSIC_PLAY:
    case AUDIO_MODE_MYMUSIC_INFO3: return of(*store.GetAudioMyMusicPlayInfo());
    case AUDIO_MODE_IPOD_PLAY: return of(*store.GetAudioIPODPlayInfo());
    default: return {};
    }
}

} // namespace

void CDrawMain::DrawAudioSmallMedia(CDC& dc) {
    const Position position = PlayPosition(*m_store);
    DrawText(dc, {18, kBlack}, layout::kBarMediaTitle, GetAudioSmallMediaTitle());
    if (position.track != 0)
        DrawText(dc, {15, kBlack, TextAlign::Right}, layout::kBarMediaNumber,
                 Format(u"%04d", position.track));
    DrawAudioSmallRightText(dc, position.time);
}

std::u16string CDrawMain::GetAudioSmallMediaTitle() const {
    const auto line = [&](PageCan page, int index) {
        // No page is complete with less than two lines.
        return Page(page).m_nLineCount > std::max(index, 1) ? Page(page).GetLine(index) : std::u16string{};
    };
    const auto newer = [&](PageCan file, PageCan tags) {
        return IsLater(Page(file).m_dwTick, Page(tags).m_dwTick) ? Page(file).GetLine(kFileNameLine)
                                                                 : Page(tags).GetLine(kTagTitleLine);
    };
    const auto cursorLine = [&](Page422 page) { return Page(page).GetLine(Audio().listCursor); };

    switch (Mode()) {
    case AUDIO_MODE_MP3_PLAY: return line(PAGE_CAN_MP3_FILE, kFileNameLine);
    case AUDIO_MODE_MP3_PLAY2: return line(PAGE_CAN_MP3_TAGS, kTagTitleLine);
    case AUDIO_MODE_MP3_INFO:
    case AUDIO_MODE_MP3_INFO3: return newer(PAGE_CAN_MP3_FILE, PAGE_CAN_MP3_TAGS);
    case AUDIO_MODE_MP3_LIST: return cursorLine(PAGE_422_MP3_LIST);
    case AUDIO_MODE_MP3_LIST2: return cursorLine(PAGE_422_MP3_LIST2);
    case AUDIO_MODE_USB_PLAY: return line(PAGE_CAN_USB_FILE, kFileNameLine);
    case AUDIO_MODE_USB_PLAY2: return line(PAGE_CAN_USB_TAGS, kTagTitleLine);
    case AUDIO_MODE_USB_INFO:
    case AUDIO_MODE_USB_INFO3: return newer(PAGE_CAN_USB_FILE, PAGE_CAN_USB_TAGS);
    case AUDIO_MODE_USB_LIST: return cursorLine(PAGE_422_USB_LIST);
    case AUDIO_MODE_USB_LIST2: return cursorLine(PAGE_422_USB_LIST2);
    case AUDIO_MODE_IPOD_PLAY: return line(PAGE_CAN_IPOD_TAGS, kTagTitleLine);
    case AUDIO_MODE_IPOD_LIST:
    case AUDIO_MODE_IPOD_LIST2: return cursorLine(PAGE_422_IPOD_LIST);
    case AUDIO_MODE_MYMUSIC_PLAY:
    case AUDIO_MODE_MYMUSIC_INFO3: return line(PAGE_CAN_MYMUSIC, 1);
    case AUDIO_MODE_MYMUSIC_LIST: return cursorLine(PAGE_422_MYMUSIC_LIST);
    case AUDIO_MODE_MYMUSIC_EDIT: return cursorLine(PAGE_422_MYMUSIC_EDIT);
    case AUDIO_MODE_BT_AUDIO: return line(PAGE_CAN_BT_AUDIO, 0);
    default: return {};
    }
}
