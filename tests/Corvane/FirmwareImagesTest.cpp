#include "Corvane/FirmwareImages.h"
#include "Corvane/CorvaneDlg.h"
#include "Platform/Core/Text.h"
#include "Support/Sandbox.h"

#include <gtest/gtest.h>

namespace {

constexpr std::u16string_view kModel = u"QV01-CAN-A";

std::filesystem::path Create(const support::TempFolder& store, std::string_view name) {
    store.Write(name, "image");
    return store.Path() / name;
}

struct Choice {
    const char* what;
    /// The names in each; one ending in '/' is a folder, one ending in '~' an empty file, and one ending in
    /// '+' or '=' an image of 65,536 blocks of 64 bytes, or one byte less.
    std::vector<std::vector<const char*>> stores;
    std::optional<std::pair<int, const char*>> expected; ///< the store and the name
};

const Choice kChoices[] = {
    {"the newest, not the first by name",
     {{"QV01-CAN-A-V12.bin", "QV01-CAN-A-V13.bin"}},
     {{0, "QV01-CAN-A-V13.bin"}}},
    {"a later store's newer one",
     {{"QV01-CAN-A-V13.bin"}, {"QV01-CAN-A-V14.bin"}},
     {{1, "QV01-CAN-A-V14.bin"}}},
    {"an earlier store's newer one",
     {{"QV01-CAN-A-V14.bin"}, {"QV01-CAN-A-V13.bin"}},
     {{0, "QV01-CAN-A-V14.bin"}}},
    {"a tie between stores",
     {{}, {"QV01-CAN-A-V13.bin"}, {"QV01-CAN-A-V13.bin"}},
     {{1, "QV01-CAN-A-V13.bin"}}},
    {"a tie in a store", {{"QV01-CAN-A-V13.bin", "QV01-CAN-A-V13-b.BIN"}}, {{0, "QV01-CAN-A-V13-b.BIN"}}},
    {"a lower-case v, which is read as no version",
     {{"QV01-CAN-A-1-v14.bin", "QV01-CAN-A-V12.bin"}},
     {{0, "QV01-CAN-A-V12.bin"}}},
    {"only this model's images",
     {{"QV01-CAN-A-V12.bin", "QV01-CAN-AB-V14.bin", "QV01-CAN-B-V14.bin", "QV01-CAN-A-V14.txt"}},
     {{0, "QV01-CAN-A-V12.bin"}}},
    {"only what can be read", {{"QV01-CAN-A-V12.bin", "QV01-CAN-A-V14.bin/"}}, {{0, "QV01-CAN-A-V12.bin"}}},
    {"no empty file", {{"QV01-CAN-A-V12.bin", "QV01-CAN-A-V14.bin~"}}, {{0, "QV01-CAN-A-V12.bin"}}},
    {"none too large to send", {{"QV01-CAN-A-V12.bin", "QV01-CAN-A-V14.bin+"}}, {{0, "QV01-CAN-A-V12.bin"}}},
    {"the largest that can be sent",
     {{"QV01-CAN-A-V12.bin", "QV01-CAN-A-V14.bin="}},
     {{0, "QV01-CAN-A-V14.bin"}}},
    {"one without a version, alone", {{"QV01-CAN-A-latest.bin"}}, {{0, "QV01-CAN-A-latest.bin"}}},
    {"none", {{"QV01-CAN-B-V12.bin"}, {}}, std::nullopt},
};

TEST(FirmwareImages, TheNewestForTheModelIsChosenAndTiesGoToTheFirstStoreThenName) {
    for (const Choice& choice : kChoices) {
        SCOPED_TRACE(choice.what);
        std::vector<std::unique_ptr<support::TempFolder>> stores;
        std::vector<std::u16string> paths;
        for (const std::vector<const char*>& names : choice.stores) {
            const support::TempFolder& store = *stores.emplace_back(std::make_unique<support::TempFolder>());
            for (const std::string_view name : names) {
                if (name.ends_with('/'))
                    std::filesystem::create_directory(store.Path() / name.substr(0, name.size() - 1));
                else if (name.ends_with('~'))
                    store.Write(name.substr(0, name.size() - 1), "");
                else if (name.ends_with('+') || name.ends_with('='))
                    std::filesystem::resize_file(Create(store, name.substr(0, name.size() - 1)),
                                                 name.ends_with('+') ? 4'194'304 : 4'194'303);
                else
                    store.Write(name, "image");
            }
            paths.push_back(store.ProductPath());
        }
        std::optional<std::u16string> expected;
        if (choice.expected)
            expected = stores[choice.expected->first]->ProductPath(choice.expected->second);
        EXPECT_EQ(FindNewestImage(paths, kModel), expected);
    }
}

TEST(FirmwareImages, TheVersionIsTheTwoCharactersAfterTheFirstDashAndCapitalV) {
    const std::pair<std::u16string_view, std::u16string_view> kVersions[] = {
        {u"\\Storage Card\\QV01-CAN-A-V12.bin", u"1.2"},
        {u"QV01-CAN-A-V2.bin", u"2.."},          // read as 2.0
        {u"QV01-CAN-A-v12.bin", u"0.0"},         // a small v is no version
        {u"QV01-CAN-A-V1-V23-V45.bin", u"2.3"},  // the first that has two characters
        {u"\\Card-V99\\QV01-CAN-A.bin", u"0.0"}, // the folder's name is not read
        {u"QV01-CAN-A.bin", u"0.0"},
    };
    for (const auto& [path, expected] : kVersions) {
        std::u16string version;
        EXPECT_TRUE(CCorvaneDlg::GetImageVersion(path, version));
        EXPECT_EQ(version, expected) << platform::ToUtf8(path);
    }
}

} // namespace
