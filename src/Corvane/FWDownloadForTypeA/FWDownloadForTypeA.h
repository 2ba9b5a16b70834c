#pragma once

#include "CECommonFiles/StateMachine/StateManager.h"
#include "Corvane/FWDownloadForTypeA/FWDownloadListener.h"
#include "Corvane/FWDownloadForTypeA/FWDownloadSerial.h"
#include "Corvane/FWDownloadForTypeA/FWDownloadStates.h"

#include <atomic>

/// Downloads a firmware image to a type A module, one step at a time. CStateMachineRunner does the stepping.
class CFWDownloadForTypeA : public IStateManager {
public:
    /// "<port>|<image path>|<block size>", with a block size of 1 to 256.
    bool Configure(std::u16string_view startString) override;
    bool Start() override;
    bool Step() override;
    bool Finish() override { return CloseLink(); }
    bool Abort() override;

    /// Not while the runner is at work.
    void SetListener(IFWDownloadListener* listener) { m_listener = listener; }

    /// Whether the module acknowledged the end of the last download. Only then may the image be deleted.
    bool Succeeded() const { return m_succeeded; }
    /// The image file that the module was sent last. Not while the runner is at work.
    std::optional<platform::FileIdentity> SentImage() const { return m_link.GetSentImage(); }

    // The rest is for the states.

    void NotifyMessage(std::u16string_view text);
    void ResetProgress() { ReportProgress(0); }
    void UpdateProgress();
    void CompleteProgress() { ReportProgress(100); }
    void MarkSucceeded() { m_succeeded = true; }

    void SetRetryCount(int count) { m_retryCount = count; }
    int DecrementRetryCount() { return --m_retryCount; }
    int GetRetryCount() const { return m_retryCount; }

    bool OpenLink() { return m_link.Open(m_port, m_imagePath, m_blockSize); }
    bool CloseLink() { return m_link.Close(); }
    bool SendFileInfo() { return m_link.SendFileInfo() == kSent; }
    bool SendNextData() { return m_link.SendData() == kSent; }
    bool ResendData() { return m_link.ResendData() == kSent; }
    bool SendEnd() { return m_link.SendEnd() == kSent; }
    bool IsEndOfImage() const { return m_link.IsEndOfImage(); }
    bool IsFileInfoAckOK() const { return m_link.IsAckOK(); }
    bool IsDataAckOK() const { return m_link.IsAckOK(); }
    bool IsEndAckOK() const { return m_link.IsAckOK(); }

    CFWDownloadState& GetSendFileInfoState() { return m_sendFileInfo; }
    CFWDownloadState& GetSendDataState() { return m_sendData; }
    CFWDownloadState& GetSendEndState() { return m_sendEnd; }
    CFWDownloadState& GetWaitFileInfoAckState() { return m_waitFileInfoAck; }
    CFWDownloadState& GetWaitDataAckState() { return m_waitDataAck; }
    CFWDownloadState& GetWaitEndAckState() { return m_waitEndAck; }
    CFWDownloadState& GetFinalState() { return m_final; }

private:
    static constexpr auto kSent = CFWDownloadSerial::Result::Sent;

    void ReportProgress(int percent);

    CFWStateStart m_start;
    CFWStateSendFileInfo m_sendFileInfo;
    CFWStateSendData m_sendData;
    CFWStateSendEnd m_sendEnd;
    CFWStateWaitFileInfoAck m_waitFileInfoAck;
    CFWStateWaitDataAck m_waitDataAck;
    CFWStateWaitEndAck m_waitEndAck;
    CFWStateFinal m_final;
    CFWDownloadState* m_current = nullptr;

    IFWDownloadListener* m_listener = nullptr;
    int m_port = 0;
    std::u16string m_imagePath;
    int m_blockSize = CFWDownloadSerial::kMaxBlockSize;

    CFWDownloadSerial m_link;
    int m_retryCount = 0;
    std::uint8_t m_lastPercent = 0;
    std::atomic<bool> m_succeeded = false;
};
