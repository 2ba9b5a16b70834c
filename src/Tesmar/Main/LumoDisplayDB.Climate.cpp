#include "Tesmar/Main/LumoDisplayDB.h"

namespace {

constexpr std::uint8_t kNotSent = 255;
constexpr std::uint8_t kExtendedCode = 3;

// Temperatures are sent in half degrees above a base.
constexpr double kSetTempBase = 16.0;
constexpr double kOutsideTempBase = -41.0;

// The ends of the dial, which stand for LO and HI.
constexpr double kDialLowEnd = 17.0;
constexpr double kDialHighEnd = 32.0;

void ReadSetTemp(std::uint8_t raw, double& setTemp) {
    if (raw == kNotSent)
        return;
    const double degrees = kSetTempBase + raw / 2.0;
    if (degrees <= kDialLowEnd)
        setTemp = kSetTempLow;
    else if (degrees >= kDialHighEnd)
        setTemp = kSetTempHigh;
    else
        setTemp = degrees;
}

} // namespace

void CLumoDisplayDB::DecodeAHUSetTemp(Payload data) {
    ReadSetTemp(data[0], m_ahu.driverTemp);
    ReadSetTemp(data[4], m_ahu.passengerTemp);
    m_handler->UpdateAHUSetTempInfo(m_ahu);
}

void CLumoDisplayDB::DecodeAHUStatus(Payload data) {
    m_ahu.airflowCode = LowNibble(data[0]);
    m_ahu.autoMode = Bit(data[1], 0);
    m_ahu.recirculating = Bit(data[1], 2);
    m_ahu.airConditionerCode = LowNibble(data[2]);
    m_ahu.dual = Bit(data[3], 0);
    m_ahu.powerCode = HighNibble(data[3]);
    m_ahu.airCleaningCode = Bits(data[5], 4, 5);
    m_ahu.fanCode = data[7];
    m_handler->UpdateAHUStatusInfo(m_ahu);

    if (data[0] != kNotSent && Bit(data[1], 4))
        m_handler->RequestAHUPopup();
}

void CLumoDisplayDB::DecodeAHUStatusExt(Payload data) {
    m_ahu.extendedFlag = data[0] == kExtendedCode;
    m_handler->UpdateAHUStatusInfo(m_ahu);
}

void CLumoDisplayDB::DecodeAHUMode(Payload data) {
    m_ahu.modeCode = HighNibble(data[1]);
    m_ahu.modeFlag = !Bit(data[0], 0);
    m_handler->UpdateAHUModeInfo(m_ahu);
}

void CLumoDisplayDB::DecodeExternalTemp(Payload data) {
    m_ahu.outsideTemp = static_cast<int>(kOutsideTempBase + data[0] / 2.0);
    m_handler->UpdateAHUExternaltempInfo(m_ahu);
}
