// Finding a firmware image and offering it. The download itself is the system dialog's.
#include "Corvane/CorvaneDlg.h"

#include "Corvane/FirmwareImages.h"
#include "Corvane/Globals.h"
#include "Corvane/VeltGUI/LayoutMain.h"
#include "Platform/Core/Files.h"

bool CCorvaneDlg::FindFirmwareImage(std::u16string_view folder, std::u16string& imagePath) const {
    const std::u16string folders[]{std::u16string{folder}};
    imagePath = FindNewestImage(folders, m_strModuleModelId).value_or(u"");
    return !imagePath.empty();
}

bool CCorvaneDlg::GetImageVersion(std::u16string_view imagePath, std::u16string& version) {
    version = ImageVersionOf(imagePath);
    return true;
}

std::optional<std::u16string> CCorvaneDlg::FindImageOnStores() const {
    return FindNewestImage(GetStoreVolumes(kRemovableMedia), m_strModuleModelId);
}

// The marker stays until the module has taken the update, so that switching off first loses nothing.
void CCorvaneDlg::FindPendingMarker() {
    const std::vector<std::u16string> volumes = GetStoreVolumes(kRemovableMedia);
    if (volumes.empty())
        return;
    m_strPendingMarkerPath = JoinPath(volumes.front(), kMarkerFileName);
    m_bDownloadPending = IsFileReadable(m_strPendingMarkerPath);
    if (m_bDownloadPending)
        m_pendingMarker = platform::IdentityOf(m_strPendingMarkerPath);
}

// A pending update is for the module whose model has an image on a store: it is asked for while that image
// is newer than what the module runs, and is over once it is not. A module of another model, such as one
// that names itself wrongly for a moment, is asked nothing and ends nothing while a store holds an image
// of some model. With none beside the marker, nothing could ever be flashed and the marker is stale; a
// card pulled for a moment takes the marker with it, and ends nothing. False once it is over.
bool CCorvaneDlg::FollowPendingDownload() {
    const std::vector<std::u16string> stores = GetStoreVolumes(kRemovableMedia);
    const std::optional<std::u16string> image = FindNewestImage(stores, m_strModuleModelId);
    const bool stale = !image && HasPendingMarker() && !HoldsAnyImage(stores);
    if (stale || (image && !IsImageNewer(*image, m_strModuleVersion))) {
        EndPendingDownload();
        return false;
    }
    const bool wasHeld = IsHeldForUpdate();
    m_bPendingForOtherModule = !image;
    if (image) {
        if (!wasHeld)
            ShowFullOverlay(); // held up again, as at the start
        g_drawMain.SetFwUpdateRequiredPopup(true);
    } else if (wasHeld) {
        ReleaseFullScreen();
    }
    return true;
}

// The module has the update, or the card was changed for one with an older image or with none, or the
// module was updated by a run that could not clean up.
void CCorvaneDlg::EndPendingDownload() {
    const bool wasHeld = IsHeldForUpdate();
    m_bDownloadPending = false;
    DeletePendingMarker();
    if (wasHeld)
        ReleaseFullScreen();
}

// A marker put in its place, or on a card put in in its stead, is not the one that this run found.
bool CCorvaneDlg::HasPendingMarker() const {
    return m_pendingMarker && platform::IdentityOf(m_strPendingMarkerPath) == m_pendingMarker;
}

void CCorvaneDlg::DeletePendingMarker() {
    if (m_pendingMarker)
        platform::DeleteFileIfUnchanged(m_strPendingMarkerPath,
                                        *std::exchange(m_pendingMarker, std::nullopt));
}

// The full screen was held up for the popup alone.
void CCorvaneDlg::ReleaseFullScreen() {
    CloseUpdateRequiredPopup();
    if (IsFull())
        RestartAutoHideFromSettings();
}

void CCorvaneDlg::CloseUpdateRequiredPopup() {
    if (IsHeldForUpdate() || !g_drawMain.GetFwUpdateRequiredPopup())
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

    if (!IsImageNewer(image, moduleVersion))
        return false;
    m_strMarkerPath = marker;
    m_strImagePath = image;
    return true;
}

void CCorvaneDlg::ShowFirmwarePrompt() {
    if (m_bDownloadPending && FollowPendingDownload())
        return;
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
