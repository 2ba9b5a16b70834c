#include "Tesmar/Main/VehicleRecords.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

namespace {

using ByteMap = std::map<std::size_t, int>;

/// The bytes of a record that are not 0, by offset.
template <typename Record>
ByteMap NonZeroBytes(const Record& record) {
    std::uint8_t bytes[sizeof record];
    std::memcpy(bytes, &record, sizeof record);
    ByteMap found;
    for (std::size_t offset = 0; offset < sizeof record; ++offset) {
        if (bytes[offset] != 0)
            found[offset] = bytes[offset];
    }
    return found;
}

TEST(Records, ALoadedLibraryStartsFromTheDefaults) {
    const VehicleRecords loaded{};
    // "0:00:00" in UTF-16, low byte first
    const ByteMap playTime{{0, '0'}, {2, ':'}, {4, '0'}, {6, '0'}, {8, ':'}, {10, '0'}, {12, '0'}};

    EXPECT_EQ(NonZeroBytes(loaded.normal), (ByteMap{{2124, 1}, {2169, 1}})); // setup category, option
    EXPECT_EQ(NonZeroBytes(loaded.setupValues), (ByteMap{{24, 1}}));
    EXPECT_EQ(NonZeroBytes(loaded.ipod), playTime);
    EXPECT_EQ(NonZeroBytes(loaded.usb), playTime);
    EXPECT_EQ(NonZeroBytes(loaded.myMusic), playTime);
    EXPECT_EQ(NonZeroBytes(loaded.media), playTime);
    EXPECT_EQ(NonZeroBytes(loaded.externalTemp),
              (ByteMap{{0, 0x9D}, {1, 0xFF}, {2, 0xFF}, {3, 0xFF}})); // -99
    EXPECT_EQ(NonZeroBytes(loaded.setTemp),                           // -99.0 twice
              (ByteMap{{5, 0xC0}, {6, 0x58}, {7, 0xC0}, {13, 0xC0}, {14, 0x58}, {15, 0xC0}}));
    EXPECT_EQ(NonZeroBytes(loaded.illumination), (ByteMap{{12, 255}}));

    for (const ByteMap& empty :
         {NonZeroBytes(loaded.clockSetting), NonZeroBytes(loaded.bluetooth), NonZeroBytes(loaded.status),
          NonZeroBytes(loaded.radio), NonZeroBytes(loaded.strings), NonZeroBytes(loaded.albumArt),
          NonZeroBytes(loaded.currentTime), NonZeroBytes(loaded.ahuStatus), NonZeroBytes(loaded.ahuMode),
          NonZeroBytes(loaded.moduleVersion), NonZeroBytes(loaded.moduleId), NonZeroBytes(loaded.keyEvent)})
        EXPECT_EQ(empty, ByteMap{});
}

} // namespace
