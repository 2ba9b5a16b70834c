#include "Tesmar/Main/RecordBuilders.h"

#include "Tesmar/Main/CodeMapping.h"

#include <algorithm>

namespace {

constexpr CodePair kCanPagesBySubCode[] = {
    {CAN_TEXT_BARE_A, 11}, {CAN_TEXT_BARE_B, 12}, {CAN_TEXT_LOWER_A, 13}, {CAN_TEXT_LOWER_B, 14}};

struct CanPages {
    int modeCode;
    int first;
    int second;
};

// clang-format off
constexpr CanPages kCanPagesByMode[] = {
    {64, 1, 6}, {66, 1, 6}, {67, 1, 6},             // CD
    {68, 2, 7}, {70, 2, 7}, {71, 2, 7}, {72, 2, 7}, // MP3 disc
    {80, 3, 8}, {82, 3, 8}, {83, 3, 8}, {84, 3, 8}, // USB
    {112, 4, 9},                                    // iPod
    {96, 5, 10}, {99, 5, 10},                       // My Music
    {136, 2, 2},                                    // Bluetooth audio
};
// clang-format on

constexpr CodeRun k422Pages[] = {
    {4, 4, 0},      {6, 6, 1},    {64, 73, 2},    {80, 85, 12},   {96, 99, 18},
    {112, 113, 22}, {49, 53, 24}, {164, 167, 29}, {255, 255, 33},
};

int CanPageIndex(const CanTextState& text) {
    if (text.subCode != CAN_TEXT_FIRST_PAGE && text.subCode != CAN_TEXT_SECOND_PAGE)
        return Translate(text.subCode, kCanPagesBySubCode);

    const auto* pages = std::ranges::find(kCanPagesByMode, text.modeCode, &CanPages::modeCode);
    if (pages == std::end(kCanPagesByMode))
        return 0;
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

    auto attributes = block.attributes;
    std::uint8_t& page = attributes[Text422State::kPageAttribute];
    page = static_cast<std::uint8_t>(TranslateRuns(page, k422Pages));
    std::ranges::copy(attributes, record.r422Attributes);
}
