#pragma once

#include "CECommonFiles/Thread/WorkerThread.h"

#include <string_view>

/// A state machine as CStateMachineRunner sees it. Configure runs on the owner's thread, before the
/// runner's starts; the rest run on the runner's.
class IStateManager {
public:
    virtual ~IStateManager() = default;

    virtual bool Start() = 0;
    /// True while there is more to do.
    virtual bool Step() = 0;
    /// After the last step.
    virtual bool Finish() = 0;
    /// In place of Finish, when the owner stops the runner early.
    virtual bool Abort() = 0;
    /// False refuses the start string.
    virtual bool Configure(std::u16string_view startString) = 0;

    /// For a step that has to pause: a stop of the runner cuts the pause short, and then it is true.
    /// Without a runner it is a plain sleep.
    bool WaitForStop(platform::Milliseconds timeout) {
        if (m_runner)
            return m_runner->WaitForStop(timeout);
        platform::Sleep(timeout);
        return false;
    }

    /// For the runner, before its thread first starts.
    void SetRunner(CWorkerThread* runner) { m_runner = runner; }

private:
    CWorkerThread* m_runner = nullptr;
};
