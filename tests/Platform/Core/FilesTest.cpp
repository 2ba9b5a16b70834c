#include "Platform/Core/Files.h"
#include "Platform/Core/Process.h"
#include "Platform/Core/Stores.h"
#include "Support/Sandbox.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace platform;
using support::ScopedSetting;
using support::TempFolder;
using testing::ElementsAre;
using namespace std::string_literals;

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

namespace {

/// A unit's block devices and what is mounted from them, for MountedVolumes to read.
class FakeUnit {
public:
    struct Mount {
        std::string disk;
        std::string partition; ///< empty for a file system on the whole disk
        unsigned major = 0;
        unsigned minor = 0;
        std::string removable; ///< what the disk says of itself
        std::string type;      ///< of its device, "SD" for a card
        std::string mountedOn;
    };

    FakeUnit() { OverrideSystemTables(SystemTables{Path("mounts"), Path("block")}); }
    ~FakeUnit() { OverrideSystemTables(std::nullopt); }
    FakeUnit(const FakeUnit&) = delete;
    FakeUnit& operator=(const FakeUnit&) = delete;

    /// False when the system does not let us make the device's node.
    bool Add(const Mount& mount) const {
        namespace fs = std::filesystem;
        const fs::path disk = m_folder.Path() / "devices" / mount.disk;
        fs::create_directories(disk / "device");
        std::ofstream{disk / "removable"} << mount.removable;
        std::ofstream{disk / "device" / "type"} << mount.type;
        const fs::path device = mount.partition.empty() ? disk : disk / mount.partition;
        if (!mount.partition.empty()) {
            fs::create_directories(device);
            std::ofstream{device / "partition"} << 1;
        }
        fs::create_directories(Path("block"));
        fs::create_directory_symlink(device, Path("block") + '/' + std::to_string(mount.major) + ':' +
                                                 std::to_string(mount.minor));

        const std::string node = Path(device.filename().string());
        std::ofstream{Path("mounts"), std::ios::app} << node << ' ' << mount.mountedOn << " vfat rw 0 0\n";
        return mknod(node.c_str(), S_IFBLK | 0600, makedev(mount.major, mount.minor)) == 0;
    }

private:
    std::string Path(std::string_view name) const { return (m_folder.Path() / name).string(); }

    TempFolder m_folder;
};

/// Leaves a setting unset for as long as it lives.
class ScopedUnset {
public:
    explicit ScopedUnset(const char* name) : m_name(name) {
        if (const char* value = std::getenv(name))
            m_previous = value;
        unsetenv(name);
    }
    ~ScopedUnset() {
        if (m_previous)
            setenv(m_name, m_previous->c_str(), 1);
    }
    ScopedUnset(const ScopedUnset&) = delete;
    ScopedUnset& operator=(const ScopedUnset&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_previous;
};

} // namespace

TEST(Stores, AreTheMountedRemovableDevicesButNoneOnTheDiskThatHoldsTheRoot) {
    // A unit that boots from the card in its built-in slot, with another card and a stick beside it.
    const ScopedUnset stores{"VELT_STORES"};
    const FakeUnit unit;
    const bool made = unit.Add({"mmcblk0", "mmcblk0p2", 179, 2, "0", "SD", "/"}) &&
                      unit.Add({"mmcblk0", "mmcblk0p1", 179, 1, "0", "SD", "/boot/firmware"}) &&
                      unit.Add({"sda", "sda1", 8, 1, "1", "", "/media/stick"}) &&
                      unit.Add({"mmcblk1", "mmcblk1p1", 179, 33, "0", "SD", "/media/card"}) &&
                      unit.Add({"sdb", "", 8, 16, "0", "", "/data"});
    if (!made)
        GTEST_SKIP() << "no device nodes can be made here";

    std::vector<std::pair<std::u16string, bool>> seen;
    const std::vector<Volume> volumes = MountedVolumes().value();
    for (const Volume& volume : volumes)
        seen.emplace_back(volume.path, volume.removable);
    EXPECT_THAT(seen, ElementsAre(std::pair{u"\\"s, false}, std::pair{u"\\boot\\firmware"s, false},
                                  std::pair{u"\\media\\stick"s, true}, std::pair{u"\\media\\card"s, true},
                                  std::pair{u"\\data"s, false}));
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
