#pragma once

#include "Corvane/VeltGUI/SkinPictures.h"
#include "Platform/Graphics/Bitmap.h"

#include <vector>

/// One picture of the skin. Its pixels stay where they lie in the executable.
class CSkinBitmap {
public:
    /// Joins the end of `loadOrder`.
    CSkinBitmap(std::vector<CSkinBitmap*>& loadOrder, PictureId id);
    CSkinBitmap(const CSkinBitmap&) = delete;
    CSkinBitmap& operator=(const CSkinBitmap&) = delete;

    /// False when the resource is missing, malformed or not of the size that the table gives.
    bool Load();

    const SkinPicture& Picture() const { return m_picture; }
    const platform::Bitmap& Pixels() const { return m_pixels; }

private:
    const SkinPicture& m_picture;
    platform::Bitmap m_pixels;
};

/// The whole skin, by name.
class CSkinBitmaps {
    std::vector<CSkinBitmap*> m_loadOrder;

public:
    /// Stops at the first picture that cannot be loaded.
    bool LoadBitmaps();

    CSkinBitmap m_bmpFwUpdateRequiredPopup{m_loadOrder, PictureId::FwUpdateRequiredPopup};
    CSkinBitmap m_bmpFwUpdateOfferPopup{m_loadOrder, PictureId::FwUpdateOfferPopup};
    CSkinBitmap m_bmpAudioTypePopup{m_loadOrder, PictureId::AudioTypePopup};
    CSkinBitmap m_bmpSpareDigits{m_loadOrder, PictureId::SpareDigits};
    CSkinBitmap m_bmpAudioOffTitle{m_loadOrder, PictureId::AudioOffTitle};
    CSkinBitmap m_bmpBackground{m_loadOrder, PictureId::Background};
    CSkinBitmap m_bmpAutoHideButton{m_loadOrder, PictureId::AutoHideButton};
    CSkinBitmap m_bmpAhuAirCleaning{m_loadOrder, PictureId::AhuAirCleaning};
    CSkinBitmap m_bmpOutsideTempDigits{m_loadOrder, PictureId::OutsideTempDigits};
    CSkinBitmap m_bmpDecimalDigits{m_loadOrder, PictureId::DecimalDigits};
    CSkinBitmap m_bmpAhuTempDigits{m_loadOrder, PictureId::AhuTempDigits};
    CSkinBitmap m_bmpAhuDriverHighLow{m_loadOrder, PictureId::AhuDriverHighLow};
    CSkinBitmap m_bmpAhuPassengerHighLow{m_loadOrder, PictureId::AhuPassengerHighLow};
    CSkinBitmap m_bmpAhuFanLeft{m_loadOrder, PictureId::AhuFanLeft};
    CSkinBitmap m_bmpAhuFanRight{m_loadOrder, PictureId::AhuFanRight};
    CSkinBitmap m_bmpAhuAirflow{m_loadOrder, PictureId::AhuAirflow};
    CSkinBitmap m_bmpAhuAirConditioner{m_loadOrder, PictureId::AhuAirConditioner};
    CSkinBitmap m_bmpAhuAutoDual{m_loadOrder, PictureId::AhuAutoDual};
    CSkinBitmap m_bmpAhuDriverTempPanel{m_loadOrder, PictureId::AhuDriverTempPanel};
    CSkinBitmap m_bmpAhuPassengerTempPanel{m_loadOrder, PictureId::AhuPassengerTempPanel};
    CSkinBitmap m_bmpOutsideTempUnit{m_loadOrder, PictureId::OutsideTempUnit};
    CSkinBitmap m_bmpAhuTempUnit{m_loadOrder, PictureId::AhuTempUnit};
    CSkinBitmap m_bmpClockPanel{m_loadOrder, PictureId::ClockPanel};
    CSkinBitmap m_bmpClockDigits{m_loadOrder, PictureId::ClockDigits};
    CSkinBitmap m_bmpClockAmPm{m_loadOrder, PictureId::ClockAmPm};
    CSkinBitmap m_bmpCornerClockDigits{m_loadOrder, PictureId::CornerClockDigits};
    CSkinBitmap m_bmpCornerClockAmPm{m_loadOrder, PictureId::CornerClockAmPm};
    CSkinBitmap m_bmpSourceTitle{m_loadOrder, PictureId::SourceTitle};
    CSkinBitmap m_bmpPanel{m_loadOrder, PictureId::Panel};
    CSkinBitmap m_bmpPanelTall{m_loadOrder, PictureId::PanelTall};
    CSkinBitmap m_bmpPanelDark{m_loadOrder, PictureId::PanelDark};
    CSkinBitmap m_bmpPopupIcons{m_loadOrder, PictureId::PopupIcons};
    CSkinBitmap m_bmpButtonClose{m_loadOrder, PictureId::ButtonClose};
    CSkinBitmap m_bmpButtonOk{m_loadOrder, PictureId::ButtonOk};
    CSkinBitmap m_bmpButtonsYesNo{m_loadOrder, PictureId::ButtonsYesNo};
    CSkinBitmap m_bmpButtonsYesNoLit{m_loadOrder, PictureId::ButtonsYesNoLit};
    CSkinBitmap m_bmpButtonCancel{m_loadOrder, PictureId::ButtonCancel};
    CSkinBitmap m_bmpButtonHandsFree{m_loadOrder, PictureId::ButtonHandsFree};
    CSkinBitmap m_bmpButtonsAnswerReject{m_loadOrder, PictureId::ButtonsAnswerReject};
    CSkinBitmap m_bmpButtonsAnswerRejectLit{m_loadOrder, PictureId::ButtonsAnswerRejectLit};
    CSkinBitmap m_bmpButtonsRegister{m_loadOrder, PictureId::ButtonsRegister};
    CSkinBitmap m_bmpButtonsRegisterLit{m_loadOrder, PictureId::ButtonsRegisterLit};
    CSkinBitmap m_bmpButtonStop{m_loadOrder, PictureId::ButtonStop};
    CSkinBitmap m_bmpSourcePicture{m_loadOrder, PictureId::SourcePicture};
    CSkinBitmap m_bmpSpinner{m_loadOrder, PictureId::Spinner};
    CSkinBitmap m_bmpPlayModeIcons{m_loadOrder, PictureId::PlayModeIcons};
    CSkinBitmap m_bmpArtistIcon{m_loadOrder, PictureId::ArtistIcon};
    CSkinBitmap m_bmpFolderDiscIcons{m_loadOrder, PictureId::FolderDiscIcons};
    CSkinBitmap m_bmpScanIcons{m_loadOrder, PictureId::ScanIcons};
    CSkinBitmap m_bmpStereoIcon{m_loadOrder, PictureId::StereoIcon};
    CSkinBitmap m_bmpListTitleIcons{m_loadOrder, PictureId::ListTitleIcons};
    CSkinBitmap m_bmpListIcons{m_loadOrder, PictureId::ListIcons};
    CSkinBitmap m_bmpVoiceRecognitionIcons{m_loadOrder, PictureId::VoiceRecognitionIcons};
    CSkinBitmap m_bmpPhoneListIcons{m_loadOrder, PictureId::PhoneListIcons};
    CSkinBitmap m_bmpInfoTitleBar{m_loadOrder, PictureId::InfoTitleBar};
    CSkinBitmap m_bmpTrackInfoIcons{m_loadOrder, PictureId::TrackInfoIcons};
    CSkinBitmap m_bmpCoverFrame{m_loadOrder, PictureId::CoverFrame};
    CSkinBitmap m_bmpDefaultCovers{m_loadOrder, PictureId::DefaultCovers};
    CSkinBitmap m_bmpTrackNumberDigits{m_loadOrder, PictureId::TrackNumberDigits};
    CSkinBitmap m_bmpPlayTimeDigits{m_loadOrder, PictureId::PlayTimeDigits};
    CSkinBitmap m_bmpPlayStateIcons{m_loadOrder, PictureId::PlayStateIcons};
    CSkinBitmap m_bmpProgressBar{m_loadOrder, PictureId::ProgressBar};
    CSkinBitmap m_bmpPresetsLeft{m_loadOrder, PictureId::PresetsLeft};
    CSkinBitmap m_bmpPresetsRight{m_loadOrder, PictureId::PresetsRight};
    CSkinBitmap m_bmpPresetsLeftLit{m_loadOrder, PictureId::PresetsLeftLit};
    CSkinBitmap m_bmpPresetsRightLit{m_loadOrder, PictureId::PresetsRightLit};
    CSkinBitmap m_bmpAuxIcon{m_loadOrder, PictureId::AuxIcon};
    CSkinBitmap m_bmpUsbIcon{m_loadOrder, PictureId::UsbIcon};
    CSkinBitmap m_bmpDiscIcon{m_loadOrder, PictureId::DiscIcon};
    CSkinBitmap m_bmpSetupMenuPanel{m_loadOrder, PictureId::SetupMenuPanel};
    CSkinBitmap m_bmpSetupCategoryButtons{m_loadOrder, PictureId::SetupCategoryButtons};
    CSkinBitmap m_bmpScrollTrack{m_loadOrder, PictureId::ScrollTrack};
    CSkinBitmap m_bmpScrollThumb{m_loadOrder, PictureId::ScrollThumb};
    CSkinBitmap m_bmpBandPopup{m_loadOrder, PictureId::BandPopup};
    CSkinBitmap m_bmpBandButtons{m_loadOrder, PictureId::BandButtons};
    CSkinBitmap m_bmpBandButtonsLit{m_loadOrder, PictureId::BandButtonsLit};
    CSkinBitmap m_bmpBandLabels{m_loadOrder, PictureId::BandLabels};
    CSkinBitmap m_bmpSourcePopup{m_loadOrder, PictureId::SourcePopup};
    CSkinBitmap m_bmpSourceButtons{m_loadOrder, PictureId::SourceButtons};
    CSkinBitmap m_bmpSourceButtonsLit{m_loadOrder, PictureId::SourceButtonsLit};
    CSkinBitmap m_bmpSourceLabels{m_loadOrder, PictureId::SourceLabels};
    CSkinBitmap m_bmpSourceLabelUsb{m_loadOrder, PictureId::SourceLabelUsb};
    CSkinBitmap m_bmpPhoneMenuPopup{m_loadOrder, PictureId::PhoneMenuPopup};
    CSkinBitmap m_bmpPhoneMenuButtonsLit{m_loadOrder, PictureId::PhoneMenuButtonsLit};
    CSkinBitmap m_bmpValuePagePanel{m_loadOrder, PictureId::ValuePagePanel};
    CSkinBitmap m_bmpListPagePanel{m_loadOrder, PictureId::ListPagePanel};
    CSkinBitmap m_bmpHighlightBar{m_loadOrder, PictureId::HighlightBar};
    CSkinBitmap m_bmpCheckBoxes{m_loadOrder, PictureId::CheckBoxes};
    CSkinBitmap m_bmpValueBox{m_loadOrder, PictureId::ValueBox};
    CSkinBitmap m_bmpWideValueBox{m_loadOrder, PictureId::WideValueBox};
    CSkinBitmap m_bmpClockDateSetPanel{m_loadOrder, PictureId::ClockDateSetPanel};
    CSkinBitmap m_bmpClockDateSetDateLit{m_loadOrder, PictureId::ClockDateSetDateLit};
    CSkinBitmap m_bmpClockDateSetTimeLit{m_loadOrder, PictureId::ClockDateSetTimeLit};
    CSkinBitmap m_bmpClockDateSetAmPmLit{m_loadOrder, PictureId::ClockDateSetAmPmLit};
    CSkinBitmap m_bmpSliderKnob{m_loadOrder, PictureId::SliderKnob};
    CSkinBitmap m_bmpRadioDot{m_loadOrder, PictureId::RadioDot};
    CSkinBitmap m_bmpRadioButtons{m_loadOrder, PictureId::RadioButtons};
    CSkinBitmap m_bmpSquareMark{m_loadOrder, PictureId::SquareMark};
    CSkinBitmap m_bmpBrightnessPanel{m_loadOrder, PictureId::BrightnessPanel};
    CSkinBitmap m_bmpBrightnessSliderLit{m_loadOrder, PictureId::BrightnessSliderLit};
    CSkinBitmap m_bmpBrightnessModesLit{m_loadOrder, PictureId::BrightnessModesLit};
    CSkinBitmap m_bmpMp3InfoPanel{m_loadOrder, PictureId::Mp3InfoPanel};
    CSkinBitmap m_bmpMp3InfoButtonsLit{m_loadOrder, PictureId::Mp3InfoButtonsLit};
    CSkinBitmap m_bmpTonePanel{m_loadOrder, PictureId::TonePanel};
    CSkinBitmap m_bmpToneRowsLit{m_loadOrder, PictureId::ToneRowsLit};
    CSkinBitmap m_bmpBalanceFaderPanel{m_loadOrder, PictureId::BalanceFaderPanel};
    CSkinBitmap m_bmpBalanceFaderButtonsLit{m_loadOrder, PictureId::BalanceFaderButtonsLit};
    CSkinBitmap m_bmpBalanceFaderPad{m_loadOrder, PictureId::BalanceFaderPad};
    CSkinBitmap m_bmpSpeedVolumePanel{m_loadOrder, PictureId::SpeedVolumePanel};
    CSkinBitmap m_bmpSpeedVolumeButtonsLit{m_loadOrder, PictureId::SpeedVolumeButtonsLit};
    CSkinBitmap m_bmpVariableEqPanel{m_loadOrder, PictureId::VariableEqPanel};
    CSkinBitmap m_bmpVariableEqButtonsLit{m_loadOrder, PictureId::VariableEqButtonsLit};
    CSkinBitmap m_bmpVrVolumePanel{m_loadOrder, PictureId::VrVolumePanel};
    CSkinBitmap m_bmpVrVolumeSliderLit{m_loadOrder, PictureId::VrVolumeSliderLit};
    CSkinBitmap m_bmpVrVolumeBar{m_loadOrder, PictureId::VrVolumeBar};
    CSkinBitmap m_bmpTimeSetPanel{m_loadOrder, PictureId::TimeSetPanel};
    CSkinBitmap m_bmpDateSetPanel{m_loadOrder, PictureId::DateSetPanel};
    CSkinBitmap m_bmpDateFieldsLit{m_loadOrder, PictureId::DateFieldsLit};
    CSkinBitmap m_bmpTimeFieldsLit{m_loadOrder, PictureId::TimeFieldsLit};
    CSkinBitmap m_bmpValueBoxLit{m_loadOrder, PictureId::ValueBoxLit};
    CSkinBitmap m_bmpMemoryInfoPanel{m_loadOrder, PictureId::MemoryInfoPanel};
    CSkinBitmap m_bmpVrModePanel{m_loadOrder, PictureId::VrModePanel};
    CSkinBitmap m_bmpVrModeButtonsLit{m_loadOrder, PictureId::VrModeButtonsLit};
    CSkinBitmap m_bmpMicVolumePanel{m_loadOrder, PictureId::MicVolumePanel};
    CSkinBitmap m_bmpMicVolumeSliderLit{m_loadOrder, PictureId::MicVolumeSliderLit};
    CSkinBitmap m_bmpCallKeypad{m_loadOrder, PictureId::CallKeypad};
    CSkinBitmap m_bmpCallKeypadDim{m_loadOrder, PictureId::CallKeypadDim};
    CSkinBitmap m_bmpCallKeypadLit{m_loadOrder, PictureId::CallKeypadLit};
    CSkinBitmap m_bmpMicMuteButtons{m_loadOrder, PictureId::MicMuteButtons};
    CSkinBitmap m_bmpHandsetButtons{m_loadOrder, PictureId::HandsetButtons};
    CSkinBitmap m_bmpMicVolumeHint{m_loadOrder, PictureId::MicVolumeHint};
    CSkinBitmap m_bmpCallButtons{m_loadOrder, PictureId::CallButtons};
    CSkinBitmap m_bmpDownloadPictures{m_loadOrder, PictureId::DownloadPictures};
    CSkinBitmap m_bmpProgressDot{m_loadOrder, PictureId::ProgressDot};
    CSkinBitmap m_bmpStatusCaptions{m_loadOrder, PictureId::StatusCaptions};
    CSkinBitmap m_bmpBluetoothIcons{m_loadOrder, PictureId::BluetoothIcons};
    CSkinBitmap m_bmpSoftKeysMenu{m_loadOrder, PictureId::SoftKeysMenu};
    CSkinBitmap m_bmpSoftKeysBackMenu{m_loadOrder, PictureId::SoftKeysBackMenu};
    CSkinBitmap m_bmpSoftKeysRadio{m_loadOrder, PictureId::SoftKeysRadio};
    CSkinBitmap m_bmpSoftKeysRadioLit{m_loadOrder, PictureId::SoftKeysRadioLit};
    CSkinBitmap m_bmpSoftKeysMp3{m_loadOrder, PictureId::SoftKeysMp3};
    CSkinBitmap m_bmpSoftKeysMp3Lit{m_loadOrder, PictureId::SoftKeysMp3Lit};
    CSkinBitmap m_bmpSoftKeysCd{m_loadOrder, PictureId::SoftKeysCd};
    CSkinBitmap m_bmpSoftKeysCdLit{m_loadOrder, PictureId::SoftKeysCdLit};
    CSkinBitmap m_bmpSoftKeysIpod{m_loadOrder, PictureId::SoftKeysIpod};
    CSkinBitmap m_bmpSoftKeysIpodLit{m_loadOrder, PictureId::SoftKeysIpodLit};
    CSkinBitmap m_bmpSoftKeysMyMusic{m_loadOrder, PictureId::SoftKeysMyMusic};
    CSkinBitmap m_bmpSoftKeysMyMusicLit{m_loadOrder, PictureId::SoftKeysMyMusicLit};
    CSkinBitmap m_bmpSoftKeysMyMusicList{m_loadOrder, PictureId::SoftKeysMyMusicList};
    CSkinBitmap m_bmpSoftKeysMyMusicListLit{m_loadOrder, PictureId::SoftKeysMyMusicListLit};
    CSkinBitmap m_bmpSoftKeysMyMusicEdit{m_loadOrder, PictureId::SoftKeysMyMusicEdit};
    CSkinBitmap m_bmpSoftKeysMyMusicEditLit{m_loadOrder, PictureId::SoftKeysMyMusicEditLit};
    CSkinBitmap m_bmpSoftKeysPhoneList{m_loadOrder, PictureId::SoftKeysPhoneList};
    CSkinBitmap m_bmpSoftKeysPhoneListLit{m_loadOrder, PictureId::SoftKeysPhoneListLit};
    CSkinBitmap m_bmpSoftKeysPhones{m_loadOrder, PictureId::SoftKeysPhones};
    CSkinBitmap m_bmpSoftKeysPhonesLit{m_loadOrder, PictureId::SoftKeysPhonesLit};
    CSkinBitmap m_bmpSoftKeysPhonesConnected{m_loadOrder, PictureId::SoftKeysPhonesConnected};
    CSkinBitmap m_bmpSoftKeysPhonesConnectedLit{m_loadOrder, PictureId::SoftKeysPhonesConnectedLit};
    CSkinBitmap m_bmpVolumeFrame{m_loadOrder, PictureId::VolumeFrame};
    CSkinBitmap m_bmpVolumeMinMax{m_loadOrder, PictureId::VolumeMinMax};
    CSkinBitmap m_bmpVolumeBar{m_loadOrder, PictureId::VolumeBar};
    CSkinBitmap m_bmpVolumeDigits{m_loadOrder, PictureId::VolumeDigits};
    CSkinBitmap m_bmpMuteIcon{m_loadOrder, PictureId::MuteIcon};
    CSkinBitmap m_bmpLockIcon{m_loadOrder, PictureId::LockIcon};
    CSkinBitmap m_bmpAhuBarBackground{m_loadOrder, PictureId::AhuBarBackground};
    CSkinBitmap m_bmpAudioBarBackground{m_loadOrder, PictureId::AudioBarBackground};
    CSkinBitmap m_bmpAhuBarAirflow{m_loadOrder, PictureId::AhuBarAirflow};
    CSkinBitmap m_bmpAhuBarFanSpeed{m_loadOrder, PictureId::AhuBarFanSpeed};
    CSkinBitmap m_bmpAhuBarAirConditioner{m_loadOrder, PictureId::AhuBarAirConditioner};
    CSkinBitmap m_bmpAhuBarIntake{m_loadOrder, PictureId::AhuBarIntake};
    CSkinBitmap m_bmpAhuBarAutoDual{m_loadOrder, PictureId::AhuBarAutoDual};
    CSkinBitmap m_bmpAhuBarTempDigits{m_loadOrder, PictureId::AhuBarTempDigits};
    CSkinBitmap m_bmpAhuBarHighLow{m_loadOrder, PictureId::AhuBarHighLow};
    CSkinBitmap m_bmpAhuBarDriverTempPanel{m_loadOrder, PictureId::AhuBarDriverTempPanel};
    CSkinBitmap m_bmpAhuBarPassengerTempPanel{m_loadOrder, PictureId::AhuBarPassengerTempPanel};
    CSkinBitmap m_bmpAudioBarSourceIcons{m_loadOrder, PictureId::AudioBarSourceIcons};
    CSkinBitmap m_bmpAudioBarTextField{m_loadOrder, PictureId::AudioBarTextField};
    CSkinBitmap m_bmpAudioBarBtIcons{m_loadOrder, PictureId::AudioBarBtIcons};
    CSkinBitmap m_bmpBarPositionButton{m_loadOrder, PictureId::BarPositionButton};
};
