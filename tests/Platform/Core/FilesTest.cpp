#include "Platform/Core/Files.h"
#include "Platform/Core/Process.h"
#include "Platform/Core/Stores.h"
#include "Support/Sandbox.h"

#include <gmock/gmock.h>

#include <csignal>
#include <sys/resource.h>

using namespace platform;
using support::ScopedSetting;
using support::TempFolder;
using testing::ElementsAre;

namespace {

/// Makes writes fail part way, as on a full card.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_previous);
        const rlimit limit{bytes, m_previous.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_previous); }

private:
    rlimit m_previous{};
};

} // namespace

TEST(Paths, OnlyABackslashSeparates) {
    EXPECT_EQ(ToHostPath(u"\\카드\\N/A.bin"), "/카드/N\\A.bin");
    EXPECT_EQ(FromHostPath("/카드/N\\A.bin"), u"\\카드\\N/A.bin");
}

TEST(Files, CopyReplacesItsTargetButNeverItself) {
    const TempFolder folder;
    const std::string image(40'000, 'x');
    folder.Write("image", image);
    folder.Write("copy", "old");
    std::filesystem::create_directory_symlink(folder.Path(), folder.Path() / "alias");

    EXPECT_TRUE(CopyFile(folder.ProductPath("image"), folder.ProductPath("copy")));
    EXPECT_EQ(folder.Read("copy"), image);
    EXPECT_FALSE(CopyFile(folder.ProductPath("image"), folder.ProductPath("alias/image")));
    EXPECT_FALSE(CopyFile(folder.ProductPath("alias"), folder.ProductPath("copy")));
    EXPECT_THAT(ListFolder(folder.ProductPath()), ElementsAre(u"alias", u"copy", u"image"));
}

TEST(Files, AWriteThatFailsPartWayLeavesEverythingAsItWas) {
    const TempFolder folder;
    const std::string image(40'000, 'x');
    folder.Write("image", image);
    folder.Write("settings", "old");
    {
        const FileSizeLimit limit{20'000};
        EXPECT_FALSE(CopyFile(folder.ProductPath("image"), folder.ProductPath("copy")));
        EXPECT_FALSE(ReplaceFile(folder.ProductPath("settings"), image));
    }
    EXPECT_EQ(ReadFile(folder.ProductPath("settings"), 100), "old");
    EXPECT_THAT(ListFolder(folder.ProductPath()), ElementsAre(u"image", u"settings"));
}

TEST(Stores, AreTheConfiguredFoldersThatExistInOrder) {
    const TempFolder first;
    const TempFolder second;
    const ScopedSetting stores{"VELT_STORES", first.Path().string() + "::/absent:" + second.Path().string()};
    const std::vector<Volume> volumes = MountedVolumes().value();
    ASSERT_EQ(volumes.size(), 2u);
    EXPECT_EQ(volumes[0].path, first.ProductPath());
    EXPECT_EQ(volumes[1].path, second.ProductPath());
    EXPECT_TRUE(volumes[0].removable);

    const ScopedSetting none{"VELT_STORES", ""};
    EXPECT_TRUE(MountedVolumes().value().empty());
}

// One lock for each name and folder, and another user may not open it.
TEST(NamedMutex, HasOneOwnerAtATime) {
    const TempFolder folder;
    const TempFolder other;
    {
        const NamedMutex first{folder.ProductPath(), u"Global\\{name}:5"};
        EXPECT_EQ(first.GetStatus(), NamedMutex::Status::Owned);
        EXPECT_EQ(NamedMutex(folder.ProductPath(), u"Global\\{name}:5").GetStatus(),
                  NamedMutex::Status::AlreadyExists);
        EXPECT_EQ(NamedMutex(folder.ProductPath(), u"Global\\{name}:6").GetStatus(),
                  NamedMutex::Status::Owned);
        EXPECT_EQ(NamedMutex(other.ProductPath(), u"Global\\{name}:5").GetStatus(),
                  NamedMutex::Status::Owned);
    }
    EXPECT_EQ(NamedMutex(folder.ProductPath(), u"Global\\{name}:5").GetStatus(), NamedMutex::Status::Owned);
    EXPECT_THAT(ListFolder(folder.ProductPath()),
                ElementsAre(u"Global-{name}-5.lock", u"Global-{name}-6.lock"));
    EXPECT_EQ(std::filesystem::status(folder.Path() / "Global-{name}-5.lock").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(NamedMutex, FollowsNoLinkInItsPlace) {
    const TempFolder folder;
    const TempFolder elsewhere;
    std::filesystem::create_symlink(elsewhere.Path() / "target", folder.Path() / "name.lock");
    EXPECT_EQ(NamedMutex(folder.ProductPath(), u"name").GetStatus(), NamedMutex::Status::Failed);
    EXPECT_FALSE(std::filesystem::exists(elsewhere.Path() / "target"));
}
