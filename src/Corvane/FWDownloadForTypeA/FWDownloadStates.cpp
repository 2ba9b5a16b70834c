#include "Corvane/FWDownloadForTypeA/FWDownloadStates.h"

#include "Corvane/FWDownloadForTypeA/FWDownloadForTypeA.h"
#include "Platform/Core/Text.h"

namespace {

using Manager = CFWDownloadForTypeA;

/// Time for the module and the line to fall quiet once the port is open.
constexpr platform::Milliseconds kSettleTime{3000};
constexpr platform::Milliseconds kAckTimeout{1000};
constexpr int kAttempts = 10;

constexpr std::u16string_view kStarting = u"F/W 업데이트를 시작 합니다.";
constexpr std::u16string_view kPortFailed = u"포트를 여는데 실패했습니다.";
constexpr std::u16string_view kFileInfoFailed = u"화일 정보를 보내는데 실패했습니다.";
constexpr std::u16string_view kFileInfoAgain = u"화일 정보를 보내는데 실패했습니다. 재전송 합니다. [%d]";
constexpr std::u16string_view kInProgress = u"F/W 업데이트가 진행중입니다.";
constexpr std::u16string_view kDataFailed = u"F/W 업데이트 도중 에러가 발생했습니다.";
constexpr std::u16string_view kDataAgain = u"패킷을 전송하는데 실패했습니다. 재전송 합니다. [%d]";
constexpr std::u16string_view kDataResendFailed = u"F/W 업데이트에 실패 했습니다.";
constexpr std::u16string_view kDataUnanswered = u"응답이 없어서 F/W 업데이트에 실패 했습니다.";
constexpr std::u16string_view kEndFailed = u"F/W 업데이트 정보를 보내는데 실패했습니다.";
constexpr std::u16string_view kEndAgain = u"F/W 업데이트 정보를 보내는데 실패했습니다. 재전송 합니다. [%d]";
constexpr std::u16string_view kSucceeded = u"F/W 업데이트를 무사히 마쳤습니다. 3초후에 재부팅됩니다.";

CFWDownloadState& Enter(Manager& manager, CFWDownloadState& state) {
    state.OnEnter(manager);
    return state;
}

CFWDownloadState& EndWith(Manager& manager, std::u16string_view text) {
    manager.NotifyMessage(text);
    return Enter(manager, manager.GetFinalState());
}

/// Announces a resend, if there is one left.
bool MayResend(Manager& manager, std::u16string_view announcement) {
    if (manager.GetRetryCount() < 1)
        return false;
    manager.NotifyMessage(platform::Format(announcement, manager.GetRetryCount()));
    return true;
}

} // namespace

void CFWTimedState::ArmTimeout(platform::Milliseconds timeout) {
    m_lastCheck = platform::TickCount();
    m_timeout = m_remaining = timeout;
}

bool CFWTimedState::IsTimedOut() {
    const platform::Tick now = platform::TickCount();
    m_remaining -= platform::Milliseconds{now - m_lastCheck};
    m_lastCheck = now;
    if (m_remaining.count() > 0)
        return false;
    m_remaining = m_timeout;
    return true;
}

void CFWStateStart::OnEnter(Manager& manager) {
    manager.NotifyMessage(kStarting);
    manager.ResetProgress();
}

CFWDownloadState& CFWStateStart::Execute(Manager& manager) {
    if (!manager.OpenLink())
        return EndWith(manager, kPortFailed);
    manager.WaitForStop(kSettleTime); // After a stop, the runner aborts before anything is sent.
    manager.SetRetryCount(kAttempts);
    return Enter(manager, manager.GetSendFileInfoState());
}

CFWDownloadState& CFWStateSendFileInfo::Execute(Manager& manager) {
    if (!manager.SendFileInfo())
        return EndWith(manager, kFileInfoFailed);
    return Enter(manager, manager.GetWaitFileInfoAckState());
}

void CFWStateWaitFileInfoAck::OnEnter(Manager& /*manager*/) {
    ArmTimeout(kAckTimeout);
}

CFWDownloadState& CFWStateWaitFileInfoAck::Execute(Manager& manager) {
    return manager.IsFileInfoAckOK() ? Enter(manager, manager.GetSendDataState()) : *this;
}

// In all three waits, an acknowledgement that came just before the time-out counts, even at the last one.
CFWDownloadState& CFWStateWaitFileInfoAck::OnTimeout(Manager& manager) {
    manager.DecrementRetryCount();
    if (manager.IsFileInfoAckOK())
        return Enter(manager, *this);
    if (!MayResend(manager, kFileInfoAgain))
        return EndWith(manager, kFileInfoFailed);
    return Enter(manager, manager.GetSendFileInfoState());
}

CFWDownloadState& CFWStateSendData::Execute(Manager& manager) {
    manager.SetRetryCount(kAttempts);
    if (manager.IsEndOfImage())
        return Enter(manager, manager.GetSendEndState());

    manager.UpdateProgress();
    if (!manager.SendNextData())
        return EndWith(manager, kDataFailed);
    manager.NotifyMessage(kInProgress);
    return Enter(manager, manager.GetWaitDataAckState());
}

void CFWStateWaitDataAck::OnEnter(Manager& /*manager*/) {
    ArmTimeout(kAckTimeout);
}

CFWDownloadState& CFWStateWaitDataAck::Execute(Manager& manager) {
    return manager.IsDataAckOK() ? Enter(manager, manager.GetSendDataState()) : *this;
}

CFWDownloadState& CFWStateWaitDataAck::OnTimeout(Manager& manager) {
    manager.DecrementRetryCount();
    if (manager.IsDataAckOK())
        return Enter(manager, *this);
    if (!MayResend(manager, kDataAgain))
        return EndWith(manager, kDataUnanswered);

    manager.UpdateProgress();
    return manager.ResendData() ? Enter(manager, *this) : EndWith(manager, kDataResendFailed);
}

CFWDownloadState& CFWStateSendEnd::Execute(Manager& manager) {
    return manager.SendEnd() ? Enter(manager, manager.GetWaitEndAckState()) : EndWith(manager, kEndFailed);
}

void CFWStateWaitEndAck::OnEnter(Manager& /*manager*/) {
    ArmTimeout(kAckTimeout);
}

CFWDownloadState& CFWStateWaitEndAck::Execute(Manager& manager) {
    if (!manager.IsEndAckOK())
        return *this;
    manager.MarkSucceeded();
    return EndWith(manager, kSucceeded);
}

CFWDownloadState& CFWStateWaitEndAck::OnTimeout(Manager& manager) {
    manager.DecrementRetryCount();
    if (manager.IsEndAckOK())
        return Enter(manager, *this);
    if (!MayResend(manager, kEndAgain))
        return EndWith(manager, kEndFailed);
    return Enter(manager, manager.GetSendEndState());
}

void CFWStateFinal::OnEnter(Manager& manager) {
    manager.CompleteProgress();
}
