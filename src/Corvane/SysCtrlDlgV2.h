#pragma once

#include "CECommonFiles/StateMachine/StateMachineRunner.h"
#include "Corvane/FWDownloadForTypeA/FWDownloadForTypeA.h"
#include "Corvane/FWDownloadForTypeA/FWDownloadListener.h"
#include "Platform/Windowing/Dialog.h"

#include <mutex>

class CCorvaneDlg;

/// The system dialog: shows the program's and the module's versions, and updates the module's firmware.
class CSysCtrlDlgV2 : public platform::Dialog, public IFWDownloadListener {
public:
    enum Control {
        IDC_PROGRESS = 1000,
        IDC_START = 1001,
        IDC_STATUS = 1003,
        IDC_MODULE_FIRMWARE = 1004,
        IDC_PROGRAM_VERSION = 1005,
        IDC_MODULE_MODEL_ID = 1006,
        IDC_PROGRAM_MODEL = 1008,
        IDC_MODULE_MODEL = 1009,
    };

    explicit CSysCtrlDlgV2(CCorvaneDlg& mainDialog);
    ~CSysCtrlDlgV2() override;

    /// Shows the module's model and version as the main dialog last heard them.
    void ShowModuleIdentity();

    // Called on the runner's thread.
    void OnProgress(std::uint8_t percent) override;
    void OnMessage(std::u16string_view text) override;

private:
    bool OnInitDialog() override;
    void DoDataExchange() override;
    void OnCommand(int id) override;
    std::int32_t OnMessage(const platform::Message& message) override;
    void OnTimer(platform::TimerId id) override;
    void OnDestroy() override;

    void OnBnClickedStart();
    std::int32_t OnFwDnldProgress();
    std::int32_t OnFwDnldMessage();

    bool IsDownloading() const { return m_nTimerDownload != 0; }
    void StartDownload(const std::u16string& imagePath);
    void FinishDownload();
    void DeleteUpdateFiles();
    void EnableButtons(bool enabled);

    CCorvaneDlg& m_mainDialog;
    CStateMachineRunner<CFWDownloadForTypeA> m_runner;
    platform::TimerId m_nTimerDownload = 0;
    std::u16string m_strImagePath;

    std::mutex m_reportMutex; ///< guards the two below, which the runner's thread writes
    std::uint8_t m_lastPercent = 0;
    std::u16string m_lastMessage;
};
