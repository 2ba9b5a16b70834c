// The head unit's texts come by two routes: in CAN segments, and in blocks that the module has gathered from
// the 422 line. Both end in line records: a length byte, whose top bit marks UTF-16, and that many bytes.

#include "Tesmar/Main/LumoDisplayDB.h"

#include "Tesmar/Main/CodeMapping.h"
#include "Tesmar/Main/LinkText.h"

namespace {

constexpr std::size_t kSegmentSize = 8;
constexpr std::uint8_t kFirstSegment = 0x10;
constexpr int kFirstLowerLine = 3;

/// The modes in which a player shows text.
constexpr CodeRun kTextModes[] = {{64, 73, 1}, {80, 85, 1}, {96, 99, 1}, {112, 114, 1}, {136, 136, 1}};

constexpr std::size_t kMax422BlockSize = 512;
constexpr std::uint8_t k422Marker = 0x7F;
constexpr std::size_t k422MarkerSize = 6;

enum BlockType : std::uint8_t { kNoticeBlock = 1, kScreenBlock = 2, kCoverBlock = 4 };
constexpr std::uint8_t kClearNotice = 5;
constexpr std::uint8_t kCoverCodes = 0xA0; ///< and the player's nibble

/// A screen may name its page by a code: a mode's code, or one of the codes that the head unit has for the
/// screens without a mode.
constexpr CodeRun kPagesByCode[] = {
    {4, 4, PAGE_422_STATION_NAME}, {6, 6, PAGE_422_RADIO_LIST},     {64, 73, PAGE_422_CD_PLAY},
    {80, 85, PAGE_422_USB_PLAY},   {96, 99, PAGE_422_MYMUSIC_PLAY}, {112, 113, PAGE_422_IPOD_PLAY},
    {49, 53, PAGE_422_PHONE},      {164, 167, PAGE_422_DISC_TRACK}, {255, 255, PAGE_422_CLEARED},
};

std::uint8_t PageOfCode(int code) {
    static_assert(PAGE_422_STATION_NAME == 0, "a code that is not listed gives the first page");
    return static_cast<std::uint8_t>(TranslateRuns(code, kPagesByCode));
}

struct LineFormat {
    std::size_t padding = 0;   ///< bytes between a length and its text
    bool keepsCutLine = false; ///< whether a line that the text's end cuts short is shown
};

/// Adds lines to those that are already counted.
void ReadLines(PayloadReader& reader, LineFormat format, TextLines& text) {
    while (text.count < TESMAR_TEXT_LINES) {
        const std::uint8_t header = reader.Take();
        const std::size_t length = Bits(header, 0, 6);
        reader.Skip(format.padding);
        if (length == 0 || reader.AtEnd() || (length > reader.Remaining() && !format.keepsCutLine))
            return;

        TextLine& line = text.lines[text.count++];
        if (Bit(header, 7))
            ReadUtf16Text(reader.TakeUpTo(length), line);
        else
            ReadCodePageText(reader.TakeUpTo(length), line);
    }
}

using Attributes = decltype(Text422State::attributes);

// A list's highlighted row is sent as one bit of a nibble.

std::uint8_t RowOfThree(int bit) {
    return bit == 4 ? 3 : bit;
}

std::uint8_t RowOfFour(int bit) {
    return bit == 8 ? 4 : RowOfThree(bit);
}

void ReadPackedRowIcons(PayloadReader& reader, Attributes& attributes) {
    attributes[3] = LowNibble(reader.Take());
    attributes[4] = HighNibble(reader.Peek());
    attributes[5] = LowNibble(reader.Take());
}

/// Reads what stands between a screen block's type and its lines. False for a screen that is not known,
/// with the reader at the byte that was not understood.
bool ReadScreenHeader(PayloadReader& reader, Attributes& attributes, LineFormat& format) {
    std::uint8_t& page = attributes[Text422State::kPageAttribute];
    if (reader.Accept(4)) {
        page = PAGE_422_STATION_NAME;
    } else if (reader.Accept(6)) {
        if (!reader.Accept(1))
            return false;
        page = PAGE_422_RADIO_LIST;
        attributes[2] = RowOfThree(LowNibble(reader.Take()));
    } else if (reader.Accept(33)) {
        page = PageOfCode(reader.Take());
    } else if (reader.Accept(34)) {
        page = PageOfCode(reader.Take());
        attributes[2] = RowOfThree(LowNibble(reader.Take()));
    } else if (reader.Accept(36)) {
        page = PAGE_422_IPOD_LIST;
        reader.Skip(2);
        for (const std::size_t row : {3, 4, 5})
            attributes[row] = LowNibble(reader.Take());
    } else if (reader.Accept(49)) {
        page = PAGE_422_PHONE;
        format.padding = 1;
    } else if (reader.Accept(50)) {
        if (!reader.Accept(3))
            return false;
        page = PAGE_422_REGISTERED_PHONES;
        attributes[2] = RowOfFour(LowNibble(reader.Peek()));
        attributes[6] = RowOfFour(HighNibble(reader.Take()));
    } else if (reader.Accept(51)) {
        if (reader.Accept(1))
            page = PAGE_422_PHONEBOOK;
        else if (reader.Accept(3) || reader.Accept(4))
            page = PAGE_422_CALL_HISTORY;
        else
            return false;
        ReadPackedRowIcons(reader, attributes);
    } else if (reader.Accept(52) && reader.Accept(2)) {
        page = PAGE_422_CONTACT;
        ReadPackedRowIcons(reader, attributes);
    } else {
        return false;
    }
    return true;
}

} // namespace

void CLumoDisplayDB::CanTextAssembly::Append(Payload segment) {
    // What lies beyond the announced length is padding.
    const std::size_t count = std::min(segment.size(), total - received);
    std::copy_n(segment.begin(), count, bytes.begin() + received);
    received += count;
}

void CLumoDisplayDB::DecodeCANText(Payload data) {
    const Payload segment = data.first(kSegmentSize);
    if (segment[0] == kFirstSegment) {
        // Even the shortest text waits for a following segment.
        m_canText = {.total = segment[1]};
        m_canText.Append(segment.subspan(2));
        m_audio.canText.text.count = 0;
        return;
    }

    // A text is complete as soon as its last byte is in, before the next byte is looked at. Once it is
    // delivered the assembly is empty, and any byte that follows finds an empty text, which cannot be
    // read: the rest of that segment and later ones are dropped until a first segment comes.
    for (const std::uint8_t& byte : segment.subspan(1)) {
        if (!DeliverCompleteCANText())
            return;
        m_canText.Append(Payload{&byte, 1});
    }
    DeliverCompleteCANText();
}

bool CLumoDisplayDB::DeliverCompleteCANText() {
    if (m_canText.received != m_canText.total)
        return true;
    if (!ParseCANText(Payload{m_canText.bytes}.first(m_canText.total), m_audio))
        return false;
    m_handler->UpdateCANStringData(m_audio);
    m_canText = {};
    return true;
}

bool CLumoDisplayDB::ParseCANText(Payload text, AudioDisplayState& state) {
    // An empty text reads as zeros: it stores sub-code 0 and mode 0, a mode without text.
    CanTextState& can = state.canText;
    PayloadReader reader{text};
    int firstLine = 0;
    can.subCode = reader.Take();
    switch (can.subCode) {
    case CAN_TEXT_BARE_A:
    case CAN_TEXT_BARE_B: break;
    case CAN_TEXT_LOWER_A:
    case CAN_TEXT_LOWER_B:
        can.modeCode = reader.Take();
        firstLine = kFirstLowerLine;
        break;
    default:
        can.modeCode = reader.Take();
        if (TranslateRuns(can.modeCode, kTextModes) == 0)
            return false;
        can.value1 = reader.TakeBigEndian();
        can.value2 = reader.TakeBigEndian();
    }

    can.text.count = firstLine;
    ReadLines(reader, {.keepsCutLine = true}, can.text);
    return true;
}

void CLumoDisplayDB::Decode422Text(Payload data) {
    const std::size_t length = std::min<std::size_t>(LittleEndianAt(data, 0), kMax422BlockSize);
    Parse422Text(PayloadReader{data.subspan(2)}.TakeUpTo(length), m_audio);
    m_handler->Update422StringData(m_audio);
}

bool CLumoDisplayDB::Parse422Text(Payload block, AudioDisplayState& state) {
    PayloadReader reader{block};
    reader.Skip(std::ranges::find(block, k422Marker) - block.begin());
    if (reader.AtEnd())
        return false;
    reader.Skip(k422MarkerSize);

    Attributes& attributes = state.text422.attributes;
    std::uint8_t& type = attributes[Text422State::kTypeAttribute];
    std::uint8_t& page = attributes[Text422State::kPageAttribute];
    state.text422.text.count = 0;

    LineFormat format;
    bool hasLines = false;
    if (reader.Accept(kScreenBlock)) {
        type = kScreenBlock;
        hasLines = ReadScreenHeader(reader, attributes, format);
    } else if (reader.Accept(kCoverBlock)) {
        type = kCoverBlock;
        page = PageOfCode(kCoverCodes | HighNibble(reader.Take()));
        hasLines = true;
    }

    // A notice may stand alone or follow either header.
    if (reader.Accept(kNoticeBlock)) {
        type = kNoticeBlock;
        if (reader.Peek() == kClearNotice) {
            page = PAGE_422_CLEARED;
            return true;
        }
    }
    if (!hasLines || reader.AtEnd())
        return false;

    ReadLines(reader, format, state.text422.text);
    return true;
}
