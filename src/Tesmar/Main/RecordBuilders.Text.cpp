#include "Tesmar/Main/RecordBuilders.h"

#include "Tesmar/Main/CodeMapping.h"

#include <algorithm>

namespace {

constexpr CodePair kCanPagesBySubCode[] = {{CAN_TEXT_BARE_A, PAGE_CAN_PLAIN},
                                           {CAN_TEXT_BARE_B, PAGE_CAN_MEMORY},
                                           {CAN_TEXT_LOWER_A, PAGE_CAN_LOWER_LINES},
                                           {CAN_TEXT_LOWER_B, PAGE_CAN_CALLER}};

struct CanPages {
    int modeCode;
    PageCan first;
    PageCan second;
};

// clang-format off
constexpr CanPages kCanPagesByMode[] = {
    {64, PAGE_CAN_CD_INFO, PAGE_CAN_CD_TEXT},      {66, PAGE_CAN_CD_INFO, PAGE_CAN_CD_TEXT},
    {67, PAGE_CAN_CD_INFO, PAGE_CAN_CD_TEXT},
    {68, PAGE_CAN_MP3_FILE, PAGE_CAN_MP3_TAGS},    {70, PAGE_CAN_MP3_FILE, PAGE_CAN_MP3_TAGS},
    {71, PAGE_CAN_MP3_FILE, PAGE_CAN_MP3_TAGS},    {72, PAGE_CAN_MP3_FILE, PAGE_CAN_MP3_TAGS},
    {80, PAGE_CAN_USB_FILE, PAGE_CAN_USB_TAGS},    {82, PAGE_CAN_USB_FILE, PAGE_CAN_USB_TAGS},
    {83, PAGE_CAN_USB_FILE, PAGE_CAN_USB_TAGS},    {84, PAGE_CAN_USB_FILE, PAGE_CAN_USB_TAGS},
    {112, PAGE_CAN_IPOD_FILE, PAGE_CAN_IPOD_TAGS},
    {96, PAGE_CAN_MYMUSIC, PAGE_CAN_MYMUSIC_INFO}, {99, PAGE_CAN_MYMUSIC, PAGE_CAN_MYMUSIC_INFO},
    {136, PAGE_CAN_BT_AUDIO, PAGE_CAN_BT_AUDIO},
};
// clang-format on

int CanPageIndex(const CanTextState& text) {
    static_assert(PAGE_CAN_OTHER == 0, "a code that is not listed gives no known page");
    if (text.subCode != CAN_TEXT_FIRST_PAGE && text.subCode != CAN_TEXT_SECOND_PAGE)
        return Translate(text.subCode, kCanPagesBySubCode);

    const auto* pages = std::ranges::find(kCanPagesByMode, text.modeCode, &CanPages::modeCode);
    if (pages == std::end(kCanPagesByMode))
        return PAGE_CAN_OTHER;
    return text.subCode == CAN_TEXT_FIRST_PAGE ? pages->first : pages->second;
}

void CopyLines(const TextLines& text, TextLine (&lines)[TESMAR_TEXT_LINES]) {
    std::copy_n(text.lines.begin(), std::min<int>(text.count, TESMAR_TEXT_LINES), lines);
}

} // namespace

void MakeCANStringData(const AudioDisplayState& state, AudioStringData& record) {
    const CanTextState& can = state.canText;
    record.canCount = can.text.count;
    CopyLines(can.text, record.canLines);
    record.canTrailer[0] = ToAudioDisplayMode(can.modeCode);
    record.canTrailer[1] = CanPageIndex(can);
    record.canTrailer[2] = can.value1;
    record.canTrailer[3] = can.value2;
}

void Make422StringData(const AudioDisplayState& state, AudioStringData& record) {
    const Text422State& block = state.text422;
    record.r422Count = block.text.count;
    CopyLines(block.text, record.r422Lines);

    std::ranges::copy(block.attributes, record.r422Attributes);
}
