#pragma once

#include "Tesmar/Include/TesmarValidators.h"

#include <array>
#include <string_view>

inline constexpr std::u16string_view kNotAvailable = u"N/A";

/// The vendors' codes, followed by the vehicles'.
extern const std::array<std::u16string_view, int{TESMAR_VENDOR_COUNT} + int{TESMAR_VEHICLE_COUNT}>
    g_moduleCodes;
extern const std::array<std::u16string_view, TESMAR_VENDOR_COUNT> g_vendorNames;

/// For indexes that IsValidModuleIdent has passed.
std::u16string_view GetVendorCode(int vendorIndex);
std::u16string_view GetVehicleCode(int vehicleIndex);

/// "N/A" for an index that names no vendor.
std::u16string_view GetVendorDisplayName(int vendorIndex);
