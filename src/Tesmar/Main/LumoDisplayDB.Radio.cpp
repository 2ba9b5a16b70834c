#include "Tesmar/Main/LumoDisplayDB.h"

#include "Tesmar/Main/CodeMapping.h"
#include "Tesmar/Main/LinkText.h"

namespace {

constexpr CodePair kBands[] = {{1, BAND_FM1}, {2, BAND_FM2}, {4, BAND_AM}};

constexpr int kAmBaseKilohertz = 531;
constexpr int kAmStepKilohertz = 9;
constexpr int kFmBaseTenthsOfMegahertz = 875;

// The presets lie ten bits apart, from the top bit of the first byte on, with a gap after the fourth. The
// message does not name its band, so each is read both ways.
constexpr int kPresetStartBits[TESMAR_RADIO_PRESETS] = {0, 10, 20, 30, 41, 51};
constexpr int kFmCodeBits = 8;
constexpr int kAmCodeBits = 7;
constexpr int kAmCodeOffset = 2;

/// `count` bits from bit `start` on, counting from the top of the first byte.
std::uint8_t BitField(Payload data, int start, int count) {
    const int window = BigEndianAt(data, start / 8);
    return static_cast<std::uint8_t>((window >> (16 - start % 8 - count)) & ((1 << count) - 1));
}

} // namespace

void CLumoDisplayDB::DecodeRadioPresets(Payload data) {
    RadioState& radio = m_audio.radio;
    for (std::size_t preset = 0; preset < TESMAR_RADIO_PRESETS; ++preset) {
        const int start = kPresetStartBits[preset];
        FormatFrequency(BAND_AM, BitField(data, start + kAmCodeOffset, kAmCodeBits), radio.amPresets[preset]);
        FormatFrequency(BAND_FM1, BitField(data, start, kFmCodeBits), radio.fmPresets[preset]);
    }
    m_handler->UpdateRadioInfo(m_audio);
}

void CLumoDisplayDB::DecodeRadioTune(Payload data) {
    const auto band = static_cast<DecoderBand>(Translate(LowNibble(data[0]), kBands));
    if (band == BAND_UNKNOWN)
        return;

    RadioState& radio = m_audio.radio;
    radio.band = band;
    radio.preset = HighNibble(data[0]);
    radio.scanCode = LowNibble(data[2]);
    radio.stereo = Bit(data[3], 0);
    const auto amCode = static_cast<std::uint8_t>(data[1] << 1 | data[2] >> 7);
    FormatFrequency(band, band == BAND_AM ? amCode : data[1], radio.tuned);
    m_handler->UpdateRadioInfo(m_audio);
}

void CLumoDisplayDB::FormatFrequency(DecoderBand band, std::uint8_t code, FrequencyText& text) {
    switch (band) {
    case BAND_AM: FormatText(text, u"%d", kAmBaseKilohertz + code * kAmStepKilohertz); break;
    case BAND_FM1:
    case BAND_FM2: FormatText(text, u"%.1f", (kFmBaseTenthsOfMegahertz + code) / 10.0); break;
    case BAND_UNKNOWN: text.Set(u""); break;
    }
}
