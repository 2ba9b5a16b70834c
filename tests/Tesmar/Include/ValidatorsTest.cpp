#include "Tesmar/Include/TesmarValidators.h"

#include "Tesmar/Main/Hex.h"

#include <gtest/gtest.h>

namespace {

TEST(Validators, AcceptUpToEachLimit) {
    const struct {
        const char* bytes;
        bool identBlock;
        bool moduleIdent;
    } cases[] = {
        {"FFFF 1D FF 4C00 40 4C00", true, true},   {"0000 1E 00 0000 00 0100", false, false},
        {"0000 00 00 4D00 00 0100", false, false}, {"0000 00 00 0001 00 0100", false, false},
        {"0000 00 00 0000 41 0100", false, true},  {"0000 00 00 0000 00 0000", false, true},
        {"0000 00 00 0000 00 4D00", true, false},  {"0000 00 00 0000 00 8713", true, false},
        {"0000 00 00 0000 00 8813", false, false},
    };
    for (const auto& ident : cases) {
        EXPECT_EQ(IsValidIdentBlock(Hex(ident.bytes).data()), ident.identBlock) << ident.bytes;
        EXPECT_EQ(IsValidModuleIdent(Hex(ident.bytes).data()), ident.moduleIdent) << ident.bytes;
    }
    EXPECT_FALSE(IsValidIdentBlock(nullptr));
    EXPECT_FALSE(IsValidModuleIdent(nullptr));
}

} // namespace
