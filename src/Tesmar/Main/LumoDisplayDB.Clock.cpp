#include "Tesmar/Main/LumoDisplayDB.h"

namespace {

constexpr int kBaseYear = 2000;

// Both messages begin with the time of day.

std::uint8_t Hour(Payload data) {
    return Bits(data[0], 2, 5);
}

std::uint8_t Minute(Payload data) {
    return Bits(data[0], 0, 1) << 4 | HighNibble(data[1]);
}

std::uint8_t HalfOfDay(Payload data) {
    return Bits(data[1], 2, 3);
}

} // namespace

void CLumoDisplayDB::DecodeClockSetting(Payload data) {
    m_audio.clock = {
        .hour = Hour(data),
        .minute = Minute(data),
        .formatCode = HalfOfDay(data),
        .day = Bits(data[2], 0, 4),
        .month = LowNibble(data[3]),
        .dayCode = HighNibble(data[3]),
        .year = kBaseYear + data[4],
    };
    m_handler->UpdateClockSettingInfo(m_audio);
}

void CLumoDisplayDB::DecodeCurrentTime(Payload data) {
    const std::uint8_t lastField = LowNibble(data[5]);
    m_ahu.time = {data[2], data[3], data[4], Hour(data), Minute(data), HalfOfDay(data), lastField};
    m_handler->UpdateAHUCurrentTime(m_ahu);
}
