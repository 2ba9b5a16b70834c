#pragma once

#include "CECommonFiles/MemoryDC/DrawingMemoryBuffer.h"
#include "Corvane/State/TextPageStore.h"
#include "Corvane/State/VehicleStateStore.h"
#include "Corvane/VeltGUI/AudioSource.h"
#include "Corvane/VeltGUI/Layout.h"
#include "Corvane/VeltGUI/OverlayMode.h"
#include "Corvane/VeltGUI/SkinBitmaps.h"
#include "Platform/Windowing/Window.h"

#include <functional>
#include <mutex>

/// Which family of screens is up. The full screen and the audio bar share it: the last setter wins.
enum ScreenClass {
    SCREEN_CLASS_OFF = 0,
    SCREEN_CLASS_AUDIO = 1,
    SCREEN_CLASS_SETUP = 2,
    SCREEN_CLASS_PHONE = 3
};

/// The album art's 3-3-2 pixels are widened by way of 5-6-5, so 0xFF is not quite white.
std::uint16_t Rgb332ToRgb565(std::uint8_t pixel);
platform::Color Rgb565ToColorref(std::uint16_t pixel);

/// Draws every screen.
///
/// Setters and invalidators only store a value and mark parts of the owner's window; before Init they only
/// store. Draw then composes the whole canvas afresh from the state store and the text pages, and the
/// window takes over what was marked. Everything but SetAlbumArt belongs to the UI thread.
class CDrawMain : private CSkinBitmaps {
public:
    virtual ~CDrawMain() = default;

    // Set-up and painting: DrawMain.cpp
    bool Init(platform::Invalidatable* owner, CDrawingMemoryBuffer* canvas, CDrawingMemoryBuffer* background,
              CDrawingMemoryBuffer* barCanvas, CDrawingMemoryBuffer* barBackground, CVehicleStateStore* store,
              CTextPageStore* textPages);
    using CSkinBitmaps::LoadBitmaps;
    void PaintBackgroundBuffer();
    void CopyBackgroundToCanvas();
    void PaintBarBackgroundBuffer();
    void CopyBarBackgroundToBarCanvas();

    /// False, and the previous target stays, for a window of 10 pixels or less either way.
    bool Attach(CDC& dc, int width, int height, int barHeight);
    /// False until Init and Attach have succeeded.
    bool Draw(CDC& dc);

    void SetLayout(OverlayMode mode);
    void SetBarAtTop(bool atTop);
    void SetAutoHideIndex(int index);
    void SetFwUpdateRequiredPopup(int show);
    void SetFwUpdateOfferPopup(int show);
    int GetFwUpdateRequiredPopup() const { return m_bFwUpdateRequiredPopup; }
    int GetFwUpdateOfferPopup() const { return m_bFwUpdateOfferPopup; }
    ScreenClass GetScreenClass() const { return m_screenClass; }

    // Album art: DrawMain.Audio.AlbumArt.cpp
    /// For any thread. `pixels` is a whole picture, or nothing changes.
    void SetAlbumArt(std::span<const std::uint8_t> pixels, platform::Tick tick, int mode);
    /// 0 hides the picture until the next one arrives.
    void SetAlbumArtTick(platform::Tick tick);

    // Changes to the full screen's audio half: DrawMain.Invalidate.Audio.cpp
    void SetAudioOffScreen();
    void SetAudioScreenFromOff();
    void SetAudioScreen();
    void SetSetupScreen();
    void SetSetupScreenIfAttached();
    void SetCurrentTime(const platform::LocalTime& time);
    void InvalidateSourceScreen();
    void InvalidateRadioScanIcon();
    void InvalidateRadioStereoIcon();
    void InvalidateRadioPresetNumber();
    void InvalidateRadioStationName();
    void InvalidateAMFrequency();
    void InvalidateFMFrequency();
    void InvalidateRadioPresetPanel();
    void InvalidatePlayTime();
    void InvalidateTrackNumber();
    void InvalidatePlayStateIcon();
    void InvalidatePlayProgress();
    void InvalidatePlayModeIcon();
    void InvalidateAlbumArt();
    void InvalidateTrackInfo();
    void InvalidateTrackInfoLines();
    void InvalidateUsbIcon();
    void InvalidateAuxIcon();
    void InvalidateDiscIcon();
    void InvalidateBluetoothIcon();
    void InvalidateVolumeIndicator();
    void InvalidateSoftKeys();
    void InvalidateReadingSpinner();
    void InvalidateVoiceRecognitionIcon();
    void InvalidateSetupPage();
    void InvalidateMuteIcon();
    void InvalidateLockIcon();
    void InvalidateDownloadDots();
    void InvalidateStatusCaption();
    /// A text page has come in: repaints the screens that show one and that no other invalidator reaches.
    void InvalidatePageTexts();

    // Changes to the audio bar: DrawMain.Invalidate.AudioSmall.cpp
    void SetAudioSmallOffScreen();
    void SetAudioSmallScreenFromOff();
    void SetAudioSmallScreen();
    void SetAudioSmallSetupScreen();
    void SetAudioSmallPhoneScreen();
    void InvalidateSmallBar();
    void InvalidateAudioSmallSourceIcon();
    void InvalidateAudioSmallPopupText();
    void InvalidateAudioSmallVolume();
    void InvalidateAudioSmallMediaText();
    void InvalidateAudioSmallRadioText();
    void InvalidateAudioSmallPreset();
    void InvalidateAudioSmallAMFrequency();
    void InvalidateAudioSmallFMFrequency();
    void InvalidateAudioSmallMute();
    void InvalidateAudioSmallTrack();
    void InvalidateAudioSmallNumber();
    void InvalidateAudioSmallVoiceRecognition();
    void InvalidateAudioSmallBluetoothIcon();

    // Changes to the climate panel and the climate bar: DrawMain.Invalidate.AHU.cpp
    void InvalidateAHUOutsideTemp();
    void InvalidateAHUOutsideTempAudioOff();
    void InvalidateAHUDecimalValue();
    void InvalidateAHUDecimalValueAudioOff();
    void InvalidateAHUDriverTemp();
    void InvalidateAHUPassengerTemp();
    void InvalidateAHUFanSpeed();
    void InvalidateAHUAirflow();
    void InvalidateAHUAirConditioner();
    void InvalidateAHUAuto();
    void InvalidateAHUDual();
    void InvalidateAHUAirCleaning();
    void InvalidateAHUSmallAirflow();
    void InvalidateAHUSmallFanSpeed();
    void InvalidateAHUSmallAirConditioner();
    void InvalidateAHUSmallIntake();
    void InvalidateAHUSmallAuto();
    void InvalidateAHUSmallDual();
    void InvalidateAHUSmallDriverTemp();
    void InvalidateAHUSmallPassengerTemp();

private:
    using Rect = platform::Rect;
    using Text = std::u16string_view;

    /// What the screen's painter asks of the soft-key bar, which is drawn after it in the same paint.
    enum class SoftKeyState { ByMode, Hidden, Phones, PhonesConnected, PhoneList };

    struct Player;
    struct SetupRow;
    struct ClockField;

    // DrawMain.cpp
    void DrawBackground(CDC& dc);
    void DrawAHUSmallBackground(CDC& dc);
    void DrawAudioSmallBackground(CDC& dc);
    void DrawAutoHideButton(CDC& dc);
    void DrawBarPositionButton(CDC& dc);
    void DrawFwUpdateRequiredPopup(CDC& dc);
    void DrawFwUpdateOfferPopup(CDC& dc);
    void InvalidateArea(const Rect& area);
    void InvalidateArea(std::span<const Rect> cells);
    template <typename... Areas>
    void Invalidate(const Areas&... areas) {
        (InvalidateArea(areas), ...);
    }

    const AudioNormalInfo& Audio() const { return *m_store->GetAudioNormalInfo(); }
    const AudioStatusInfo& Status() const { return *m_store->GetAudioStatusInfo(); }
    const AudioRadioInfo& Radio() const { return *m_store->GetAudioRadioInfo(); }
    const AHUStatusInfo& Climate() const { return *m_store->GetAHUStatusInfo(); }
    const CLumo422StringData& Page(Page422 page) const {
        return m_textPages->Get422Page(static_cast<int>(page));
    }
    const CLumoCANStringData& Page(PageCan page) const {
        return m_textPages->GetCanPage(static_cast<int>(page));
    }
    int Mode() const { return m_store ? m_store->GetAudioDisplayMode() : AUDIO_MODE_OFF; }

    // DrawMain.Audio.cpp
    void DrawAudio(CDC& dc);
    void DrawAudioScreen(CDC& dc);
    void DrawModeScreen(CDC& dc);
    void DrawSourceTitle(CDC& dc);
    void DrawPanel(CDC& dc);
    void DrawTallPanel(CDC& dc);
    void DrawDarkPanel(CDC& dc);

    // DrawMain.Audio.SoftKeys.cpp
    void DrawSoftKeys(CDC& dc);
    void DrawModeKeys(CDC& dc);
    bool AreSoftKeysSuppressed() const;

    // DrawMain.Audio.Clock.cpp
    void DrawAudioOffScreen(CDC& dc);
    void DrawBigClock(CDC& dc);
    void DrawCornerClock(CDC& dc);

    // DrawMain.Audio.Status.cpp
    void DrawUsbIcon(CDC& dc);
    void DrawAuxIcon(CDC& dc);
    void DrawDiscIcon(CDC& dc);
    void DrawBluetoothIcon(CDC& dc);
    void DrawMuteIcon(CDC& dc);
    void DrawLockIcon(CDC& dc);
    void DrawVoiceRecognitionIcon(CDC& dc);
    void DrawVolumeIndicator(CDC& dc);

    // DrawMain.Audio.Select.cpp
    void DrawBandPopup(CDC& dc);
    void DrawSourcePopup(CDC& dc);
    void DrawPhoneMenuPopup(CDC& dc);

    // DrawMain.Audio.Radio.cpp
    void DrawRadioAM(CDC& dc);
    void DrawRadioFM(CDC& dc);
    void DrawTuner(CDC& dc);
    void DrawRadioFrequency(CDC& dc);
    void DrawRadioStationName(CDC& dc);
    void DrawRadioPresets(CDC& dc);
    void DrawRadioList(CDC& dc);
    void DrawStereoIcon(CDC& dc);
    void DrawScanIcon(CDC& dc, int frame);

    // DrawMain.Audio.Play.cpp
    void DrawCDPlay(CDC& dc);
    void DrawMP3Play(CDC& dc);
    void DrawUSBPlay(CDC& dc);
    void DrawIPodPlay(CDC& dc);
    void DrawMyMusicPlay(CDC& dc);
    void DrawAux(CDC& dc);
    void DrawBTAudio(CDC& dc);
    void DrawPlayer(CDC& dc, const Player& player);
    void DrawFileLines(CDC& dc, const CTextPage& page);
    void DrawTagLines(CDC& dc, const CTextPage& page);

    // DrawMain.Audio.PlayWidgets.cpp
    void DrawFolderLine(CDC& dc, bool isFolder, Text text);
    void DrawArtistLine(CDC& dc, Text text);
    void DrawTitleLine(CDC& dc, Text text);
    void DrawTrackOfTotal(CDC& dc, int current, int total);
    void DrawTrackNumber(CDC& dc, int number);
    void DrawPlayStateIcon(CDC& dc, int state);
    void DrawPlayModeIcon(CDC& dc, int mode);
    void DrawPlayTime(CDC& dc, Text time);
    void DrawPlayProgress(CDC& dc, int value, int state);
    void DrawCoverFrame(CDC& dc);
    void DrawDefaultCover(CDC& dc, int frame);

    // DrawMain.Audio.AlbumArt.cpp
    bool CreateAlbumArtBuffer();
    bool HasAlbumArt(AudioSource source, Page422 trackPage);
    void DrawAlbumArt(CDC& dc);

    // DrawMain.Audio.List.cpp
    void DrawCDList(CDC& dc);
    void DrawMP3List(CDC& dc);
    void DrawMP3List2(CDC& dc);
    void DrawUSBList(CDC& dc);
    void DrawUSBList2(CDC& dc);
    void DrawMyMusicList(CDC& dc);
    void DrawMyMusicEditList(CDC& dc);
    void DrawIPodList(CDC& dc);
    void DrawInfoPopup(CDC& dc);
    void DrawMediaList(CDC& dc, Page422 pageId, int titleIcon, int otherRowsIcon);
    bool DrawMediaListHead(CDC& dc, const CTextPage& page, int titleIcon);
    void DrawReadingScreen(CDC& dc, Text text);

    // DrawMain.Widgets.cpp
    using RowPainter = std::function<void(Text text, int row, bool lit)>;
    void DrawValuePagePanel(CDC& dc);
    void DrawListPagePanel(CDC& dc);
    void DrawValuePage(CDC& dc, const CSkinBitmap& picture, Text title);
    bool DrawTitledList(CDC& dc, const CTextPage& page);
    void DrawListBody(CDC& dc, const CTextPage& page, const RowPainter& drawRow);
    void DrawPageTitle(CDC& dc, Text title);
    void DrawListTitle(CDC& dc, Text title, int iconFrame);
    /// Where a list shows its page counter.
    struct PageCount {
        int page = 0;
        int pages = 0;
    };
    /// The title of a list with a counter, which ends short of the counter's text.
    void DrawListTitle(CDC& dc, Text title, int iconFrame, PageCount counter);
    PageCount ListPosition() const;
    void DrawPageCounter(CDC& dc, int page, int pages);
    void DrawScrollBar(CDC& dc, int position, int count);
    void DrawHighlightBar(CDC& dc, int row);
    void DrawListRowText(CDC& dc, Text text, int row, int lit);
    void DrawSetupRowText(CDC& dc, Text text, int row, int lit);
    void DrawListRowIcons(CDC& dc, int row, int icon);
    void DrawRowRadioButton(CDC& dc, int selected, int row, int lit);
    void DrawRowCheckBox(CDC& dc, int value, int row, int lit);
    void DrawRowValueBox(CDC& dc, Text text, int row, int lit);
    void DrawRowWideValueBox(CDC& dc, Text text, int row, int lit);

    // DrawMain.Popup.cpp
    bool IsClockPopupShown() const;
    void DrawPopup(CDC& dc);
    void DrawMicVolumePage(CDC& dc);
    void DrawPopupIcon(CDC& dc, int frame);
    void DrawPopupButtons(CDC& dc, int buttonType);

    // DrawMain.Bluetooth.cpp
    void DrawPhoneMain(CDC& dc);
    void DrawCallScreen(CDC& dc);
    void DrawCallerInfo(CDC& dc);
    void DrawCallPanel(CDC& dc);
    void DrawCallHistory(CDC& dc);
    void DrawPhonebook(CDC& dc);
    void DrawContactDetail(CDC& dc);
    void DrawCallHistoryRowIcons(CDC& dc, int row, int icon);
    void DrawPhonebookRowIcons(CDC& dc, int row, int column, int icon);

    // DrawMain.Setup.cpp
    void DrawSetupPage(CDC& dc);
    void DrawSetupMenu(CDC& dc);
    void DrawSetupCategories(CDC& dc);
    void DrawDisplaySetup(CDC& dc);
    void DrawSoundSetup(CDC& dc);
    void DrawClockSetup(CDC& dc);
    void DrawPhoneSetup(CDC& dc);
    void DrawSystemSetup(CDC& dc);
    bool IsSetupListShown() const;

    // DrawMain.Setup.Lists.cpp
    void DrawDisplaySetupList(CDC& dc);
    void DrawSoundSetupList(CDC& dc);
    void DrawSoundSetupList2(CDC& dc);
    void DrawClockSetupList(CDC& dc);
    void DrawPhoneSetupList(CDC& dc);
    void DrawSystemSetupList(CDC& dc);
    void DrawSetupList(CDC& dc, Text title, std::initializer_list<SetupRow> rows);

    // DrawMain.Setup.Display.cpp
    void DrawBrightnessPage(CDC& dc);
    void DrawMp3InfoPage(CDC& dc);

    // DrawMain.Setup.Sound.cpp
    void DrawTonePage(CDC& dc);
    void DrawBalanceFaderPage(CDC& dc);
    void DrawVariableEqPage(CDC& dc);
    void DrawSpeedVolumePage(CDC& dc);
    void DrawVrVolumePage(CDC& dc);
    static void DrawCrossHair(CDC& dc, int x1, int y1, int x2, int y2, int width);

    // DrawMain.Setup.Clock.cpp
    void DrawTimeSetPage(CDC& dc);
    void DrawDateSetPage(CDC& dc);
    void DrawClockDateSet(CDC& dc);
    void DrawClockFields(CDC& dc, std::initializer_list<ClockField> fields);

    // DrawMain.Setup.Phone.cpp
    void DrawPhoneRegistration(CDC& dc);
    void DrawPhoneRegisterPrompt(CDC& dc);
    void DrawPhoneRegisterPin(CDC& dc);
    void DrawPhoneRegistered(CDC& dc);
    void DrawRegisteredPhones(CDC& dc);
    void DrawRegisteredPhoneList(CDC& dc);
    void DrawPhoneConnecting(CDC& dc);
    void DrawPhoneDeleting(CDC& dc);
    void DrawPhoneDisconnecting(CDC& dc);
    void DrawPhonebookDownload(CDC& dc);
    void DrawBluetoothOff(CDC& dc);
    void DrawBluetoothOffConfirm(CDC& dc);
    void DrawBluetoothOffDone(CDC& dc);
    void DrawPhonebookDownloadPage(CDC& dc, int kind);
    void DrawPhoneMessage(CDC& dc, Text title, Text first, Text second, platform::Color secondColor,
                          int buttonType);
    std::u16string PhoneNameOr(Text fallback) const;

    // DrawMain.Setup.System.cpp
    void DrawMemoryInfoPage(CDC& dc);
    void DrawVrModePage(CDC& dc);
    void DrawLanguagePage(CDC& dc);

    // DrawMain.Audio.Small.cpp
    void DrawAudioSmall(CDC& dc);
    void DrawAudioSmallView(CDC& dc);
    void DrawAudioSmallSourceIcon(CDC& dc);
    void DrawAudioSmallTextField(CDC& dc);
    void DrawAudioSmallAM(CDC& dc);
    void DrawAudioSmallFM(CDC& dc);
    void DrawAudioSmallRadio(CDC& dc);
    void DrawAudioSmallCD(CDC& dc);
    void DrawAudioSmallPopup(CDC& dc);
    void DrawAudioSmallAux(CDC& dc);
    void DrawAudioSmallReading(CDC& dc);
    void DrawAudioSmallPhone(CDC& dc);
    void DrawAudioSmallSetup(CDC& dc);
    void DrawAudioSmallVolume(CDC& dc);
    void DrawAudioSmallVoiceRecognition(CDC& dc);
    void DrawAudioSmallOff(CDC& dc);
    void DrawAudioSmallRightText(CDC& dc, Text playTime);

    // DrawMain.Audio.Small.Media.cpp
    void DrawAudioSmallMedia(CDC& dc);
    std::u16string GetAudioSmallMediaTitle() const;

    // DrawMain.Bluetooth.Small.cpp
    void DrawAudioSmallBluetoothIcon(CDC& dc);
    void DrawAudioSmallPhoneIcon(CDC& dc);

    // DrawMain.AHU.cpp
    void DrawAHU(CDC& dc);
    void DrawAHUOutsideTemp(CDC& dc);
    void DrawAHUOutsideTempAudioOff(CDC& dc);
    void DrawAHUDecimalValue(CDC& dc);
    void DrawAHUDecimalValueAudioOff(CDC& dc);
    void DrawAHUAirflowBlank(CDC& dc);
    void DrawAHUAirflow(CDC& dc);
    void DrawAHUDriverTempPanel(CDC& dc);
    void DrawAHUPassengerTempPanel(CDC& dc);
    void DrawAHUDriverTemp(CDC& dc);
    void DrawAHUPassengerTemp(CDC& dc);
    void DrawAHUFanSpeed(CDC& dc);
    void DrawAHUAirConditioner(CDC& dc);
    void DrawAHUAuto(CDC& dc);
    void DrawAHUDual(CDC& dc);
    void DrawAHUAirCleaning(CDC& dc);
    void DrawAHUSetTemp(CDC& dc, double degrees, const layout::SetTemperature& side,
                        const CSkinBitmap& highLow);

    // DrawMain.AHU.Small.cpp
    void DrawAHUSmall(CDC& dc);
    void DrawAHUSmallAirflowBlank(CDC& dc);
    void DrawAHUSmallAirflow(CDC& dc);
    void DrawAHUSmallIntake(CDC& dc);
    void DrawAHUSmallFanSpeed(CDC& dc);
    void DrawAHUSmallAirConditioner(CDC& dc);
    void DrawAHUSmallAuto(CDC& dc);
    void DrawAHUSmallDual(CDC& dc);
    void DrawAHUSmallDriverTempPanel(CDC& dc);
    void DrawAHUSmallPassengerTempPanel(CDC& dc);
    void DrawAHUSmallDriverTemp(CDC& dc);
    void DrawAHUSmallPassengerTemp(CDC& dc);
    void DrawAHUSmallSetTemp(CDC& dc, double degrees, const layout::SetTemperature& side);

    platform::Invalidatable* m_owner = nullptr;
    CVehicleStateStore* m_store = nullptr;
    CTextPageStore* m_textPages = nullptr;
    CDrawingMemoryBuffer* m_canvas = nullptr;
    CDrawingMemoryBuffer* m_background = nullptr;
    CDrawingMemoryBuffer* m_barCanvas = nullptr;
    CDrawingMemoryBuffer* m_barBackground = nullptr;

    const CDC* m_target = nullptr;
    platform::Size m_targetSize = layout::kDisplay.GetSize();
    int m_barHeight = layout::kBarCanvas.height;

    OverlayMode m_layout = OVERLAY_FULL;
    ScreenClass m_screenClass = SCREEN_CLASS_OFF;
    int m_autoHideIndex = 0;
    bool m_barAtTop = false;
    int m_bFwUpdateRequiredPopup = 0;
    int m_bFwUpdateOfferPopup = 0;
    platform::LocalTime m_timeClock = platform::CurrentLocalTime();

    // The two animations step once a paint.
    int m_nSpinnerFrame = 0;
    int m_nDownloadDot = 0;
    SoftKeyState m_nSoftKeyState = SoftKeyState::ByMode;

    std::mutex m_artMutex; ///< guards the three below, which the album-art worker writes
    CDrawingMemoryBuffer m_bufAlbumArt;
    int m_nArtMode = AUDIO_MODE_OFF;
    platform::Tick m_dwArtTick = 0;
};
