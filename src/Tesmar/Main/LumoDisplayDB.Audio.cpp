#include "Tesmar/Main/LumoDisplayDB.h"

#include "Tesmar/Main/LinkText.h"

#include <utility>

namespace {

constexpr std::uint8_t kVolumeUnchanged = 255;

SourceMenu ReadSourceMenu(Payload data) {
    if (Bits(data[4], 0, 2) == 0)
        return {};
    return {
        .modeSelect = !Bit(data[4], 4),
        .sourceSelect = Bit(data[4], 4),
        .cd = Bit(data[5], 5),
        .usb = Bit(data[5], 6),
        .aux = Bit(data[5], 7),
        .myMusic = Bit(data[4], 0),
        .btAudio = Bit(data[4], 1),
    };
}

void ReadPlayer(Payload data, PlayerState& player) {
    const int minutes = HighNibble(data[1]);
    FormatText(player.playTime, u"%01d:%02d:%02d", minutes / 60, minutes % 60, Bits(data[0], 2, 7));
    player.stateCode = HighNibble(data[2]);
    player.repeatCode = LowNibble(data[2]);
    player.progress = (Bits(data[2], 0, 0) << 8 | data[3]) / 3;
    player.total = BigEndianAt(data, 4);
    player.track = BigEndianAt(data, 6);
}

} // namespace

void CLumoDisplayDB::DecodePopup(Payload data) {
    ScreenState& screen = m_audio.screen;
    if (data[0] != screen.modeCode)
        screen.previousModeCode = std::exchange(screen.modeCode, data[0]);

    screen.previousPopupCode = data[1] != screen.popupCode ? screen.popupCode : 0;
    screen.popupCode = data[1];
    BuildPopupText(screen.popupCode, screen.popup);

    screen.optionBit = Bit(data[2], 0);
    screen.softKey = Bits(data[2], 2, 4);
    screen.listCursor = Bits(data[2], 5, 6);
    screen.menuCursor = Bits(data[3], 2, 6);
    screen.sourceMenu = ReadSourceMenu(data);
    screen.softKeyBar = Bit(data[5], 3);
    if (data[7] != kVolumeUnchanged)
        screen.volume = Bits(data[7], 0, 5);
    m_handler->UpdateNormalInfo(m_audio);
}

void CLumoDisplayDB::DecodeEqOption(Payload) {
    m_audio.screen.hasEqualiser = true;
    m_handler->UpdateNormalInfo(m_audio);
}

void CLumoDisplayDB::DecodeAudioFlags(Payload data) {
    ScreenState& screen = m_audio.screen;
    const bool mute = Bit(data[0], 4);
    const bool rearSeatLock = Bit(data[0], 2);
    if (mute == screen.mute && rearSeatLock == screen.rearSeatLock)
        return;

    screen.mute = mute;
    screen.rearSeatLock = rearSeatLock;
    m_handler->UpdateNormalInfo(m_audio);
}

void CLumoDisplayDB::DecodeDeviceStatus(Payload data) {
    m_audio.devices = {
        .listPosition = BigEndianAt(data, 0),
        .listCount = BigEndianAt(data, 2),
        .editChecks = static_cast<std::uint8_t>(Bits(data[5], 0, 2)),
        .disc = Bit(data[6], 0),
        .aux = Bit(data[6], 2),
        .usb = Bit(data[6], 4),
        .ipod = Bit(data[6], 6),
        .bluetoothCode = Bits(data[7], 0, 1),
        .extraFlag = Bit(data[7], 3),
        .voiceCode = Bits(data[7], 3, 4),
    };
    m_handler->UpdateStatusInfo(m_audio);
}

void CLumoDisplayDB::DecodeBTStatus(Payload data) {
    m_audio.bluetooth.statusHigh = HighNibble(data[0]);
    m_audio.bluetooth.statusLow = LowNibble(data[0]);
    m_handler->UpdateBTInfo(m_audio);
}

void CLumoDisplayDB::DecodeBTCall(Payload data) {
    BluetoothState& bluetooth = m_audio.bluetooth;
    bluetooth.stateFlag = Bit(data[1], 0);
    bluetooth.callTime = BigEndianAt(data, 1);
    bluetooth.callNumber = BigEndianAt(data, 3);
    bluetooth.micVolume = LowNibble(data[5]);
    bluetooth.micMute = Bits(data[5], 4, 5) == 1;
    bluetooth.callStateCode = LowNibble(data[7]);
    bluetooth.level = 0;
    m_handler->UpdateBTInfo(m_audio);
}

void CLumoDisplayDB::DecodeIPODPlay(Payload data) {
    ReadPlayer(data, m_audio.ipod);
    m_handler->UpdateIPODPlayInfo(m_audio);
}

void CLumoDisplayDB::DecodeUSBPlay(Payload data) {
    ReadPlayer(data, m_audio.usb);
    m_handler->UpdateUSBPlayInfo(m_audio);
}

void CLumoDisplayDB::DecodeMyMusicPlay(Payload data) {
    ReadPlayer(data, m_audio.myMusic);
    m_handler->UpdateMyMusicPlayInfo(m_audio);
}

void CLumoDisplayDB::DecodeMediaPlay(Payload data) {
    ReadPlayer(data, m_audio.media);
    m_handler->UpdateMediaPlayInfo(m_audio);
}
