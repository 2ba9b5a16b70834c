#include "Platform/Core/Files.h"
#include "Platform/Core/Process.h"
#include "Platform/Core/Stores.h"
#include "Support/Sandbox.h"

#include <gmock/gmock.h>

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>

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

// A file is still itself only as long as nothing has written to it or taken its name, whatever it looks like.
TEST(Files, ADeletionWaitsForTheVeryFileThatWasSeen) {
    const auto setModified = [](const std::filesystem::path& file, long nanoseconds) {
        const timespec times[] = {{.tv_sec = 0, .tv_nsec = UTIME_OMIT},
                                  {.tv_sec = 1'600'000'000, .tv_nsec = nanoseconds}};
        utimensat(AT_FDCWD, file.c_str(), times, 0);
    };
    const struct {
        const char* what;
        std::function<void(const TempFolder&)> meanwhile;
        bool deleted;
    } cases[] = {
        {"nothing", [](const TempFolder&) {}, true},
        {"written over in place, at its size and within the second",
         [&](const TempFolder& folder) {
             std::fstream{folder.Path() / "file", std::ios::in | std::ios::out | std::ios::binary} << "new";
             setModified(folder.Path() / "file", 750'000'000);
         },
         false},
        {"another of its size and time renamed over it",
         [&](const TempFolder& folder) {
             folder.Write("other", "new");
             setModified(folder.Path() / "other", 250'000'000);
             std::filesystem::rename(folder.Path() / "other", folder.Path() / "file");
         },
         false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        const TempFolder folder;
        folder.Write("file", "old");
        setModified(folder.Path() / "file", 250'000'000);
        const std::optional<FileIdentity> seen = IdentityOf(folder.ProductPath("file"));
        ASSERT_TRUE(seen);
        each.meanwhile(folder);
        EXPECT_EQ(DeleteFileIfUnchanged(folder.ProductPath("file"), *seen), each.deleted);
        EXPECT_EQ(folder.Read("file").has_value(), !each.deleted);
    }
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

TEST(NamedMutex, HasOneOwnerAtATime) {
    const TempFolder folder;
    const ScopedSetting runtime{"XDG_RUNTIME_DIR", folder.Path()};
    {
        const NamedMutex first{u"Global\\{name}"};
        EXPECT_EQ(first.GetStatus(), NamedMutex::Status::Owned);
        EXPECT_EQ(NamedMutex{u"Global\\{name}"}.GetStatus(), NamedMutex::Status::AlreadyExists);
    }
    EXPECT_EQ(NamedMutex{u"Global\\{name}"}.GetStatus(), NamedMutex::Status::Owned);
}
