// Finding a firmware image and offering it. The download itself is the system dialog's.
#include "Corvane/CorvaneDlg.h"

#include "CECommonFiles/StringTokenizer/StringTokenizer.h"
#include "Corvane/Globals.h"
#include "Corvane/VeltGUI/LayoutMain.h"
#include "Platform/Core/Files.h"
#include "Platform/Core/Text.h"

#include <algorithm>

namespace {

std::u16string ToUpper(std::u16string text) {
    for (char16_t& character : text)
        if (character >= u'a' && character <= u'z')
            character -= u'a' - u'A';
    return text;
}

/// Part of the model id comes from the wire, so it is compared and never made into a pattern or a path.
/// One with a separator names no model ("N/A" before the module has identified itself).
bool IsImageFor(const std::u16string& modelId, const std::u16string& name) {
    return modelId.find_first_of(u"\\/") == std::u16string::npos && name.starts_with(modelId + u'-') &&
           ToUpper(name).ends_with(u".BIN");
}

bool IsNewerThan(std::u16string_view imagePath, std::u16string_view moduleVersion) {
    std::u16string imageVersion;
    CCorvaneDlg::GetImageVersion(imagePath, imageVersion);
    // Written so that a module version that is no number at all ("nan") stands in no image's way.
    return !(platform::ParseLeadingDouble(moduleVersion) >= platform::ParseLeadingDouble(imageVersion));
}

} // namespace

bool CCorvaneDlg::FindFirmwareImage(std::u16string_view folder, std::u16string& imagePath) const {
    imagePath.clear();
    const std::vector<std::u16string> names = platform::ListFolder(folder);
    const auto image = std::ranges::find_if(
        names, [this](const auto& name) { return IsImageFor(m_strModuleModelId, name); });
    if (image == names.end() || !IsFileReadable(JoinPath(folder, *image)))
        return false;
    imagePath = JoinPath(folder, *image);
    return true;
}

bool CCorvaneDlg::GetImageVersion(std::u16string_view imagePath, std::u16string& version) {
    version = u"0.0";
    // The name alone, since a folder may hold a "-V" of its own.
    CStringTokenizer tokens{std::u16string{FileNameOf(imagePath)}, u"-V"};
    while (tokens.HasMoreTokens()) {
        const std::u16string token = ToUpper(tokens.NextToken());
        if (token.size() >= 3 && token[0] == u'V') {
            version = platform::Format(u"%c.%c", token[1], token[2]);
            break;
        }
    }
    return true;
}

std::optional<std::u16string> CCorvaneDlg::FindImageOnStores() const {
    for (const std::u16string& volume : GetStoreVolumes(kRemovableMedia))
        if (std::u16string imagePath; FindFirmwareImage(volume, imagePath))
            return imagePath;
    return std::nullopt;
}

// The marker stays until the module has taken the update, so that switching off first loses nothing.
void CCorvaneDlg::FindPendingMarker() {
    const std::vector<std::u16string> volumes = GetStoreVolumes(kRemovableMedia);
    if (!volumes.empty())
        m_bDownloadPending = IsFileReadable(JoinPath(volumes.front(), kMarkerFileName));
}

bool CCorvaneDlg::HasUpdateOnStores() const {
    const std::optional<std::u16string> image = FindImageOnStores();
    return image && IsNewerThan(*image, m_strModuleVersion);
}

// Once it is known which module this is, a pending update without an image newer than what the module runs
// is over: the card was changed, or the module was updated by a run that could not clean up.
void CCorvaneDlg::EndStalePendingDownload() {
    m_bDownloadPending = false;
    if (const std::vector<std::u16string> volumes = GetStoreVolumes(kRemovableMedia); !volumes.empty())
        platform::DeleteFile(JoinPath(volumes.front(), kMarkerFileName));
    CloseUpdateRequiredPopup();
    // The full screen was held up for the popup alone.
    if (IsFull())
        RestartAutoHideFromSettings();
}

void CCorvaneDlg::CloseUpdateRequiredPopup() {
    if (m_bDownloadPending || !g_drawMain.GetFwUpdateRequiredPopup())
        return;
    g_drawMain.SetFwUpdateRequiredPopup(false);
    RedrawPopupArea();
}

bool CCorvaneDlg::CheckFirmwareUpdate(std::u16string_view moduleVersion) {
    std::u16string dir;
    if (!GetExeDirectory(dir))
        return false;
    const std::u16string marker = JoinPath(dir, kMarkerFileName);
    std::u16string image;
    if (!FileExists(marker) || !FindFirmwareImage(dir, image))
        return false;

    if (!IsNewerThan(image, moduleVersion))
        return false;
    m_strMarkerPath = marker;
    m_strImagePath = image;
    return true;
}

void CCorvaneDlg::ShowFirmwarePrompt() {
    if (m_bDownloadPending && !HasUpdateOnStores())
        EndStalePendingDownload();
    if (m_bDownloadPending)
        g_drawMain.SetFwUpdateRequiredPopup(true);
    else
        g_drawMain.SetFwUpdateOfferPopup(CheckFirmwareUpdate(m_strModuleVersion));
}

bool CCorvaneDlg::OnTouchFirmwarePopup(platform::Point point) {
    if (g_drawMain.GetFwUpdateRequiredPopup() && g_rcFwUpdateNowButton.Contains(point)) {
        OpenSysCtrlDialog();
        g_drawMain.SetFwUpdateRequiredPopup(false);
    } else if (g_drawMain.GetFwUpdateOfferPopup() && g_rcFwOfferNoButton.Contains(point)) {
        g_drawMain.SetFwUpdateOfferPopup(false);
    } else if (g_drawMain.GetFwUpdateOfferPopup() && g_rcFwOfferYesButton.Contains(point)) {
        const std::vector<std::u16string> volumes = GetStoreVolumes(kRemovableMedia);
        if (volumes.empty())
            return true; // The offer stands until a card is put in.
        MoveUpdateToStore(volumes.front());
        g_drawMain.SetFwUpdateOfferPopup(false);
    } else {
        return false;
    }
    RedrawPopupArea();
    return true;
}

// The marker follows the image and the sources go last, so that losing power at any point loses no file
// and announces no image that is not whole. Where the store is the program's own folder the first copy is
// refused, and both files stay.
void CCorvaneDlg::MoveUpdateToStore(std::u16string_view volume) {
    const std::u16string imageCopy = JoinPath(volume, FileNameOf(m_strImagePath));
    if (!platform::CopyFile(m_strImagePath, imageCopy))
        return;
    if (!platform::CopyFile(m_strMarkerPath, JoinPath(volume, kMarkerFileName))) {
        platform::DeleteFile(imageCopy);
        return;
    }
    platform::DeleteFile(m_strMarkerPath);
    platform::DeleteFile(m_strImagePath);
}

void CCorvaneDlg::RedrawPopupArea() {
    InvalidateRect(g_rcFwPopup);
    Update();
}
