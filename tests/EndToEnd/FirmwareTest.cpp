#include "EndToEnd/CarTest.h"
#include "Platform/Core/Descriptor.h"
#include "Platform/Windowing/Dialog.h"
#include "Platform/Windowing/MemoryBackend.h"
#include "Platform/Windowing/MessageLoop.h"

#include <fcntl.h>
#include <random>

namespace e2e {
namespace {

using modulesim::Bytes;
using modulesim::Fault;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kImageName = "QV01-CAN-A-V12.bin";
constexpr const char* kMarkerName = "DEVEZUDA.cfg";

std::string ImageOf(std::size_t size) {
    std::minstd_rand random;
    std::string image(size, '\0');
    for (char& byte : image)
        byte = static_cast<char>(random() >> 8);
    return image;
}

Bytes DataRequest(std::uint8_t number) {
    return {0x0A, 0x10, 0x01, number, 0x00};
}

/// How the dialog's status line looks with this text. It is how a test reads the screen.
navisim::Pixels StatusLineWith(std::u16string_view text) {
    platform::MemoryBackend backend;
    platform::MessageLoop loop{backend};
    const platform::ControlTemplate controls[]{
        {platform::ControlKind::GroupBox, 0, {7, 84, 325, 71}, u""},
        {platform::ControlKind::Label, 1003, {13, 136, 208, 12}, text}};
    platform::Dialog dialog{{0, {342, 205}, u"굴림", 10, controls}};
    dialog.Open();
    loop.RunPending();

    const platform::Surface screen = backend.Screen();
    navisim::Pixels pixels;
    for (int y = 0; y < kDialogStatus.height; ++y) {
        for (const std::uint32_t pixel :
             screen.Row(kDialogStatus.y + y).subspan(kDialogStatus.x, kDialogStatus.width))
            pixels.push_back(pixel & 0xFFFFFF);
    }
    return pixels;
}

class Firmware : public CarTest {
protected:
    void AwaitStatus(std::u16string_view text) {
        const navisim::Pixels expected = StatusLineWith(text);
        car.Await("a status text", [&] { return car.Probe().Capture(kDialogStatus) == expected; });
    }

    void OpenDialogByHolding() {
        ShowFullScreen();
        car.Press(kHoldArea);
        car.AwaitOnTop(kSystemDialog);
        car.Release();
    }

    /// Throws unless the link comes back after a download, and the dialog can then be closed.
    void ReturnToDriving() {
        car.AwaitModule();
        car.Touch(kDialogCloseButton);
        car.AwaitOverlay(kFullScreen);
        ExpectVehicleData();
    }
};

TEST_F(Firmware, GoesFromTheOfferToAFlashedModule) {
    const std::string image = ImageOf(40 * 64 + 17);
    car.programFolder.Write(kImageName, image);
    car.programFolder.Write(kMarkerName, "");

    car.Start();
    car.AwaitModule();
    ShowFullScreen();
    const navisim::Pixels offer = car.Look(kFirmwarePopup);
    car.Touch(kOfferYesButton);
    car.AwaitChange(kFirmwarePopup, offer);
    EXPECT_EQ(car.card.Read(kImageName), image);
    EXPECT_TRUE(car.card.Read(kMarkerName));
    EXPECT_FALSE(car.programFolder.Read(kImageName));
    EXPECT_FALSE(car.programFolder.Read(kMarkerName));
    ASSERT_EQ(car.Stop(SIGTERM), 0) << car.Trace();

    car.Start();
    car.AwaitOverlay(kFullScreen);
    EXPECT_TRUE(car.card.Read(kMarkerName));
    car.AwaitModule();
    car.Touch(kUpdateNowButton);
    car.AwaitOnTop(kSystemDialog);

    // The module holds the download half way, for as long as it takes to look.
    const navisim::Pixels emptyBar = car.Look(kDialogProgress);
    car.module.Inject({Fault::Kind::Drop, modulesim::Request::Data, 20, Fault::kAlways});
    car.Touch(kDialogStartButton);
    car.AwaitRequest(DataRequest(20));
    const navisim::Pixels halfBar = car.AwaitChange(kDialogProgress, emptyBar);
    car.module.ClearFaults();

    car.AwaitMessage(kFirmwareUpdated);
    EXPECT_EQ(car.module.FlashedImage(), Bytes(image.begin(), image.end()));
    EXPECT_FALSE(car.card.Read(kImageName));
    EXPECT_FALSE(car.card.Read(kMarkerName));
    EXPECT_TRUE(car.Look(kDialogProgress) != halfBar);
    AwaitStatus(u"F/W 업데이트를 무사히 마쳤습니다. 3초후에 재부팅됩니다.");
    ReturnToDriving();
}

TEST_F(Firmware, TheHoldLeadsToADownloadThatIsTriedAgainAfterAFailure) {
    const std::string image = ImageOf(4 * 64);
    car.card.Write(kImageName, std::string(1, '\0'));
    car.Start();
    car.AwaitModule();
    OpenDialogByHolding();

    // An image whose checksum is 0 cannot be sent. The link's return shows that the attempt is over.
    car.Touch(kDialogStartButton);
    AwaitStatus(u"화일 정보를 보내는데 실패했습니다.");
    car.module.TakeReceived();
    car.AwaitModule();
    EXPECT_THAT(car.heard, Not(Contains(kFirmwareUpdated)));
    EXPECT_TRUE(car.card.Read(kImageName));

    car.card.Write(kImageName, image);
    car.Touch(kDialogStartButton);
    car.AwaitRequest(DataRequest(0));
    car.AwaitMessage(kFirmwareUpdated);
    EXPECT_EQ(car.module.FlashedImage(), Bytes(image.begin(), image.end()));
    ReturnToDriving();
}

// The module's tty is gone when the start button is pressed: the dialog says that the port did not open, and
// the trace which port it was and why.
TEST_F(Firmware, APortThatIsGoneAtTheStartIsToldAndNamed) {
    car.card.Write(kImageName, ImageOf(4 * 64));
    car.Start();
    car.AwaitModule();
    OpenDialogByHolding();
    const std::string tty = car.module.Path();
    // Keeps the tty's name from going to a new one meanwhile.
    const platform::Descriptor number{open(tty.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK)};
    car.module.Unplug();

    car.Touch(kDialogStartButton);
    AwaitStatus(u"포트를 여는데 실패했습니다.");
    EXPECT_THAT(car.Trace(), HasSubstr("FW_DNLD_SERIAL : COM3: (" + tty +
                                       ") cannot be opened: No such file or directory.\r\n"));
    EXPECT_TRUE(car.card.Read(kImageName));
}

enum class Ending { QuitMessage, Signal };

class MidDownload : public Firmware, public testing::WithParamInterface<Ending> {};

TEST_P(MidDownload, QuittingKeepsTheImageAndClaimsNothing) {
    const std::string image = ImageOf(1 << 20); // minutes of download
    car.card.Write(kImageName, image);
    car.card.Write(kMarkerName, "");
    car.Start();
    car.AwaitOverlay(kFullScreen);
    car.AwaitModule();
    car.Touch(kUpdateNowButton);
    car.AwaitOnTop(kSystemDialog);
    car.Touch(kDialogStartButton);
    car.AwaitRequest(DataRequest(3));

    if (GetParam() == Ending::QuitMessage)
        car.Post(navisim::kQuit);
    else
        car.program->Signal(SIGTERM);
    EXPECT_EQ(car.AwaitExit(), 0) << car.Trace();

    car.Listen({});
    EXPECT_THAT(car.heard, Not(Contains(kFirmwareUpdated)));
    EXPECT_FALSE(car.module.FlashedImage());
    EXPECT_TRUE(car.card.Read(kImageName) == image);
}

INSTANTIATE_TEST_SUITE_P(Firmware, MidDownload, testing::Values(Ending::QuitMessage, Ending::Signal));

} // namespace
} // namespace e2e
