// The workers of the other audio records: each stores its record and invalidates what has changed.
#include "Corvane/CorvaneDlg.h"

#include "Corvane/AudioModes.h"
#include "Corvane/Globals.h"

#include <algorithm>
#include <utility>

namespace {

/// What the four players have in common. True for a change that the driver made.
template <typename PlayInfo>
bool InvalidatePlayback(const PlayInfo& before, const PlayInfo& now) {
    if (before.playTime != now.playTime) {
        g_drawMain.InvalidatePlayTime();
        g_drawMain.InvalidatePlayStateIcon();
        g_drawMain.InvalidatePlayProgress();
        g_drawMain.InvalidateAudioSmallMute();
    }
    if (before.progress != now.progress)
        g_drawMain.InvalidatePlayProgress();
    if (before.repeatMode != now.repeatMode)
        g_drawMain.InvalidatePlayModeIcon();
    if (before.playState != now.playState)
        g_drawMain.InvalidatePlayStateIcon();
    return before.repeatMode != now.repeatMode || before.playState != now.playState;
}

/// The same for the players that keep their track in trackOrProgress, and the iPod and My Music their
/// count of tracks in trackOrTotal.
template <typename PlayInfo>
bool StoreFilePlayback(PlayInfo& stored, const PlayInfo& now) {
    const PlayInfo before = std::exchange(stored, now);
    if (before.trackOrProgress != now.trackOrProgress || before.trackOrTotal != now.trackOrTotal)
        g_drawMain.InvalidateTrackNumber();
    return InvalidatePlayback(before, now);
}

void InvalidateTunedFrequency(int band) {
    if (band == RADIO_BAND_AM) {
        g_drawMain.InvalidateAMFrequency();
        g_drawMain.InvalidateRadioPresetPanel();
        g_drawMain.InvalidateAudioSmallAMFrequency();
    } else if (band == RADIO_BAND_FM1 || band == RADIO_BAND_FM2) {
        g_drawMain.InvalidateFMFrequency();
        g_drawMain.InvalidateRadioPresetPanel();
        g_drawMain.InvalidateAudioSmallFMFrequency();
    }
}

} // namespace

void CCorvaneDlg::OnAudioSetupValueInfo(const AudioSetupValueInfo& now) {
    if (!AcceptsRecords())
        return;
    const AudioSetupValueInfo before = std::exchange(*g_stateStore.GetAudioSetupValueInfo(), now);
    const auto differs = [&](auto... index) { return ((before.values[index] != now.values[index]) || ...); };
    const bool volumeChanged = differs(0);
    const bool pageChanged = differs(1, 2, 3, 4, 5, 7);

    if (volumeChanged) {
        g_drawMain.InvalidateVolumeIndicator();
        g_drawMain.InvalidateAudioSmallVolume();
    }
    if (pageChanged)
        g_drawMain.InvalidateSetupPage();
    if (volumeChanged || pageChanged)
        RaiseOverlay();
}

void CCorvaneDlg::OnAudioClockSettingInfo(const AudioClockSettingInfo& now) {
    if (!AcceptsRecords())
        return;
    const AudioClockSettingInfo before = std::exchange(*g_stateStore.GetAudioClockSettingInfo(), now);
    if (before.year != now.year || before.month != now.month || before.day != now.day ||
        before.hour != now.hour || before.minute != now.minute || before.timeFormat != now.timeFormat) {
        g_drawMain.InvalidateSetupPage();
        RaiseOverlay();
    }
}

void CCorvaneDlg::OnAudioBTInfo(const AudioBTInfo& now) {
    if (!AcceptsRecords())
        return;
    *g_stateStore.GetAudioBTInfo() = now;
    const int mode = g_stateStore.GetAudioDisplayMode();
    if (modes::IsPhone(mode)) {
        g_drawMain.SetAudioScreen();
        g_drawMain.InvalidateSoftKeys();
        // The phone's screen class drew no title in its place.
        g_drawMain.InvalidateSourceScreen();
    }
    if (modes::IsPhone(mode) || mode == AUDIO_MODE_BT_AUDIO)
        g_drawMain.SetAudioSmallScreen();
}

void CCorvaneDlg::OnAudioIPODPlayInfo(const AudioIPODPlayInfo& now) {
    if (AcceptsRecords() && StoreFilePlayback(*g_stateStore.GetAudioIPODPlayInfo(), now))
        RaiseOverlay();
}

void CCorvaneDlg::OnAudioUSBPlayInfo(const AudioUSBPlayInfo& now) {
    if (AcceptsRecords() && StoreFilePlayback(*g_stateStore.GetAudioUSBPlayInfo(), now))
        RaiseOverlay();
}

void CCorvaneDlg::OnAudioMyMusicPlayInfo(const AudioMyMusicPlayInfo& now) {
    if (!AcceptsRecords())
        return;
    if (StoreFilePlayback(*g_stateStore.GetAudioMyMusicPlayInfo(), now))
        RaiseOverlay();
}

void CCorvaneDlg::OnAudioMediaPlayInfo(const AudioMediaPlayInfo& now) {
    if (!AcceptsRecords())
        return;
    const AudioMediaPlayInfo before = std::exchange(*g_stateStore.GetAudioMediaPlayInfo(), now);
    if (before.trackOrTotal != now.trackOrTotal) {
        g_drawMain.InvalidateTrackNumber();
        if (modes::IsOneOf(g_stateStore.GetAudioDisplayMode(), AUDIO_MODE_CD_PLAY, AUDIO_MODE_CD_PLAY2))
            g_drawMain.InvalidateAudioSmallTrack();
    }
    // A disc's progress is in trackOrProgress.
    if (before.trackOrProgress != now.trackOrProgress)
        g_drawMain.InvalidatePlayProgress();
    if (InvalidatePlayback(before, now))
        RaiseOverlay();
}

void CCorvaneDlg::OnAudioStatusInfo(const AudioStatusInfo& now) {
    if (!AcceptsRecords())
        return;
    const AudioStatusInfo before = std::exchange(*g_stateStore.GetAudioStatusInfo(), now);
    const bool voiceChanged = before.voiceState != now.voiceState;
    const bool listMoved =
        IsFull() && (before.listPosition != now.listPosition || before.listCount != now.listCount);

    if (before.discPresent != now.discPresent)
        g_drawMain.InvalidateDiscIcon();
    if (before.usbPresent != now.usbPresent || before.ipodPresent != now.ipodPresent)
        g_drawMain.InvalidateUsbIcon();
    if (before.auxPresent != now.auxPresent)
        g_drawMain.InvalidateAuxIcon();
    if (before.btState != now.btState) {
        g_drawMain.InvalidateBluetoothIcon();
        g_drawMain.InvalidateAudioSmallBluetoothIcon();
    }
    if (voiceChanged) {
        g_drawMain.InvalidateVoiceRecognitionIcon();
        g_drawMain.InvalidateAudioSmallVoiceRecognition();
    }
    if (listMoved) {
        g_drawMain.SetAudioScreen();
        g_drawMain.InvalidateSourceScreen(); // a phone list had no title
    }
    // The My Music edit list ticks its rows from this record, not from its text page.
    if (before.editChecks != now.editChecks && g_stateStore.GetAudioDisplayMode() == AUDIO_MODE_MYMUSIC_EDIT)
        g_drawMain.InvalidateSourceScreen();

    if (modes::IsVoiceActive(now.voiceState))
        PostNaviCommand140();
    if (voiceChanged || listMoved)
        RaiseOverlay();
}

void CCorvaneDlg::OnAudioRadioInfo(const AudioRadioInfo& now) {
    if (!AcceptsRecords())
        return;
    const AudioRadioInfo before = std::exchange(*g_stateStore.GetAudioRadioInfo(), now);
    bool changed = false;
    if (before.band != now.band) {
        g_drawMain.InvalidateSourceScreen();
        g_drawMain.InvalidateAudioSmallSourceIcon();
        changed = true;
    }
    if (before.scanState != now.scanState) {
        g_drawMain.InvalidateRadioScanIcon();
        changed = true;
    }
    if (before.preset != now.preset) {
        g_drawMain.InvalidateAMFrequency();
        g_drawMain.InvalidateFMFrequency();
        g_drawMain.InvalidateRadioPresetNumber();
        g_drawMain.InvalidateRadioPresetPanel();
        g_drawMain.InvalidateAudioSmallPreset();
        changed = true;
    }
    if (before.frequencyText[0] != now.frequencyText[0]) {
        InvalidateTunedFrequency(now.band);
        changed = true;
    }
    // The stations of the presets come in a message of their own, and only the preset panel shows them.
    if (!std::equal(std::begin(before.frequencyText) + 1, std::end(before.frequencyText),
                    std::begin(now.frequencyText) + 1))
        g_drawMain.InvalidateRadioPresetPanel();
    if (changed && modes::IsRadio(g_stateStore.GetAudioDisplayMode()))
        RaiseOverlay();
}

void CCorvaneDlg::OnCANStringData(const AudioStringData& now, platform::Tick arrival) {
    if (!AcceptsRecords())
        return;
    AudioStringData& stored = *g_stateStore.GetAudioStringData();
    const bool numbersChanged =
        stored.canTrailer[2] != now.canTrailer[2] || stored.canTrailer[3] != now.canTrailer[3];
    stored = now;
    g_textPageStore.UpdateCanPage(now, arrival);

    if (modes::IsMedia(g_stateStore.GetAudioDisplayMode())) {
        g_drawMain.InvalidateTrackInfo();
        g_drawMain.InvalidateAudioSmallMediaText();
    }
    if (numbersChanged) {
        g_drawMain.InvalidateTrackNumber();
        g_drawMain.InvalidateAudioSmallNumber();
    }
    g_drawMain.InvalidatePageTexts();
}

void CCorvaneDlg::On422StringData(const AudioStringData& now, platform::Tick arrival) {
    if (!AcceptsRecords() || !g_textPageStore.Update422Page(now, arrival))
        return;
    const int mode = g_stateStore.GetAudioDisplayMode();
    if (modes::IsMedia(mode)) {
        g_drawMain.SetAudioScreen();
        g_drawMain.InvalidateAudioSmallMediaText();
    } else if (modes::IsRadio(mode)) {
        g_drawMain.InvalidateAMFrequency();
        g_drawMain.InvalidateFMFrequency();
        g_drawMain.InvalidateAudioSmallAMFrequency();
        g_drawMain.InvalidateAudioSmallRadioText();
        RaiseOverlay();
    }
    g_drawMain.InvalidatePageTexts();
}

void CCorvaneDlg::OnAlbumArtReset() {
    g_drawMain.SetAlbumArtTick(0);
    g_drawMain.InvalidateAlbumArt();
}

void CCorvaneDlg::OnAlbumArt(const AlbumArtInfo& art) {
    m_pictureWorker.SetPicture(art.pixels, art.tick, art.sourceMode);
}
