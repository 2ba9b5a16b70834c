#include "Corvane/ModuleCodes.h"

// No code may begin with a V, which in an image's name introduces its version.
// clang-format off
constexpr decltype(g_moduleCodes) g_moduleCodes{
    u"AB", u"BQ", u"CD", u"DV", u"EL", u"FW", u"GX", u"HS", u"IR", u"JT", // vendor 0
    u"KV", u"LR", u"MK", u"NS", u"OL", u"PV", u"RD", u"SK", u"TV", u"UM", // vendor 10
    u"WD", u"XD", u"QV", u"YM", u"ZV", u"AW", u"BV", u"CR", u"DN", u"EK", // vendor 20

    u"___", u"GL2", u"MP3", u"TT4", u"ZD5", u"_KT_", u"LN7", u"SK1", u"YH2", u"HM_", // vehicle 0
    u"KL4", u"RP5", u"XT6", u"DD7", u"JM1", u"PN2", u"WK3", u"CAN", u"HR5", u"NL6", // vehicle 10
    u"UP7", u"AT1", u"GD2", u"MM3", u"TN4", u"ZK5", u"FH6", u"LR7", u"SL1", u"YP2", // vehicle 20
    u"ET3", u"KD4", u"RM5", u"LD_", u"DK7", u"JH1", u"PR2", u"WL3", u"BP4", u"HT5", // vehicle 30
    u"ND6", u"UM7", u"AN1", u"GK2", u"MH3", u"TR4", u"ZL5", u"FP6", u"LT7", u"SD1", // vehicle 40
    u"YM2", u"EN3", u"KK4", u"RH5", u"XR6", u"DL7", u"JP1", u"ZR3", u"WD3", u"BM4", // vehicle 50
    u"HN5", u"NK6", u"UH7", u"AR1", u"GL3", u"MP4", u"TT5", u"ZD6", u"FM6", u"LN8", // vehicle 60
    u"SK2", u"YH3", u"ER3", u"KL5", u"RP6", u"XT7", u"DD8", // vehicle 70
};

constexpr decltype(g_vendorNames) g_vendorNames{
    u"Abrenta", u"Belquor", u"Cindrel", u"Dovrane", u"Elmuth", // 0
    u"Fenwyra", u"Galdrix", u"Hestrel", u"Irvalo", u"Jontrel", // 5
    u"Kelvara", u"Lurenth", u"Morvik", u"Nestrava", u"Olmira", // 10
    u"Pravell", u"Rundell", u"Selvik", u"Torvane", u"Ulmeth", // 15
    u"Wendral", u"Xandrel", u"Quovane", u"Yelmar", u"Zorvath", // 20
    u"Ardwen", u"Brisvel", u"Caldrun", u"Drevona", u"Eskarn", // 25
};
// clang-format on

static_assert(!g_moduleCodes.back().empty() && !g_vendorNames.back().empty(), "a row is missing");

std::u16string_view GetVendorCode(int vendorIndex) {
    return g_moduleCodes.at(vendorIndex);
}

std::u16string_view GetVehicleCode(int vehicleIndex) {
    return g_moduleCodes.at(TESMAR_VENDOR_COUNT + vehicleIndex);
}

std::u16string_view GetVendorDisplayName(int vendorIndex) {
    return vendorIndex >= 0 && vendorIndex < TESMAR_VENDOR_COUNT ? g_vendorNames[vendorIndex] : kNotAvailable;
}
