#include "Tesmar/Main/LumoDisplayDB.h"

namespace {

/// The sliders are sent with their centre at 10.
constexpr int Slider(std::uint8_t byte) {
    return Bits(byte, 0, 5) - 10;
}

} // namespace

void CLumoDisplayDB::DecodeSetupMenu(Payload data) {
    SetupMenuState& menu = m_audio.setupMenu;
    menu = {.category = LowNibble(data[0]), .item = HighNibble(data[0])};
    if (menu.category == SETUP_CATEGORY_PHONE) {
        menu.rawByte = data[1];
    } else {
        menu.subItem = LowNibble(data[1]);
        menu.level = HighNibble(data[1]);
    }
    m_handler->UpdateSetupMenu(m_audio);
}

void CLumoDisplayDB::DecodeSoundSetting(Payload data) {
    m_audio.sound = {
        .balance = Slider(data[0]),
        .fader = Slider(data[1]),
        .bass = Slider(data[2]),
        .middle = Slider(data[3]),
        .treble = Slider(data[4]),
        .voiceVolume = Bits(data[5], 0, 5),
        .speedVolumeCode = LowNibble(data[7]),
        .eqPresetCode = HighNibble(data[7]),
    };
    m_handler->UpdateSoundSetting(m_audio);
}

void CLumoDisplayDB::DecodeDisplaySetting(Payload data) {
    m_audio.display = {
        .modePopup = Bit(data[0], 0),
        .textScroll = Bit(data[0], 4),
        .mp3Info = Bit(data[2], 4),
        .brightnessModeCode = HighNibble(data[3]),
        .brightnessLevel = LowNibble(data[4]),
        .voiceModeCode = Bits(data[3], 0, 1),
        .languageCode = Bits(data[5], 0, 1),
        .clockWhenOffCode = Bits(data[6], 0, 1),
        .displayCode = HighNibble(data[7]),
    };
    m_handler->UpdateDisplaySetting(m_audio);
}

void CLumoDisplayDB::DecodePhoneSetting(Payload data) {
    m_audio.phone = {
        .registeredCount = HighNibble(data[0]),
        .autoDownload = Bit(data[1], 0),
        .audioStreaming = Bit(data[1], 4),
        .micVolume = LowNibble(data[2]),
        .phonebookCount = BigEndianAt(data, 3),
    };
    m_handler->UpdatePhoneSetting(m_audio);
}
