#pragma once

#include "CECommonFiles/StateMachine/StateManager.h"
#include "CECommonFiles/Thread/WorkerThread.h"
#include "Platform/Core/Debug.h"

#include <atomic>
#include <concepts>

/// Steps a state machine on a thread of its own, about once a millisecond, until it ends or is stopped.
template <std::derived_from<IStateManager> Manager>
class CStateMachineRunner : private CWorkerThread {
public:
    CStateMachineRunner() { m_manager.SetRunner(this); }
    ~CStateMachineRunner() override { Stop(); }

    Manager& GetManager() { return m_manager; }

    virtual bool Prepare() { return true; }

    /// False while a run is under way, when the manager refuses the string, or without a thread.
    bool Start(std::u16string_view startString) {
        if (m_running || !m_manager.Configure(startString))
            return false;
        Stop(); // The last run's thread outlives its flag by a moment.
        m_running = true;
        if (CWorkerThread::Start())
            return true;
        m_running = false;
        return false;
    }

    /// Aborts the manager if it is still at work, and waits for the thread.
    using CWorkerThread::Stop;

    /// Once this is false again, the owner may read the manager.
    bool IsRunning() const { return m_running; }

private:
    static constexpr platform::Milliseconds kStepPeriod{1};

    int Run() override {
        const auto thread = platform::CurrentThreadId();
        platform::Trace(u"SM_RUNNER : Simple State Machine Runner is started [0x%x].\r\n", thread);
        if (OnThreadInit())
            RunManager();
        OnThreadExit();
        platform::Trace(u"SM_RUNNER : Simple State Machine Runner is stopped [0x%x].\r\n", thread);
        m_running = false;
        return 1;
    }

    bool OnThreadInit() { return true; }
    bool OnThreadExit() { return true; }

    bool RunManager() {
        if (!m_manager.Start()) {
            platform::Trace(u"SM_RUNNER : Failed to initialize the manager.\r\n");
            return false;
        }
        while (!IsStopRequested()) {
            if (!m_manager.Step()) {
                m_manager.Finish();
                platform::Trace(u"SM_RUNNER : Manager is finished.\r\n");
                return true;
            }
            platform::Sleep(kStepPeriod);
        }
        m_manager.Abort();
        platform::Trace(u"SM_RUNNER : Manager is interrupted.\r\n");
        return false;
    }

    Manager m_manager;
    std::atomic<bool> m_running = false;
};
