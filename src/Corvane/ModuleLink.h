#pragma once

#include "Tesmar/Include/Tesmar.h"

// Where the module is connected, and how this unit introduces itself to it.
inline constexpr int kModulePort = 3;
inline constexpr int kModuleBaud = 115200;
inline constexpr IdentBlock kIdentification{
    .messageId = 0, .vendorIndex = 22, .number = 1, .vehicleIndex = 57, .param6 = 4, .param7 = 150};
