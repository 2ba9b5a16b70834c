#include "CECommonFiles/StateMachine/StateMachineRunner.h"
#include "CECommonFiles/Thread/WorkerThread.h"
#include "Platform/Core/ManualClock.h"
#include "Support/Sanitizers.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <fstream>
#include <system_error>
#include <thread>

namespace {

using namespace std::chrono_literals;

/// Waits a second, unless it is stopped first.
struct Waiter : CWorkerThread {
    ~Waiter() override { Stop(); }
    int Run() override {
        ++(WaitForStop(1s) ? stopped : completed);
        return 0;
    }

    int stopped = 0;
    int completed = 0;
};

TEST(WorkerThread, StartsOnceStopsOnceAndStartsAfresh) {
    platform::ManualClock clock;
    Waiter worker;
    EXPECT_FALSE(worker.Stop());
    EXPECT_TRUE(worker.Start());
    EXPECT_FALSE(worker.Start());
    EXPECT_TRUE(worker.IsRunning());
    EXPECT_TRUE(worker.Stop());
    EXPECT_FALSE(worker.Stop());
    EXPECT_EQ(worker.stopped, 1);

    EXPECT_TRUE(worker.Start());
    clock.Advance(1s);
    EXPECT_EQ(worker.completed, 1);
    EXPECT_FALSE(worker.IsRunning());
    EXPECT_TRUE(worker.Stop());
    EXPECT_EQ(CWorkerThread::ThreadEntry(nullptr), -1);
}

/// While it lives, the process has no room for another thread's stack.
class NoRoomForAThread {
public:
    NoRoomForAThread() {
        getrlimit(RLIMIT_AS, &m_previous);
        std::ifstream status{"/proc/self/status"};
        long size = 0;
        for (std::string word; status >> word && word != "VmSize:";) {
        }
        status >> size;
        const rlimit tight{static_cast<rlim_t>(size + 1024) * 1024, m_previous.rlim_max};
        setrlimit(RLIMIT_AS, &tight);
    }
    ~NoRoomForAThread() { setrlimit(RLIMIT_AS, &m_previous); }

    /// False where a thread can still be made: under an emulator that keeps the limit for itself, or
    /// where the C library has the stack of an ended thread at hand.
    static bool Holds() {
        try {
            std::thread{[] {}}.join();
        } catch (const std::system_error&) {
            return true;
        }
        return false;
    }

private:
    rlimit m_previous{};
};

TEST(WorkerThread, AStartThatMakesNoThreadIsStillStoppedOnce) {
    if (testsupport::kUnderSanitizer)
        GTEST_SKIP() << "a sanitizer's run time needs address space of its own";
    Waiter worker;
    {
        const NoRoomForAThread tight;
        if (!NoRoomForAThread::Holds())
            GTEST_SKIP() << "a thread can be made beyond the process's address-space limit here";
        EXPECT_FALSE(worker.Start());
    }
    EXPECT_FALSE(worker.IsRunning());
    EXPECT_TRUE(worker.Stop());
    EXPECT_FALSE(worker.Stop());

    ASSERT_TRUE(worker.Start());
    EXPECT_TRUE(worker.Stop());
    EXPECT_EQ(worker.stopped, 1);
}

/// Takes as many steps as its start string has characters.
struct Countdown : IStateManager {
    bool Configure(std::u16string_view text) override { return (steps = text.size()) > 0; }
    bool Start() override { return Log('<') && startable; }
    bool Step() override { return Log('.') && --steps > 0; }
    bool Finish() override { return Log('>'); }
    bool Abort() override { return Log('!'); }

    bool Log(char call) const {
        log->push_back(call);
        return true;
    }

    std::string* log = nullptr;
    std::size_t steps = 0;
    bool startable = true;
};

class RunnerTest : public testing::Test {
protected:
    RunnerTest() { runner->GetManager().log = &log; }

    platform::ManualClock clock;
    std::string log;
    std::unique_ptr<CStateMachineRunner<Countdown>> runner =
        std::make_unique<CStateMachineRunner<Countdown>>();
};

TEST_F(RunnerTest, StepsEveryMillisecondToTheEndAndCanRunAgain) {
    ASSERT_TRUE(runner->Start(u"123"));
    clock.Advance(1ms);
    EXPECT_EQ(log, "<..");
    EXPECT_TRUE(runner->IsRunning());
    EXPECT_FALSE(runner->Start(u"123456"));

    clock.Advance(1ms);
    EXPECT_FALSE(runner->IsRunning());
    ASSERT_TRUE(runner->Start(u"1"));
    clock.Settle();
    EXPECT_EQ(log, "<...><.>");
}

TEST_F(RunnerTest, StoppingOrDestroyingItAbortsTheManager) {
    runner->Start(u"123");
    clock.Settle();
    EXPECT_TRUE(runner->Stop());
    EXPECT_FALSE(runner->IsRunning());

    runner->Start(u"123");
    clock.Settle();
    runner.reset();
    EXPECT_EQ(log, "<.!<.!");
}

TEST_F(RunnerTest, AManagerThatRefusesIsNeverStepped) {
    EXPECT_FALSE(runner->Start(u""));
    EXPECT_FALSE(runner->IsRunning());

    runner->GetManager().startable = false;
    EXPECT_TRUE(runner->Start(u"123"));
    clock.Settle();
    EXPECT_FALSE(runner->IsRunning());
    EXPECT_EQ(log, "<");
}

} // namespace
