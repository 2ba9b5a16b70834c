#include "Tesmar/Main/LumoDisplayDB.h"

#include "Tesmar/Include/TesmarValidators.h"
#include "Tesmar/Main/LinkMessageId.h"
#include "Tesmar/Main/LinkText.h"

namespace {

constexpr std::size_t kModelTextSize = 6;
constexpr int kFullBrightnessPermille = 1000;

void FormatVersion(TesmarText<17>& text, int tenths) {
    FormatText(text, u"%d.%d", tenths / 10, tenths % 10);
}

/// Full brightness comes out as 254, since 2.55 is a little less than that in binary. The 255 that is left
/// over means that no message has come yet.
int ToBrightnessLevel(int permille) {
    return static_cast<int>(std::min(permille, kFullBrightnessPermille) / 10.0 * 2.55);
}

} // namespace

void CLumoDisplayDB::DecodeModuleVersion(Payload data) {
    FormatVersion(m_module.versionText, data[0]);
    m_module.extraByte = data[1];
    ReadCodePageText(data.subspan(2, kModelTextSize), m_module.modelText);
    m_handler->UpdateModuleVersionInfo(m_module);
}

void CLumoDisplayDB::DecodeModuleId(Payload data) {
    std::array<std::uint8_t, TESMAR_IDENT_SIZE> view{};
    std::copy_n(data.begin(), view.size() - kMessageIdSize, view.begin() + kMessageIdSize);
    if (!IsValidModuleIdent(view.data()))
        return;

    m_module.vendorIndex = data[0];
    m_module.number = data[1];
    m_module.vehicleIndex = LittleEndianAt(data, 2);
    m_module.revisionLetter = data[4];
    m_module.secondVehicleIndex = LittleEndianAt(data, 5);
    FormatVersion(m_module.versionText, data[7]);
    m_handler->UpdateModuleIdRecord(m_module);
}

void CLumoDisplayDB::DecodeIllumination(Payload data) {
    m_module.illuminationValue = data[0] / 10.0;
    m_module.illuminationExtra = data[2];
    m_module.illuminationOn = data[4] != 0;
    m_module.brightnessLevel = m_module.illuminationOn ? ToBrightnessLevel(LittleEndianAt(data, 6)) : 0;
    m_handler->UpdateIlluminationInfo(m_module);
}
