#pragma once

#include "CECommonFiles/MemoryDC/DrawingMemoryBuffer.h"
#include "Corvane/ConfigFile.h"
#include "Corvane/LinkWorkQueue.h"
#include "Corvane/ModuleCodes.h"
#include "Corvane/NaviMessages.h"
#include "Corvane/PictureRenderThread.h"
#include "Corvane/ProgramFiles.h"
#include "Corvane/VeltGUI/OverlayMode.h"
#include "Platform/Core/Files.h"
#include "Platform/Windowing/Dialog.h"
#include "Tesmar/Include/TesmarRecords.h"

class CSysCtrlDlgV2;

/// The overlay: Corvane's one main window, and the place where the module's records, the driver's touches
/// and the navigation's messages meet. All of it but PostLinkWork belongs to the UI thread.
class CCorvaneDlg : public platform::Dialog {
public:
    CCorvaneDlg();
    ~CCorvaneDlg() override;

    // CorvaneDlg.Overlay.cpp
    void ShowFullOverlay();
    void ShowAhuBar() { ShowBar(OVERLAY_AHU_BAR); }
    void ShowAudioBar() { ShowBar(OVERLAY_AUDIO_BAR); }
    void HideOverlay();
    void StartAutoHideTimer(int index);
    void CancelAutoHide();
    /// Stops the auto-hide timer on the screens that the driver reads or works through.
    void KeepOverlayForMode(int audioDisplayMode);

    // CorvaneDlg.Navi.cpp
    void PostNaviFwUpdated();

    // CorvaneDlg.Link.cpp
    bool OpenModuleLink();
    /// Frees the serial port, then runs the work that the link delivered before it closed, for a bounded
    /// time.
    bool CloseModuleLink();
    /// For the link thread: has the UI thread run `work` after the link's earlier work.
    void PostLinkWork(CLinkWorkQueue::Kind kind, CLinkWorkQueue::Work work) {
        m_linkWork.Post(kind, std::move(work));
    }

    // CorvaneDlg.AudioState.cpp
    void OnAudioNormalInfo(const AudioNormalInfo& now);
    void OnSoundSettingInfo(const AudioNormalInfo& now) { OnAudioNormalInfo(now); }
    void OnAudioNormalInfoSpare1(const AudioNormalInfo& now) { OnAudioNormalInfo(now); }
    void OnAudioNormalInfoSpare2(const AudioNormalInfo& now) { OnAudioNormalInfo(now); }
    void OnAudioNormalInfoSpare3(const AudioNormalInfo& now) { OnAudioNormalInfo(now); }

    // CorvaneDlg.Audio.cpp
    void OnAudioSetupValueInfo(const AudioSetupValueInfo& now);
    void OnAudioClockSettingInfo(const AudioClockSettingInfo& now);
    void OnAudioBTInfo(const AudioBTInfo& now);
    void OnAudioIPODPlayInfo(const AudioIPODPlayInfo& now);
    void OnAudioUSBPlayInfo(const AudioUSBPlayInfo& now);
    void OnAudioMyMusicPlayInfo(const AudioMyMusicPlayInfo& now);
    void OnAudioMediaPlayInfo(const AudioMediaPlayInfo& now);
    void OnAudioStatusInfo(const AudioStatusInfo& now);
    void OnAudioRadioInfo(const AudioRadioInfo& now);
    void OnCANStringData(const AudioStringData& now, platform::Tick arrival);
    void On422StringData(const AudioStringData& now, platform::Tick arrival);
    void OnAlbumArtReset();
    void OnAlbumArt(const AlbumArtInfo& art);

    // CorvaneDlg.Climate.cpp
    void OnAHUSetTempInfo(const AHUSetTempInfo& now);
    void OnAHUStatusInfo(const AHUStatusInfo& now);
    void OnAHUExternaltempInfo(const AHUExternaltempInfo& now);
    void OnAHUModeInfo(const AHUModeInfo& now);
    void OnAHUPopupRequest();
    void OnIlluminationInfo(const IlluminationInfo& now);

    // CorvaneDlg.Keys.cpp
    void OnLinkKeyEvent(const KeyEventInfo& event);
    void OnLinkKeyCommand(int type, int flag);

    // CorvaneDlg.Module.cpp
    void OnModuleIdRecord(const ModuleIdRecord& record);
    const std::u16string& GetModuleFwVersion() const { return m_strModuleVersion; }
    const std::u16string& GetModuleModelId() const { return m_strModuleModelId; }
    const std::u16string& GetModuleVehicleName() const { return m_strModuleVehicle; }
    int GetModuleVendorIndex() const { return m_nModuleVendor; }
    int GetModuleNumber() const { return m_nModuleNumber; }
    int GetModuleVehicleIndex() const { return m_nModuleVehicle; }

    // CorvaneDlg.Firmware.cpp
    /// The newest readable, non-empty image for this module's model directly in `folder`.
    bool FindFirmwareImage(std::u16string_view folder, std::u16string& imagePath) const;
    /// The newest for this module on all the removable stores; of one version, the earliest store's.
    std::optional<std::u16string> FindImageOnStores() const;
    /// "1.2" for a file named "...-V12.bin"; "0.0" when the name holds no version.
    static bool GetImageVersion(std::u16string_view imagePath, std::u16string& version);
    void SetFwDownloadPending(bool pending) { m_bDownloadPending = pending; }
    /// Deletes the marker that made the update pending at the start, but only while it is still that file.
    void DeletePendingMarker();

private:
    enum Timer : platform::TimerId {
        TIMER_AUTO_HIDE = 1000,
        TIMER_HOLD_SYSCTRL = 1001,
        TIMER_CLOCK = 1002,
        TIMER_ANIMATION = 1004,
        TIMER_DELAYED_COMMAND = 1005,
    };
    using NaviCommand = void (CCorvaneDlg::*)();

    // CorvaneDlg.cpp
    bool OnInitDialog() override;
    bool CreateDrawingSurfaces();
    void OnDestroy() override;
    bool PreTranslateMessage(const platform::Message& message) override;
    std::int32_t OnMessage(const platform::Message& message) override;
    bool OnEraseBkgnd(platform::DrawContext& /*dc*/) override { return false; }
    void OnPaint(platform::DrawContext& dc) override;
    void OnTimer(platform::TimerId id) override;
    void OnAnimationTimer();
    void StartAnimationTimer();
    void StopTimer(platform::TimerId& timer);

    // CorvaneDlg.Overlay.cpp
    bool CanShow() const { return m_bDrawingReady && m_bOverlayEnabled && !m_bHoldPending; }
    bool IsFull() const { return m_nOverlayMode == OVERLAY_FULL; }
    bool IsHidden() const { return m_nOverlayMode == OVERLAY_HIDDEN; }
    void ShowBar(OverlayMode bar);
    void ShowAs(OverlayMode mode, const platform::Rect& frame);
    /// Brings news to the driver's eye: on the full screen if that is up, else on the given bar.
    void RaiseOverlay(OverlayMode bar = OVERLAY_AUDIO_BAR);
    void RestartAutoHideFromSettings();

    // CorvaneDlg.Touch.cpp
    void OnLButtonDown(platform::Point point) override;
    void OnLButtonUp(platform::Point point) override;
    void OnTouchFull(platform::Point point);
    void OnTouchAhuBar(platform::Point point) { OnTouchBar(OVERLAY_AHU_BAR, point); }
    void OnTouchAudioBar(platform::Point point) { OnTouchBar(OVERLAY_AUDIO_BAR, point); }
    void OnTouchBar(OverlayMode bar, platform::Point point);
    void SwitchToBar(OverlayMode bar);
    void CycleAutoHide();
    void MoveBarToOtherEdge(OverlayMode bar);
    void OpenSysCtrlDialog();

    // CorvaneDlg.Navi.cpp
    std::int32_t OnNaviOverlayControl(std::int32_t request, std::int32_t argument);
    std::int32_t OnActivateInstance();
    void SendNaviOverlayCopyData();
    void PostNaviOverlayShown(std::int32_t wParam, std::int32_t lParam);
    void PostNaviOverlayHidden(bool wasFull);
    void PostNaviIllumination(int flag);
    /// What a code means is the navigation's business, so the commands go by their numbers.
    void PostNaviCommand(std::int32_t code);
    void PostNaviCommand112() { PostNaviCommand(112); }
    void PostNaviCommand113() { PostNaviCommand(113); }
    void PostNaviCommand114() { PostNaviCommand(114); }
    void PostNaviCommand115() { PostNaviCommand(115); }
    void PostNaviCommand118() { PostNaviCommand(118); }
    void PostNaviCommand119() { PostNaviCommand(119); }
    void PostNaviCommand120() { PostNaviCommand(120); }
    void PostNaviCommand121() { PostNaviCommand(121); }
    void PostNaviCommand125Or126(int flag) { PostNaviCommand(flag == 1 ? 125 : 126); }
    void PostNaviCommand139() { PostNaviCommand(139); }
    void PostNaviCommand140() { PostNaviCommand(140); }
    void PostNaviCommand256() { PostNaviCommand(256); }
    void PostNaviCommand257() { PostNaviCommand(257); }
    void PostNaviCommand512() { PostNaviCommand(512); }
    void PostNaviCommand513() { PostNaviCommand(513); }
    void PostNaviCommand514() { PostNaviCommand(514); }

    // CorvaneDlg.Link.cpp
    /// The gate: another model's records may mean something else, so they are ignored.
    bool AcceptsRecords() const;
    void FinishLinkWork();

    // CorvaneDlg.AudioState.cpp. A true result is a change worth raising the overlay for.
    bool UpdateHeadUnitPopup(const AudioNormalInfo& before, const AudioNormalInfo& now);
    bool UpdateScreen(const AudioNormalInfo& before, const AudioNormalInfo& now, bool newScreen);
    void SelectScreen(const AudioNormalInfo& before, const AudioNormalInfo& now);
    bool UpdateIndicators(const AudioNormalInfo& before, const AudioNormalInfo& now);
    void RaiseForAudioState(const AudioNormalInfo& now, bool newScreen);
    void AnnounceSource(int mode);

    // CorvaneDlg.Keys.cpp
    void OnLinkKeyType0(int mode, int key, int pressKind);
    void OnLinkKeyType1(int mode, int key);
    void OnLinkKeyType2(int mode, int key);
    void OnLinkKeyType3(int mode, int key);
    void OnLinkKeyType4(int mode, int value);
    void ShowByMode(int mode);
    void ToggleOverlay();
    void HideThenPost(NaviCommand command);
    void PostAfterDelay(NaviCommand command);
    void OnDelayedCommandTimer();

    // CorvaneDlg.Firmware.cpp
    void FindPendingMarker();
    /// While true, the full screen stays up for the update-required popup and takes no other touch.
    bool IsHeldForUpdate() const { return m_bDownloadPending && !m_bPendingForOtherModule; }
    bool FollowPendingDownload();
    /// Whether the marker that made the update pending is still there, as it was at the start.
    bool HasPendingMarker() const;
    void EndPendingDownload();
    void ReleaseFullScreen();
    /// Takes down the update-required popup, which has nothing to ask for once the screen is not held for it.
    void CloseUpdateRequiredPopup();
    bool CheckFirmwareUpdate(std::u16string_view moduleVersion);
    void ShowFirmwarePrompt();
    bool OnTouchFirmwarePopup(platform::Point point);
    void MoveUpdateToStore(std::u16string_view volume);
    void RedrawPopupArea();

    int m_nLinkId = 0;
    CLinkWorkQueue m_linkWork;
    NaviCommand m_delayedCommand = nullptr;
    platform::Tick m_delayedCommandDue = 0;

    std::u16string m_strModuleVersion{kNotAvailable};
    std::u16string m_strModuleModelId{kNotAvailable};
    std::u16string m_strModuleVehicle;
    int m_nModuleVendor = 0;
    int m_nModuleNumber = 0;
    int m_nModuleVehicle = 0;
    std::uint8_t m_chModuleRevision = 0;
    bool m_bModuleAccepted = false;

    CConfigFile m_config;
    OverlayMode m_nOverlayMode = OVERLAY_HIDDEN;
    int m_nAutoHideIndex = CConfigFile::kDefaultAutoHideIndex;
    bool m_bBarAtTop = false;
    bool m_bOverlayEnabled = true; ///< the navigation may forbid the overlay to come up
    bool m_bHoldPending = false;   ///< a finger rests on the hold area
    bool m_bStayUp = false;        ///< raised by the toggle key, so it does not hide by itself
    bool m_bKeyToggle = true;

    int m_nLastSourceMode = AUDIO_MODE_OFF;
    bool m_bPopupRestorePending = false; ///< a head-unit popup has covered the screen
    bool m_bModeChangePending = false;   ///< the mode changed behind a head-unit popup

    bool m_bDownloadPending = false;
    bool m_bPendingForOtherModule = false;  ///< the last identification's model has no image on the stores
    CSysCtrlDlgV2* m_pSysCtrlDlg = nullptr; ///< while the system dialog is open
    std::u16string m_strMarkerPath;
    std::u16string m_strImagePath;

    /// The marker that made the update pending, as it was at the start.
    std::u16string m_strPendingMarkerPath;
    std::optional<platform::FileIdentity> m_pendingMarker;

    // Each holds its timer's id while that runs, else 0.
    platform::TimerId m_nTimerAutoHide = 0;
    platform::TimerId m_nTimerHold = 0;
    platform::TimerId m_nTimerClock = 0;
    platform::TimerId m_nTimerAnimation = 0;
    platform::TimerId m_nTimerDelayedCommand = 0;

    bool m_bDrawingReady = false;
    CDrawingMemoryBuffer m_bufCanvas;
    CDrawingMemoryBuffer m_bufBackground;
    CDrawingMemoryBuffer m_bufBarCanvas;
    CDrawingMemoryBuffer m_bufBarBackground;
    CPictureRenderThread m_pictureWorker;
    std::optional<platform::Bitmap> m_hIcon;
};
