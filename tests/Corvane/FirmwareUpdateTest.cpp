#include "Corvane/Globals.h"
#include "ModuleSim/Module.h"
#include "Platform/Core/Descriptor.h"
#include "Platform/Core/Files.h"
#include "Platform/Core/Text.h"
#include "Support/OverlayRig.h"

#include <fcntl.h>
#include <fstream>
#include <gmock/gmock.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace std::chrono_literals;
using platform::ListFolder;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

constexpr const char* kImage = "QV01-CAN-A-V12.bin";
constexpr const char* kNewerImage = "QV01-CAN-A-V13.bin";
constexpr const char* kMarker = "DEVEZUDA.cfg";
const std::string kContents(100, 'x');
const std::string kNewerContents(130, 'y');
/// 65,536 blocks of 64 bytes: with its padding block, one more than a download can number.
const std::string kTooLarge(4'194'304, 'z');

constexpr platform::Point kYes{300, 310};
constexpr platform::Point kUpdateNow{460, 256};
constexpr platform::Point kStart{600, 295};
constexpr platform::Point kClose{600, 390};
constexpr platform::Message kUpdated{0x5A2, 0, 0};
constexpr int kProgressBar = 1000;
constexpr int kStatusText = 1003;
constexpr int kStartButton = 1001;
constexpr int kModuleFirmware = 1004;

/// A card with its lock switch on, for as long as it lives: its files can be read, and neither written
/// nor deleted, nor can files be added. Permissions do not hold for the superuser, so for one it also marks
/// them immutable.
class LockedCard {
public:
    explicit LockedCard(const std::filesystem::path& folder) : m_folder(folder) {
        for (const auto& entry : std::filesystem::directory_iterator{folder})
            m_entries.push_back(entry.path());
        m_entries.push_back(folder);
        for (const std::filesystem::path& entry : m_entries) {
            chmod(entry.c_str(), std::filesystem::is_directory(entry) ? 0555 : 0444);
            SetImmutable(entry, true);
        }
    }
    ~LockedCard() {
        for (const std::filesystem::path& entry : m_entries) {
            SetImmutable(entry, false);
            chmod(entry.c_str(), 0755);
        }
    }

    /// Whether this machine lets a card be locked.
    bool Holds() const {
        const int file = open((m_folder / "probe").c_str(), O_WRONLY | O_CREAT, 0644);
        if (file >= 0)
            close(file);
        return file < 0;
    }

private:
    static void SetImmutable(const std::filesystem::path& entry, bool immutable) {
        const int file = open(entry.c_str(), O_RDONLY | O_NONBLOCK);
        int flags = 0;
        if (file >= 0 && ioctl(file, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            ioctl(file, FS_IOC_SETFLAGS, &flags);
        }
        if (file >= 0)
            close(file);
    }

    std::filesystem::path m_folder;
    std::vector<std::filesystem::path> m_entries;
};

/// Sets a file's time of last modification, to the nanosecond.
void SetModified(const std::filesystem::path& file, timespec time) {
    const timespec times[] = {{.tv_sec = 0, .tv_nsec = UTIME_OMIT}, time};
    ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
}

class FirmwareOffer : public testing::Test, public OverlayRig {
protected:
    void AcceptOffer(const modulesim::Identity& identity = {}) {
        programFolder.Write(kImage, kContents);
        programFolder.Write(kMarker, "");
        Identify(identity);
        Post({0x59F, 11, 1});
        Tap(kYes);
    }

    bool BothFilesRemain() const { return programFolder.Read(kImage) && programFolder.Read(kMarker); }
    void SetUp() override { Start(); }
};

class StartWithMarker : public testing::Test, public OverlayRig {};

class SystemDialog : public testing::Test, public OverlayRig {
protected:
    void SetUp() override {
        Start();
        Identify();
        dialog = &OpenSystemDialog();
        UseModule();
    }

    /// Halvern has the port by now, and keeps its first address.
    void UseModule() { m_port.emplace("VELT_COM3", module.Path()); }

    /// Calls `meanwhile` at each step, until the dialog can be closed again.
    void Download(const std::function<void()>& meanwhile = [] {}) {
        Tap(kStart);
        FollowDownload(meanwhile);
    }

    void FollowDownload(const std::function<void()>& meanwhile = [] {}) {
        ASSERT_FALSE(dialog->IsItemEnabled(platform::IDCANCEL));
        for (int step = 0; step < 2000 && !dialog->IsItemEnabled(platform::IDCANCEL); ++step) {
            meanwhile();
            Advance(20ms);
            module.Poll(m_now += 20ms);
        }
        module.TakeReceived();
        Advance(4s);
    }

    /// Halvern runs in real time, and identifies itself when it has the port again.
    bool LinkReopens() {
        for (int attempt = 0; attempt < 3000; ++attempt, std::this_thread::sleep_for(10ms)) {
            module.Poll(m_now);
            for (const modulesim::Bytes& payload : module.TakeReceived())
                if (payload[0] == 0x09)
                    return true;
        }
        return false;
    }

    modulesim::Module module{{.identity = std::nullopt, .baud = 0}};
    platform::Dialog* dialog = nullptr;

private:
    std::optional<support::ScopedSetting> m_port;
    std::chrono::milliseconds m_now{0};
};

class SystemDialogTexts : public testing::Test, public OverlayRig {
protected:
    /// Program model, program version, module model, module firmware, model id and vehicle, status.
    std::vector<std::u16string> OpenAndRead() {
        const platform::Dialog& dialog = OpenSystemDialog();
        std::vector<std::u16string> texts;
        for (const int id : {1008, 1005, 1009, 1004, 1006, kStatusText})
            texts.push_back(dialog.GetItemText(id));
        Tap(kClose);
        return texts;
    }
};

} // namespace

TEST_F(FirmwareOffer, YesMovesANewerImageOfThisModelAndNoOther) {
    // Images for the letters '\\' and '/', if a separator were taken for one or for an ordinary character.
    std::filesystem::create_directory(programFolder.Path() / "QV01-CAN-");
    programFolder.Write("QV01-CAN-/-V13.bin", kContents);
    programFolder.Write("QV01-CAN-\\-V13.bin", kContents);
    for (const modulesim::Identity other : {modulesim::Identity{.version = 12},
                                            {.letter = '*'},
                                            {.letter = '?'},
                                            {.letter = '\\'},
                                            {.letter = '/'}}) {
        AcceptOffer(other);
        EXPECT_THAT(ListFolder(store.ProductPath()), IsEmpty());
    }
    AcceptOffer();
    EXPECT_EQ(store.Read(kImage), kContents);
    EXPECT_TRUE(store.Read(kMarker));
    EXPECT_FALSE(programFolder.Read(kImage) || programFolder.Read(kMarker));
}

// The image that "yes" moved last time may still lie beside the program, if the card was swapped since.
TEST_F(FirmwareOffer, OffersTheNewestImageEvenBehindAnOlderOne) {
    programFolder.Write(kNewerImage, kNewerContents);
    AcceptOffer({.version = 12});
    EXPECT_EQ(store.Read(kNewerImage), kNewerContents);
    EXPECT_TRUE(store.Read(kMarker));
    EXPECT_FALSE(store.Read(kImage));
}

// A download numbers its blocks in 16 bits, so that a larger image could never be sent.
TEST_F(FirmwareOffer, PassesOverAnImageTooLargeToSendAndSaysSoOnce) {
    programFolder.Write(kNewerImage, kTooLarge);
    programFolder.Write(kMarker, "");
    testing::internal::CaptureStderr();
    Identify();
    EXPECT_FALSE(g_drawMain.GetFwUpdateOfferPopup());
    AcceptOffer();
    const std::string trace = testing::internal::GetCapturedStderr();
    EXPECT_EQ(store.Read(kImage), kContents);
    EXPECT_FALSE(store.Read(kNewerImage));

    const std::string line = (programFolder.Path() / kNewerImage).string() +
                             " is passed over: its 4194304 bytes are more than a download can number in "
                             "blocks of 64 (at most 4194303).";
    std::size_t count = 0;
    for (std::size_t at = trace.find(line); at != std::string::npos; at = trace.find(line, at + 1))
        ++count;
    EXPECT_EQ(count, 1u) << trace;
}

TEST_F(FirmwareOffer, AFailedCopyLeavesNothingOnTheStore) {
    for (const char* blocked : {kImage, kMarker}) {
        SCOPED_TRACE(blocked);
        std::filesystem::create_directory(store.Path() / blocked);
        AcceptOffer();
        EXPECT_THAT(ListFolder(store.ProductPath()), ElementsAre(platform::FromUtf8(blocked)));
        EXPECT_TRUE(BothFilesRemain());
        std::filesystem::remove(store.Path() / blocked);
    }
}

TEST_F(FirmwareOffer, NothingIsDeletedWhenTheProgramRunsFromTheStore) {
    const support::ScopedSetting stores{"VELT_STORES", programFolder.Path()};
    AcceptOffer();
    EXPECT_TRUE(BothFilesRemain());
}

// Until the update, the full screen stays up for its popup.
TEST_F(StartWithMarker, ShowsTheFullScreenAndKeepsItUpWhateverIsTouched) {
    constexpr platform::Rect kFull{0, -48, 800, 528};
    store.Write(kImage, kContents);
    store.Write(kMarker, "");
    Start();
    EXPECT_EQ(Frame(), kFull);
    Identify();
    for (const platform::Point point : {platform::Point{50, 40}, {400, 200}, {400, 420}})
        Tap(point);
    Advance(10s);
    EXPECT_EQ(Frame(), kFull);
    EXPECT_EQ(programFolder.Read("Corvane.cfg"), "1\r\n0\r\n0\r\n0\r\n");
}

// A module may name itself another model for a moment. The popup is for the module that the image is for.
TEST_F(StartWithMarker, AnotherModelIsAskedNothingAndTheNextRightOneIsAskedAgain) {
    constexpr platform::Rect kFull{0, -48, 800, 528};
    store.Write(kImage, kContents);
    store.Write(kMarker, "");
    // While an update waits for its module, nothing else is offered.
    programFolder.Write("QV01-CAN-B-V13.bin", kContents);
    programFolder.Write(kMarker, "");
    Start();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round); // first before the popup is up, then over it
        Identify({.letter = 'B'});
        EXPECT_FALSE(g_drawMain.GetFwUpdateRequiredPopup() || g_drawMain.GetFwUpdateOfferPopup());
        Advance(150ms);
        Identify();
        EXPECT_TRUE(g_drawMain.GetFwUpdateRequiredPopup());
    }
    Advance(10s);
    EXPECT_EQ(Frame(), kFull);
    EXPECT_TRUE(store.Read(kMarker));

    // With another model, the full screen takes touches and hides by itself; the right one brings it back.
    Identify({.letter = 'B'});
    Tap({400, 200});
    EXPECT_EQ(Frame(), (platform::Rect{0, 432, 800, 48}));
    Tap({400, 450});
    EXPECT_EQ(Frame(), kFull);
    Advance(10s);
    EXPECT_EQ(Frame(), platform::Rect{});
    EXPECT_FALSE(g_drawMain.GetFwUpdateOfferPopup());
    Identify();
    Advance(10s);
    EXPECT_EQ(Frame(), kFull);
    EXPECT_TRUE(g_drawMain.GetFwUpdateRequiredPopup());
}

// A card that a bump pulls out for a moment takes the marker with it, and brings it back.
TEST_F(StartWithMarker, ACardPulledForAMomentEndsNothing) {
    store.Write(kImage, kContents);
    store.Write(kMarker, "");
    Start();
    const support::TempFolder drawer;
    std::filesystem::rename(store.Path(), drawer.Path() / "card");
    Identify();
    EXPECT_FALSE(g_drawMain.GetFwUpdateRequiredPopup());
    std::filesystem::rename(drawer.Path() / "card", store.Path());
    Identify();
    EXPECT_TRUE(g_drawMain.GetFwUpdateRequiredPopup());
    EXPECT_TRUE(store.Read(kMarker));
}

/// Starts of the program over one card, each ended before any update.
class Restarts : public testing::Test {
protected:
    struct Outcome {
        bool startsFull; ///< before the module has identified itself
        bool asks;       ///< the update-required popup is up, and the full screen is held up for it
        bool hasMarker;  ///< afterwards

        bool operator==(const Outcome&) const = default;
    };

    Outcome StartAndQuit(const modulesim::Identity& identity = {}) {
        OverlayRig rig;
        const support::ScopedSetting setting{"VELT_STORES", stores};
        rig.Start();
        const bool startsFull = rig.Frame() == kFullFrame;
        rig.Identify(identity);
        const bool popup = g_drawMain.GetFwUpdateRequiredPopup();
        rig.Advance(10s);
        const bool held = rig.Frame() == kFullFrame;
        EXPECT_EQ(popup, held);
        return {startsFull, popup && held, card.Read(kMarker).has_value()};
    }

    static constexpr platform::Rect kFullFrame{0, -48, 800, 528};
    support::TempFolder card;
    std::string stores = card.Path();
};

TEST_F(Restarts, AskForAPendingUpdateUntilItIsNoLongerNeeded) {
    card.Write(kImage, kContents);
    card.Write(kMarker, "");
    EXPECT_EQ(StartAndQuit(), (Outcome{true, true, true}));
    EXPECT_EQ(StartAndQuit(), (Outcome{true, true, true}));
    // A model that has no image on the card is asked nothing, and the update waits for its module.
    EXPECT_EQ(StartAndQuit({.letter = 'B'}), (Outcome{true, false, true}));
    EXPECT_EQ(StartAndQuit(), (Outcome{true, true, true}));

    // A marker that no image on the card could ever satisfy ends at the next identification, of any model.
    const struct {
        const char* name;
        const char* image; ///< alone on the card with the marker
        const std::string& contents;
        modulesim::Identity identity;
    } ends[] = {
        {"the module runs it already", kImage, kContents, {.version = 12}},
        {"the module runs a later one", kImage, kContents, {.version = 13}},
        {"another model, with an image of its own that it runs",
         "QV01-CAN-B-V10.bin",
         kContents,
         {.letter = 'B'}},
        {"no image left", nullptr, kContents, {}},
        {"no image left, and another model", nullptr, kContents, {.letter = 'B'}},
        {"only an image too large to send", kNewerImage, kTooLarge, {}},
    };
    for (const auto& end : ends) {
        SCOPED_TRACE(end.name);
        std::filesystem::remove_all(card.Path());
        std::filesystem::create_directory(card.Path());
        if (end.image)
            card.Write(end.image, end.contents);
        card.Write(kMarker, "");
        EXPECT_EQ(StartAndQuit(end.identity), (Outcome{true, false, false}));
        EXPECT_EQ(StartAndQuit(end.identity), (Outcome{false, false, false}));
        if (end.image) {
            EXPECT_EQ(card.Read(end.image), end.contents);
        }
    }
}

// A download whose end went unacknowledged, or was cut short by the power, leaves the module's old image
// on the card, and "yes" to the next offer adds the new one beside it; or the new one came on another card.
TEST_F(Restarts, AskForTheNewestImageEvenBehindAnOlderOne) {
    const support::TempFolder nextCard;
    const struct {
        const char* where;
        const support::TempFolder& folder;
        std::string stores;
    } places[] = {
        {"beside it", card, card.Path()},
        {"on the next card", nextCard, card.Path().string() + ":" + nextCard.Path().string()},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.where);
        stores = place.stores;
        card.Write(kImage, kContents);
        place.folder.Write(kNewerImage, kNewerContents);
        card.Write(kMarker, "");
        EXPECT_EQ(StartAndQuit({.version = 12}), (Outcome{true, true, true}));
        EXPECT_EQ(StartAndQuit({.version = 12}), (Outcome{true, true, true}));
        EXPECT_EQ(StartAndQuit({.version = 13}), (Outcome{true, false, false}));
        std::filesystem::remove(place.folder.Path() / kNewerImage);
    }
}

// An update from a locked card leaves its files behind, and they ask for nothing more.
TEST_F(Restarts, ALockedCardAsksOnlyWhileTheModuleLacksItsImage) {
    card.Write(kImage, kContents);
    card.Write(kMarker, "");
    const LockedCard locked{card.Path()};
    if (!locked.Holds())
        GTEST_SKIP() << "files cannot be locked here";
    EXPECT_EQ(StartAndQuit(), (Outcome{true, true, true}));
    EXPECT_EQ(StartAndQuit({.version = 12}), (Outcome{true, false, true}));
}

TEST_F(SystemDialog, ShowsTheVersionsAndIgnoresStartWithoutAnImage) {
    EXPECT_EQ(dialog->GetItemText(1004), u"V 1.0");
    EXPECT_EQ(dialog->GetItemText(1006), u"QV01-CAN-A [ZR3]");
    programFolder.Write(kImage, kContents); // not a store
    store.Write("QV01-CAN-B-V12.bin", kContents);
    for (const char* stores : std::initializer_list<const char*>{"", "/absent", nullptr}) {
        std::optional<support::ScopedSetting> setting;
        if (stores)
            setting.emplace("VELT_STORES", stores);
        Tap(kStart);
        EXPECT_EQ(dialog->GetItemText(kStatusText), u"");
        EXPECT_TRUE(dialog->IsItemEnabled(platform::IDCANCEL));
    }
    Advance(4s);
    EXPECT_THAT(module.TakeReceived(), IsEmpty());
}

// The dialog shows what is known of the module when it opens; before the module has identified itself
// that is nothing, under vendor 0 and number 0.
TEST_F(SystemDialogTexts, ShowWhatIsKnownOfTheModuleWhenTheDialogOpens) {
    Start();
    EXPECT_THAT(OpenAndRead(), ElementsAre(u"Quovane-01, 5G Aurel 2015", u"V 1.2", u"Abrenta-00, N/A", u"N/A",
                                           u"N/A []", u""));
    Identify();
    EXPECT_THAT(OpenAndRead(), ElementsAre(u"Quovane-01, 5G Aurel 2015", u"V 1.2",
                                           u"Quovane-01, 5G Aurel 2015", u"V 1.0", u"QV01-CAN-A [ZR3]", u""));
}

TEST_F(SystemDialogTexts, FollowTheModuleWhileTheDialogIsOpen) {
    Start();
    const platform::Dialog& dialog = OpenSystemDialog();
    const auto moduleTexts = [&] {
        return std::vector{dialog.GetItemText(1009), dialog.GetItemText(kModuleFirmware),
                           dialog.GetItemText(1006)};
    };
    Identify();
    EXPECT_THAT(moduleTexts(), ElementsAre(u"Quovane-01, 5G Aurel 2015", u"V 1.0", u"QV01-CAN-A [ZR3]"));
    Identify({.number = 2, .letter = 'B', .version = 12});
    EXPECT_THAT(moduleTexts(), ElementsAre(u"Quovane-02, 5G Aurel 2015", u"V 1.2", u"QV02-CAN-B [ZR3]"));
}

TEST_F(SystemDialog, TakesTheNewestImageOverAllTheStores) {
    const support::TempFolder empty;
    const support::TempFolder older;
    const support::TempFolder newer;
    older.Write(kImage, kContents);
    newer.Write(kNewerImage, kNewerContents);
    const support::ScopedSetting stores{"VELT_STORES", empty.Path().string() + ":" + older.Path().string() +
                                                           ":" + newer.Path().string()};
    Download();
    EXPECT_EQ(module.FlashedImage(), modulesim::Bytes(kNewerContents.begin(), kNewerContents.end()));
    EXPECT_FALSE(newer.Read(kNewerImage));
    EXPECT_EQ(older.Read(kImage), kContents);
}

// An empty file is no image, however new its name; an image whose name holds no version is one.
TEST_F(SystemDialog, DownloadsAnImageWithoutAVersionButNoEmptyFile) {
    store.Write(kImage, kContents);
    store.Write(kNewerImage, "");
    Download();
    EXPECT_EQ(module.FlashedImage(), modulesim::Bytes(kContents.begin(), kContents.end()));
    EXPECT_FALSE(store.Read(kImage));
    EXPECT_TRUE(LinkReopens());

    store.Write("QV01-CAN-A-latest.bin", kNewerContents);
    Download();
    EXPECT_EQ(module.FlashedImage(), modulesim::Bytes(kNewerContents.begin(), kNewerContents.end()));
    EXPECT_THAT(ListFolder(store.ProductPath()), ElementsAre(platform::FromUtf8(kNewerImage)));
    EXPECT_TRUE(LinkReopens());
}

// After a download, the image that the module got goes with the marker beside it, and nothing else does:
// not a file put in its place, nor the files of a card put in in its stead, nor a marker on another store.
TEST_F(SystemDialog, DeletesOnlyTheImageSentAndTheMarkerOnItsStore) {
    struct Cards {
        support::TempFolder first;
        support::TempFolder second;
        support::TempFolder drawer; ///< where a card that is taken out goes

        void TakeOut(const support::TempFolder& card) const {
            std::filesystem::rename(card.Path(), drawer.Path() / card.Path().filename());
        }
    };
    const auto onFirst = [](const Cards& cards) {
        cards.first.Write(kImage, kContents);
        cards.first.Write(kMarker, "");
    };
    const auto bothStay = [](const Cards& cards) {
        EXPECT_EQ(cards.first.Read(kImage), kContents);
        EXPECT_TRUE(cards.first.Read(kMarker));
    };
    const auto newerFilesStay = [](const Cards& cards) {
        EXPECT_EQ(cards.first.Read(kImage), kNewerContents);
        EXPECT_TRUE(cards.first.Read(kMarker));
    };
    const struct {
        const char* what;
        std::function<void(const Cards&)> layOut;
        std::function<void(const Cards&)> meanwhile;
        std::function<void(const Cards&)> check;
    } cases[] = {
        {"an image put in place of the one being sent", onFirst,
         [](const Cards& cards) {
             cards.first.Write("replacement", kNewerContents);
             std::filesystem::rename(cards.first.Path() / "replacement", cards.first.Path() / kImage);
         },
         newerFilesStay},
        {"the card swapped for one with files of its own", onFirst,
         [](const Cards& cards) {
             cards.TakeOut(cards.first);
             std::filesystem::create_directory(cards.first.Path());
             cards.first.Write(kImage, kNewerContents);
             cards.first.Write(kMarker, "");
         },
         newerFilesStay},
        {"the image written over in place, at its size and within the second",
         [&](const Cards& cards) {
             onFirst(cards);
             SetModified(cards.first.Path() / kImage, {.tv_sec = 1'600'000'000, .tv_nsec = 250'000'000});
         },
         [](const Cards& cards) {
             std::fstream{cards.first.Path() / kImage, std::ios::in | std::ios::out | std::ios::binary}
                 << kContents;
             SetModified(cards.first.Path() / kImage, {.tv_sec = 1'600'000'000, .tv_nsec = 750'000'000});
         },
         bothStay},
        {"an image of its size and time renamed over it", onFirst,
         [](const Cards& cards) {
             struct stat image {};
             ASSERT_EQ(stat((cards.first.Path() / kImage).c_str(), &image), 0);
             cards.first.Write("replacement", kContents);
             SetModified(cards.first.Path() / "replacement", image.st_mtim);
             std::filesystem::rename(cards.first.Path() / "replacement", cards.first.Path() / kImage);
         },
         bothStay},
        {"the card taken out, so that another store is the first",
         [&](const Cards& cards) {
             onFirst(cards);
             cards.second.Write(kMarker, "");
         },
         [](const Cards& cards) { cards.TakeOut(cards.first); },
         [](const Cards& cards) { EXPECT_TRUE(cards.second.Read(kMarker)); }},
        {"the image from the second store",
         [](const Cards& cards) {
             cards.first.Write(kMarker, "");
             cards.second.Write(kImage, kContents);
             cards.second.Write(kMarker, "");
         },
         [](const Cards&) {},
         [](const Cards& cards) {
             EXPECT_TRUE(cards.first.Read(kMarker));
             EXPECT_THAT(ListFolder(cards.second.ProductPath()), IsEmpty());
         }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        const Cards cards;
        each.layOut(cards);
        const support::ScopedSetting stores{"VELT_STORES",
                                            cards.first.Path().string() + ":" + cards.second.Path().string()};
        bool changed = false;
        // Once the first request has come, the image is open.
        Download([&] {
            if (!changed && !module.TakeReceived().empty()) {
                each.meanwhile(cards);
                changed = true;
            }
        });
        EXPECT_EQ(dialog->GetItemText(kStatusText),
                  u"F/W 업데이트를 무사히 마쳤습니다. 3초후에 재부팅됩니다.");
        EXPECT_EQ(module.FlashedImage(), modulesim::Bytes(kContents.begin(), kContents.end()));
        each.check(cards);
        EXPECT_TRUE(LinkReopens());
    }
}

// While the module restarts, the dialog does not answer; what the driver taps meanwhile is lost.
TEST_F(SystemDialog, IsDeadToTouchesUntilTheModuleHasRestarted) {
    constexpr platform::Rect kFull{0, -48, 800, 528};
    store.Write(kImage, kContents);
    bool naviTold = false;
    Download([&] {
        naviTold = naviTold || std::ranges::count(TakeNaviMessages(), kUpdated) > 0;
        Tap(kClose);
    });
    EXPECT_TRUE(naviTold) << "the buttons came alive before the waits were over";
    EXPECT_EQ(module.FlashedImage(), modulesim::Bytes(100, 'x'));
    EXPECT_EQ(backend.FrontDialog(), dialog);
    EXPECT_TRUE(dialog->IsItemEnabled(kStartButton));
    EXPECT_EQ(Frame(), kFull);
    Tap(kClose);
    EXPECT_NE(backend.FrontDialog(), dialog);
    EXPECT_EQ(Frame(), kFull);
}

TEST_F(SystemDialog, AFailedDownloadKeepsItsImageForAnotherTry) {
    store.Write(kImage, kContents);
    store.Write(kMarker, ""); // The offer was taken up in this run.
    module.Inject(
        {.kind = modulesim::Fault::Kind::Silence, .request = modulesim::Request::Data, .packet = 1});
    Download();
    EXPECT_EQ(dialog->GetItemText(kStatusText), u"응답이 없어서 F/W 업데이트에 실패 했습니다.");
    EXPECT_EQ(dialog->GetProgressPosition(kProgressBar), 64) << "where the second block was sent";
    EXPECT_EQ(store.Read(kImage), kContents);
    EXPECT_TRUE(store.Read(kMarker));
    EXPECT_THAT(TakeNaviMessages(), Not(Contains(kUpdated)));
    EXPECT_TRUE(LinkReopens());

    module.ClearFaults();
    Download();
    EXPECT_EQ(dialog->GetItemText(kStatusText), u"F/W 업데이트를 무사히 마쳤습니다. 3초후에 재부팅됩니다.");
    EXPECT_EQ(dialog->GetProgressPosition(kProgressBar), 100);
    EXPECT_EQ(module.FlashedImage(), modulesim::Bytes(100, 'x'));
    EXPECT_FALSE(store.Read(kImage));
    EXPECT_FALSE(store.Read(kMarker));
    EXPECT_THAT(TakeNaviMessages(), Contains(kUpdated));
    EXPECT_TRUE(LinkReopens());
}

// A port that cannot be opened when the download starts is told as such, and the trace says which and why,
// as the library's does when it takes the port back; the image stays for a try that finds the port.
TEST_F(SystemDialog, APortThatCannotBeOpenedIsToldAndNamed) {
    enum class Spoil { Held, Absent, Unplugged };
    const std::pair<Spoil, std::string> cases[] = {
        {Spoil::Held, "held by another program"}, // first, while the library has not got the port
        {Spoil::Absent, "No such file or directory"},
        {Spoil::Unplugged, "No such file or directory"}, // last, since the module does not come back
    };
    for (const auto& [spoil, reason] : cases) {
        SCOPED_TRACE(reason);
        store.Write(kImage, kContents);
        store.Write(kMarker, "");
        std::string tty = module.Path();
        std::optional<support::ScopedSetting> elsewhere;
        platform::Descriptor number; ///< Keeps an unplugged tty's name from going to a new one meanwhile.
        CSerial other;
        switch (spoil) {
        case Spoil::Absent:
            tty = programFolder.Path() / "gone";
            elsewhere.emplace("VELT_COM3", tty);
            break;
        case Spoil::Unplugged:
            number = platform::Descriptor{open(tty.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK)};
            module.Unplug();
            break;
        case Spoil::Held: ASSERT_EQ(other.Open(u"COM3:"), 0); break;
        }

        testing::internal::CaptureStderr();
        Download();
        const std::string trace = testing::internal::GetCapturedStderr();
        EXPECT_EQ(dialog->GetItemText(kStatusText), u"포트를 여는데 실패했습니다.");
        const std::string failure = "COM3: (" + tty + ") cannot be opened: " + reason + ".\r\n";
        EXPECT_THAT(trace, HasSubstr("FW_DNLD_SERIAL : " + failure));
        EXPECT_EQ(trace.find("FW_DNLD_SERIAL"), trace.rfind("FW_DNLD_SERIAL")) << "one line";
        EXPECT_THAT(trace, HasSubstr("KX_LUMO_MAIN : " + failure));
        EXPECT_EQ(store.Read(kImage), kContents);
        EXPECT_TRUE(store.Read(kMarker));
        EXPECT_THAT(TakeNaviMessages(), Not(Contains(kUpdated)));
        if (spoil == Spoil::Unplugged)
            return;

        other.Close();
        elsewhere.reset();
        Download();
        EXPECT_EQ(dialog->GetItemText(kStatusText),
                  u"F/W 업데이트를 무사히 마쳤습니다. 3초후에 재부팅됩니다.");
        EXPECT_EQ(module.FlashedImage(), modulesim::Bytes(kContents.begin(), kContents.end()));
        EXPECT_THAT(TakeNaviMessages(), Contains(kUpdated));
        EXPECT_TRUE(LinkReopens());
    }
}

TEST_F(SystemDialog, UpdatesFromALockedCardAndLeavesWhatItCannotDelete) {
    store.Write(kImage, kContents);
    store.Write(kMarker, "");
    const LockedCard locked{store.Path()};
    if (!locked.Holds())
        GTEST_SKIP() << "files cannot be locked here";
    Download();
    EXPECT_EQ(dialog->GetItemText(kStatusText), u"F/W 업데이트를 무사히 마쳤습니다. 3초후에 재부팅됩니다.");
    EXPECT_EQ(module.FlashedImage(), modulesim::Bytes(100, 'x'));
    EXPECT_EQ(store.Read(kImage), kContents);
    EXPECT_TRUE(store.Read(kMarker));
    EXPECT_THAT(TakeNaviMessages(), Contains(kUpdated));
    EXPECT_TRUE(LinkReopens());
}

/// The program started with a download pending, and the module asks for it.
class PendingDownload : public SystemDialog {
protected:
    void SetUp() override {
        store.Write(kImage, kContents);
        store.Write(kMarker, "");
        OpenFromThePopup();
    }

    void OpenFromThePopup(const modulesim::Identity& identity = {}) {
        OverlayRig::Start();
        Identify(identity);
        ASSERT_TRUE(g_drawMain.GetFwUpdateRequiredPopup());
        Tap(kUpdateNow);
        Advance(200ms);
        dialog = backend.FrontDialog();
        ASSERT_EQ(dialog->GetItemText(1006), u"QV01-CAN-A [ZR3]");
        UseModule();
    }
};

TEST_F(PendingDownload, IsNoLongerPendingOnceItHasFailed) {
    module.Inject({.kind = modulesim::Fault::Kind::Refuse, .request = modulesim::Request::End, .times = 10});
    Download();
    EXPECT_EQ(dialog->GetItemText(kStatusText), u"F/W 업데이트 정보를 보내는데 실패했습니다.");
    EXPECT_EQ(dialog->GetProgressPosition(kProgressBar), 64) << "where the last block was sent";
    Tap(kClose);
    ASSERT_NE(backend.FrontDialog(), dialog);

    Identify();
    EXPECT_FALSE(g_drawMain.GetFwUpdateRequiredPopup());
    EXPECT_EQ(store.Read(kImage), kContents);
}

/// The marker on the first store and the image on the second, as files placed by hand may lie.
class PendingOnTheSecondStore : public PendingDownload {
protected:
    void SetUp() override {
        store.Write(kMarker, "");
        second.Write(kImage, kContents);
        OpenFromThePopup();
    }

    support::TempFolder second;

private:
    support::ScopedSetting m_stores{"VELT_STORES", store.Path().string() + ":" + second.Path().string()};
};

TEST_F(PendingOnTheSecondStore, TheMarkerThatMadeItPendingGoesWithTheImage) {
    Download();
    EXPECT_EQ(dialog->GetItemText(kStatusText), u"F/W 업데이트를 무사히 마쳤습니다. 3초후에 재부팅됩니다.");
    EXPECT_THAT(ListFolder(store.ProductPath()), IsEmpty());
    EXPECT_THAT(ListFolder(second.ProductPath()), IsEmpty());
}

TEST_F(PendingOnTheSecondStore, AMarkerPutInItsPlaceStays) {
    bool replaced = false;
    Download([&] {
        if (!replaced && !module.TakeReceived().empty()) {
            store.Write("replacement", "");
            std::filesystem::rename(store.Path() / "replacement", store.Path() / kMarker);
            replaced = true;
        }
    });
    EXPECT_EQ(module.FlashedImage(), modulesim::Bytes(kContents.begin(), kContents.end()));
    EXPECT_TRUE(store.Read(kMarker));
    EXPECT_THAT(ListFolder(second.ProductPath()), IsEmpty());
}

/// The card holds the module's own image beside the one that it waits for.
class PendingBehindAnOlderImage : public PendingDownload {
protected:
    void SetUp() override {
        store.Write(kImage, kContents);
        store.Write(kNewerImage, kNewerContents);
        store.Write(kMarker, "");
        OpenFromThePopup({.version = 12});
    }
};

TEST_F(PendingBehindAnOlderImage, FlashesTheNewerImageAndShowsItsVersion) {
    EXPECT_TRUE(store.Read(kMarker));
    EXPECT_EQ(dialog->GetItemText(kModuleFirmware), u"V 1.2");
    Download();
    EXPECT_EQ(module.FlashedImage(), modulesim::Bytes(kNewerContents.begin(), kNewerContents.end()));
    EXPECT_FALSE(store.Read(kNewerImage) || store.Read(kMarker));
    EXPECT_EQ(store.Read(kImage), kContents);

    Identify({.version = 13}); // as the module does once it has restarted
    EXPECT_EQ(dialog->GetItemText(kModuleFirmware), u"V 1.3");
}

/// The program started with a download pending, and the driver opens the dialog by the hold instead.
class PendingDownloadByTheHold : public SystemDialog {
protected:
    void SetUp() override {
        store.Write(kImage, kContents);
        store.Write(kMarker, "");
        SystemDialog::SetUp();
    }
};

TEST_F(PendingDownloadByTheHold, LeavesNoPopupAskingForTheUpdateOnceItIsDone) {
    ASSERT_TRUE(g_drawMain.GetFwUpdateRequiredPopup());
    Download();
    EXPECT_EQ(dialog->GetItemText(kStatusText), u"F/W 업데이트를 무사히 마쳤습니다. 3초후에 재부팅됩니다.");
    Tap(kClose);
    ASSERT_NE(backend.FrontDialog(), dialog);
    EXPECT_FALSE(g_drawMain.GetFwUpdateRequiredPopup());
    Identify({.version = 12});
    EXPECT_FALSE(g_drawMain.GetFwUpdateRequiredPopup() || g_drawMain.GetFwUpdateOfferPopup());
}

// The oldest key command still reaches the navigation before the link closes for a download; what the link
// has left after it is dropped, so that the download starts without more waiting.
TEST_F(SystemDialog, StartsAfterTheOldestKeyCommandAndDropsTheRest) {
    store.Write(kImage, kContents);
    for (int command = 0; command < 3; ++command)
        Send(modulesim::Relayed(0x363d, {0, 0, 0, 0, 0, 0, 0, 0x05}));
    TakeNaviMessages();
    testing::internal::CaptureStderr();
    Tap(kStart);
    Advance(500ms);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("with 2 pieces of its work"));
    FollowDownload();
    EXPECT_EQ(module.FlashedImage(), modulesim::Bytes(kContents.begin(), kContents.end()));
    EXPECT_EQ(std::ranges::count(TakeNaviMessages(), platform::Message{0x5A0, 514, 0}), 1);
}

TEST_F(SystemDialog, TheLinkIsReopenedWhenTheDownloadDoesNotStart) {
    store.Write("QV01-CAN-A-V12|.bin", kContents); // a fourth token in the start string
    Tap(kStart);
    EXPECT_TRUE(dialog->IsItemEnabled(platform::IDCANCEL));
    EXPECT_TRUE(LinkReopens());
}
