#pragma once

#include "CECommonFiles/Thread/WorkerThread.h"

class ILinkWorkerListener {
public:
    virtual void OnWorkerRun() = 0;
    virtual ~ILinkWorkerListener() = default;
};

/// Runs its listener once, on a thread of its own.
class CLinkWorkerThread final : public CWorkerThread {
public:
    ~CLinkWorkerThread() override { Stop(); }

    void SetListener(ILinkWorkerListener* listener) { m_listener = listener; }

private:
    int Run() override {
        if (m_listener != nullptr)
            m_listener->OnWorkerRun();
        return 1;
    }

    ILinkWorkerListener* m_listener = nullptr;
};
