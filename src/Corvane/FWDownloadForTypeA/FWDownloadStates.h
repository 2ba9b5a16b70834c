#pragma once

#include "Platform/Core/Clock.h"

// The states of a download. Any of them that fails says why and goes to Final.
//
//     Start -> SendFileInfo <-> WaitFileInfoAck -> SendData <-> WaitDataAck
//                                                     |
//                                                  SendEnd <-> WaitEndAck -> Final

class CFWDownloadForTypeA;

class CFWDownloadState {
public:
    using Manager = CFWDownloadForTypeA;

    virtual ~CFWDownloadState() = default;

    /// The state to execute in this step.
    virtual CFWDownloadState& Tick(Manager& /*manager*/) { return *this; }
    /// These two give the next state, which they have entered if there was a transition.
    virtual CFWDownloadState& OnTimeout(Manager& /*manager*/) { return *this; }
    virtual CFWDownloadState& Execute(Manager& /*manager*/) { return *this; }
    virtual void OnEnter(Manager& /*manager*/) {}
};

class CFWTimedState : public CFWDownloadState {
public:
    CFWDownloadState& Tick(Manager& manager) override { return IsTimedOut() ? OnTimeout(manager) : *this; }

    void ArmTimeout(platform::Milliseconds timeout);
    /// True once in each period.
    bool IsTimedOut();

private:
    platform::Milliseconds m_timeout{0};
    platform::Milliseconds m_remaining{0};
    platform::Tick m_lastCheck = platform::TickCount();
};

class CFWTimedStateEx : public CFWTimedState {};

class CFWStateStart : public CFWDownloadState {
public:
    void OnEnter(Manager& manager) override;
    CFWDownloadState& Execute(Manager& manager) override;
};

class CFWStateSendFileInfo : public CFWDownloadState {
public:
    CFWDownloadState& Execute(Manager& manager) override;
};

class CFWStateWaitFileInfoAck : public CFWTimedState {
public:
    void OnEnter(Manager& manager) override;
    CFWDownloadState& Execute(Manager& manager) override;
    CFWDownloadState& OnTimeout(Manager& manager) override;
};

class CFWStateSendData : public CFWDownloadState {
public:
    CFWDownloadState& Execute(Manager& manager) override;
};

class CFWStateWaitDataAck : public CFWTimedStateEx {
public:
    void OnEnter(Manager& manager) override;
    CFWDownloadState& Execute(Manager& manager) override;
    CFWDownloadState& OnTimeout(Manager& manager) override;
};

class CFWStateSendEnd : public CFWDownloadState {
public:
    CFWDownloadState& Execute(Manager& manager) override;
};

class CFWStateWaitEndAck : public CFWTimedState {
public:
    void OnEnter(Manager& manager) override;
    CFWDownloadState& Execute(Manager& manager) override;
    CFWDownloadState& OnTimeout(Manager& manager) override;
};

class CFWStateFinal : public CFWDownloadState {
public:
    void OnEnter(Manager& manager) override;
};
