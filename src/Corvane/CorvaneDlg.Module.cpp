// Which module is fitted, and whether it is the one that this program is made for.
#include "Corvane/CorvaneDlg.h"

#include "Corvane/SysCtrlDlgV2.h"
#include "Platform/Core/Text.h"
#include "Tesmar/Include/Tesmar.h"

#include <cstring>

namespace {

constexpr std::u16string_view kExpectedModel = u"QV-01-CAN-ZR3";
constexpr std::string_view kAcceptedRevisions = "AKB";

bool HasKnownIndexes(const ModuleIdRecord& record) {
    // The record opens with the identification's bytes, less the message id.
    constexpr std::size_t kMessageIdSize = sizeof(IdentBlock::messageId);
    std::array<std::uint8_t, TESMAR_IDENT_SIZE> view{};
    std::memcpy(&view[kMessageIdSize], &record, view.size() - kMessageIdSize);
    return IsValidModuleIdent(view.data());
}

std::u16string_view TrimUnderscores(std::u16string_view code) {
    while (code.starts_with(u'_'))
        code.remove_prefix(1);
    while (code.ends_with(u'_'))
        code.remove_suffix(1);
    return code;
}

} // namespace

void CCorvaneDlg::OnModuleIdRecord(const ModuleIdRecord& record) {
    if (!HasKnownIndexes(record))
        return;
    m_strModuleVersion = record.versionText.Get();
    m_nModuleVendor = record.vendorIndex;
    m_nModuleNumber = record.number;
    m_nModuleVehicle = record.secondVehicleIndex;
    m_chModuleRevision = record.revisionLetter;

    const std::u16string_view vendor = GetVendorCode(m_nModuleVendor);
    const std::u16string_view vehicle = GetVehicleCode(record.vehicleIndex);
    const std::u16string_view secondVehicle = GetVehicleCode(m_nModuleVehicle);
    m_strModuleModelId =
        platform::Format(u"%s%02d-%s-%c", vendor, m_nModuleNumber, vehicle, m_chModuleRevision);
    m_strModuleVehicle = TrimUnderscores(secondVehicle);

    const std::u16string model =
        platform::Format(u"%s-%02d-%s-%s", vendor, m_nModuleNumber, vehicle, secondVehicle);
    m_bModuleAccepted =
        model == kExpectedModel &&
        kAcceptedRevisions.find(static_cast<char>(m_chModuleRevision)) != std::string_view::npos;
    // A module identifies itself again after a download, with the version just flashed.
    if (m_pSysCtrlDlg != nullptr)
        m_pSysCtrlDlg->ShowModuleIdentity();
    ShowFirmwarePrompt();
}
