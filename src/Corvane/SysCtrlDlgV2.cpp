#include "Corvane/SysCtrlDlgV2.h"

#include "Corvane/CorvaneDlg.h"
#include "Corvane/FirmwareImages.h"
#include "Corvane/ModuleLink.h"
#include "Platform/Core/Files.h"
#include "Platform/Core/Text.h"
#include "Platform/Windowing/MessageLoop.h"

using namespace std::chrono_literals;
using platform::Format;

namespace {

constexpr platform::TimerId TIMER_FW_DOWNLOAD = 100;

constexpr std::u16string_view kProgramVersion = u"V 1.2";
constexpr std::u16string_view kVehicleName = u"5G Aurel 2015";

const platform::MessageId WM_FW_DNLD_PROGRESS = platform::RegisterMessage(u"WM_FW_DNLD_PROGRESS");
const platform::MessageId WM_FW_DNLD_MESSAGE = platform::RegisterMessage(u"WM_FW_DNLD_MESSAGE");

using enum platform::ControlKind;
using enum CSysCtrlDlgV2::Control;

constexpr platform::ControlTemplate kControls[] = {
    {GroupBox, 0, {7, 9, 325, 71}, u"Velt 모델/버젼"},
    {Label, 0, {13, 23, 29, 8}, u"모델"},
    {Label, 0, {189, 23, 27, 8}, u"버젼"},
    {Label, 0, {13, 38, 52, 8}, u"Velt 프로그램"},
    {Label, IDC_PROGRAM_MODEL, {70, 38, 110, 8}, u"N/A"},
    {Label, 0, {189, 38, 57, 8}, u"Velt 프로그램"},
    {Label, IDC_PROGRAM_VERSION, {251, 38, 76, 8}, u"N/A"},
    {Label, 0, {13, 53, 53, 8}, u"Velt 모듈"},
    {Label, IDC_MODULE_MODEL, {70, 53, 110, 8}, u"N/A"},
    {Label, 0, {189, 53, 57, 8}, u"Velt 모듈 펌웨어"},
    {Label, IDC_MODULE_FIRMWARE, {251, 53, 76, 10}, u"N/A / N/A"},
    {Label, IDC_MODULE_MODEL_ID, {70, 66, 110, 8}, u"N/A [N/A]"},
    {GroupBox, 0, {7, 84, 325, 71}, u"Velt 펌웨어 업데이트"},
    {Label, 0, {13, 99, 237, 10}, u"경고 ! 업데이트 중에는 전원을 절대로 끄지 마세요."},
    {ProgressBar, IDC_PROGRESS, {13, 114, 208, 17}, u""},
    {Label, IDC_STATUS, {13, 136, 208, 12}, u"Static"},
    {PushButton, IDC_START, {227, 112, 98, 37}, u"Velt 펌웨어 업데이트 시작"},
    {PushButton, platform::IDCANCEL, {227, 158, 98, 37}, u"닫기"},
};

constexpr platform::DialogTemplate kTemplate{240, {342, 205}, u"굴림", 10, kControls};

std::u16string DescribeModel(int vendorIndex, int number, std::u16string_view vehicle) {
    return Format(u"%s-%02d, %s", GetVendorDisplayName(vendorIndex), number, vehicle);
}

} // namespace

CSysCtrlDlgV2::CSysCtrlDlgV2(CCorvaneDlg& mainDialog) : Dialog(kTemplate), m_mainDialog(mainDialog) {}

CSysCtrlDlgV2::~CSysCtrlDlgV2() {
    m_runner.Stop(); // An aborted download still reports to this dialog's members.
}

bool CSysCtrlDlgV2::OnInitDialog() {
    Dialog::OnInitDialog();
    MakeTopMost();

    ShowModuleIdentity();
    SetItemText(IDC_PROGRAM_MODEL,
                DescribeModel(kIdentification.vendorIndex, kIdentification.number, kVehicleName));
    SetItemText(IDC_PROGRAM_VERSION, kProgramVersion);
    SetProgressRange(IDC_PROGRESS, 0, 100);
    return true;
}

void CSysCtrlDlgV2::ShowModuleIdentity() {
    const std::u16string version = m_mainDialog.GetModuleFwVersion();
    SetItemText(IDC_MODULE_FIRMWARE, version == kNotAvailable ? version : u"V " + version);
    SetItemText(IDC_MODULE_MODEL_ID,
                Format(u"%s [%s]", m_mainDialog.GetModuleModelId(), m_mainDialog.GetModuleVehicleName()));
    SetItemText(IDC_MODULE_MODEL,
                DescribeModel(m_mainDialog.GetModuleVendorIndex(), m_mainDialog.GetModuleNumber(),
                              m_mainDialog.GetModuleVehicleIndex() != 0 ? kVehicleName : kNotAvailable));
}

void CSysCtrlDlgV2::DoDataExchange() {
    for (const int id : {IDC_STATUS, IDC_MODULE_FIRMWARE, IDC_MODULE_MODEL_ID})
        SetItemText(id, {});
}

void CSysCtrlDlgV2::OnCommand(int id) {
    if (id == IDC_START)
        OnBnClickedStart();
    else
        Dialog::OnCommand(id);
}

std::int32_t CSysCtrlDlgV2::OnMessage(const platform::Message& message) {
    if (message.id == WM_FW_DNLD_PROGRESS)
        return OnFwDnldProgress();
    if (message.id == WM_FW_DNLD_MESSAGE)
        return OnFwDnldMessage();
    // Like the close button: closing now would leave the module half flashed and the link closed.
    if (message.id == platform::WM_CLOSE && IsDownloading())
        return 0;
    return Dialog::OnMessage(message);
}

void CSysCtrlDlgV2::OnTimer(platform::TimerId id) {
    if (id == TIMER_FW_DOWNLOAD && !m_runner.IsRunning())
        FinishDownload();
    Dialog::OnTimer(id);
}

void CSysCtrlDlgV2::OnDestroy() {
    m_runner.Stop();
    Dialog::OnDestroy();
}

void CSysCtrlDlgV2::OnBnClickedStart() {
    m_strImagePath.clear();
    if (IsDownloading()) {
        platform::ShowMessageBox(u"Could not F/W download. This should be never happened.");
        return;
    }
    const std::optional<std::u16string> imagePath = m_mainDialog.FindImageOnStores();
    if (!imagePath)
        return;
    if (!platform::File::Open(*imagePath)) {
        platform::ShowMessageBox(Format(u"%s 가 존재하지 않습니다.", *imagePath));
        return;
    }
    StartDownload(*imagePath);
}

void CSysCtrlDlgV2::StartDownload(const std::u16string& imagePath) {
    m_mainDialog.CloseModuleLink();
    {
        const std::lock_guard lock{m_reportMutex};
        m_lastPercent = 0;
        m_lastMessage.clear();
    }

    m_runner.GetManager().SetListener(this);
    if (!m_runner.Prepare() ||
        !m_runner.Start(Format(u"%d|%s|%d", kModulePort, imagePath, kDownloadBlockSize))) {
        m_runner.Stop();
        m_mainDialog.OpenModuleLink();
        return;
    }

    SetProgressPosition(IDC_PROGRESS, 0);
    EnableButtons(false);
    m_nTimerDownload = SetTimer(TIMER_FW_DOWNLOAD, 1000ms);
    m_strImagePath = imagePath;
}

void CSysCtrlDlgV2::FinishDownload() {
    KillTimer(std::exchange(m_nTimerDownload, 0));
    m_runner.Stop();
    // What the runner reported last, whether or not its messages have come yet: full only on success.
    OnFwDnldProgress();
    OnFwDnldMessage();

    m_mainDialog.SetFwDownloadPending(false);
    // The image on the store is its only copy, so it stays for another try until the module has it all.
    if (m_runner.GetManager().Succeeded()) {
        DeleteUpdateFiles();
        // The buttons stay disabled through the waits, in which nothing is painted or touched.
        Update();
        platform::Sleep(3000ms); // The module restarts.
        m_mainDialog.PostNaviFwUpdated();
        platform::Sleep(1000ms);
        platform::MessageLoop::Current().DropTouches();
        if (!IsOpen())
            return; // The program was told to end meanwhile.
    }
    EnableButtons(true);
    m_mainDialog.OpenModuleLink();
}

// Only the file that the module has, and only on the store it came from: an image put in its place, or a
// card swapped for another, keeps its files, and when in doubt nothing goes. With it goes the marker that
// made the update pending, if it is still that file, wherever it lies. The markers go first, since what a
// power cut then leaves is an image that is not newer than the module's.
void CSysCtrlDlgV2::DeleteUpdateFiles() {
    const std::optional<platform::FileIdentity> sent = m_runner.GetManager().SentImage();
    if (!sent || platform::IdentityOf(m_strImagePath) != sent)
        return;
    platform::DeleteFile(JoinPath(FolderOf(m_strImagePath), kMarkerFileName));
    m_mainDialog.DeletePendingMarker();
    platform::DeleteFileIfUnchanged(m_strImagePath, *sent);
}

void CSysCtrlDlgV2::EnableButtons(bool enabled) {
    EnableItem(IDC_START, enabled);
    EnableItem(platform::IDCANCEL, enabled);
}

void CSysCtrlDlgV2::OnProgress(std::uint8_t percent) {
    // The download ends at 100 whatever its outcome, and beside a failure a full bar would read as done.
    if (percent == 100 && !m_runner.GetManager().Succeeded())
        return;
    const std::lock_guard lock{m_reportMutex};
    if (std::exchange(m_lastPercent, percent) != percent)
        Post({WM_FW_DNLD_PROGRESS});
}

void CSysCtrlDlgV2::OnMessage(std::u16string_view text) {
    const std::lock_guard lock{m_reportMutex};
    if (m_lastMessage != text) {
        m_lastMessage = text;
        Post({WM_FW_DNLD_MESSAGE});
    }
}

std::int32_t CSysCtrlDlgV2::OnFwDnldProgress() {
    const std::lock_guard lock{m_reportMutex};
    SetProgressPosition(IDC_PROGRESS, m_lastPercent);
    return 0;
}

std::int32_t CSysCtrlDlgV2::OnFwDnldMessage() {
    const std::lock_guard lock{m_reportMutex};
    SetItemText(IDC_STATUS, m_lastMessage);
    return 0;
}
