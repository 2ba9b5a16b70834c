#include "ModuleSim/Module.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

namespace modulesim {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;
using testing::ElementsAre;
using testing::IsEmpty;

const Bytes kHello{0x09, 0x10, 22, 1, 57, 0, 4, 150, 0};
const Bytes kIdentity{0x09, 0x20, 22, 1, 17, 0, 'A', 57, 0, 10};

// The image "123456789", whose CRC is 0x2189, in blocks of five.
const Bytes kImage{'1', '2', '3', '4', '5', '6', '7', '8', '9'};
const Bytes kInfo{0x0A, 0x10, 0, 9, 0, 0, 0, 0x89, 0x21, 5, 0};
const Bytes kData0{0x0A, 0x10, 1, 0, 0, 5, 0, '1', '2', '3', '4', '5'};
const Bytes kData1{0x0A, 0x10, 1, 1, 0, 5, 0, '6', '7', '8', '9', 0};
const Bytes kEnd{0x0A, 0x10, 2};
const Bytes kData1Accepted{0x0A, 0x20, 1, 1, 0, 0, 0};
const Bytes kData1Refused{0x0A, 0x20, 1, 1, 0, 1, 0};
const Bytes kEndAccepted{0x0A, 0x20, 2, 0, 0};
const Bytes kEndRefused{0x0A, 0x20, 2, 1, 0};

/// A module, and the host's end of its line, in lock step.
class Bench {
public:
    explicit Bench(const ModuleOptions& options = {.baud = 0})
        : module(options), m_port(open(module.Path().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK)) {}
    ~Bench() { close(m_port); }

    Bytes WireAfter(milliseconds time) {
        module.Poll(m_now += time);
        Bytes wire(4096);
        wire.resize(std::max<ssize_t>(read(m_port, wire.data(), wire.size()), 0));
        return wire;
    }

    std::vector<Bytes> After(milliseconds time) { return m_deframer.Feed(WireAfter(time)); }

    /// Sends the requests in turn and returns the answers to the last.
    std::vector<Bytes> Ask(std::initializer_list<Bytes> requests) {
        std::vector<Bytes> answers;
        for (const Bytes& request : requests) {
            const Bytes wire = Frame(request);
            EXPECT_EQ(write(m_port, wire.data(), wire.size()), std::ssize(wire));
            answers = After(0ms);
        }
        return answers;
    }

    Module module;

private:
    int m_port;
    Deframer m_deframer;
    milliseconds m_now{0};
};

TEST(Module, PlaysItsScenarioOnlyWhileTheHostListens) {
    const Bytes first{0x01, 0x30};
    const Bytes second{0x02, 0x30};
    Bench bench;
    bench.module.Play(ParseScenario("send 3001\nwait 100\nsend 3002\nrepeat"));
    EXPECT_THAT(bench.After(1000ms), IsEmpty());
    EXPECT_THAT(bench.Ask({kHello}), ElementsAre(kIdentity, first));
    EXPECT_THAT(bench.After(0ms), IsEmpty());
    EXPECT_THAT(bench.After(99ms), IsEmpty());
    EXPECT_THAT(bench.After(1ms), ElementsAre(second));

    bench.Ask({kInfo});
    EXPECT_THAT(bench.After(1000ms), IsEmpty());
    EXPECT_THAT(bench.Ask({kHello}), ElementsAre(kIdentity));
    bench.After(0ms);
    EXPECT_THAT(bench.After(0ms), ElementsAre(first));
    EXPECT_THAT(bench.module.TakeReceived(), ElementsAre(kHello, kInfo, kHello));
}

TEST(Module, SendsAtThePaceOfTheLine) {
    Bench bench{ModuleOptions{}};
    bench.After(5000ms); // an idle line saves nothing up
    bench.module.SendRaw(Bytes(2000));
    std::size_t sent = 0;
    for (int i = 0; i < 100; ++i)
        sent += bench.WireAfter(1ms).size();
    EXPECT_NEAR(sent, 1152, 1);
    EXPECT_FALSE(bench.module.IsIdle());
    EXPECT_EQ(sent + bench.WireAfter(100ms).size(), 2000U);
    EXPECT_TRUE(bench.module.IsIdle());
}

TEST(Module, KeepsTheImageThroughRepeatsAndThenReportsItsNewVersion) {
    Bench bench;
    EXPECT_THAT(bench.Ask({kInfo, kData0, kInfo}), ElementsAre(Bytes{0x0A, 0x20, 0, 0, 0}));
    EXPECT_THAT(bench.Ask({kData0, kData0, kData1, kData1}), ElementsAre(kData1Accepted));
    EXPECT_FALSE(bench.module.FlashedImage());
    EXPECT_THAT(bench.Ask({kEnd, kEnd}), ElementsAre(kEndAccepted));
    EXPECT_EQ(bench.module.FlashedImage(), kImage);
    EXPECT_THAT(bench.Ask({kHello}), ElementsAre(Bytes{0x09, 0x20, 22, 1, 17, 0, 'A', 57, 0, 12}));
}

TEST(Module, RefusesWhatDoesNotAddUpToTheImage) {
    Bytes wrongData1 = kData1;
    wrongData1[7] ^= 1;
    const Bytes shortData1(kData1.begin(), kData1.end() - 1);
    const Bytes data2{0x0A, 0x10, 1, 2, 0, 5, 0, 0, 0, 0, 0, 0};

    Bench bench;
    EXPECT_THAT(bench.Ask({kData1}), ElementsAre(kData1Refused));
    EXPECT_THAT(bench.Ask({kEnd}), ElementsAre(kEndRefused));
    EXPECT_THAT(bench.Ask({kInfo, kData1}), ElementsAre(kData1Refused));
    EXPECT_THAT(bench.Ask({kData0, shortData1}), ElementsAre(kData1Refused));
    EXPECT_THAT(bench.Ask({kEnd}), ElementsAre(kEndRefused));
    EXPECT_THAT(bench.Ask({wrongData1, kEnd}), ElementsAre(kEndRefused));
    EXPECT_THAT(bench.Ask({data2}), ElementsAre(Bytes{0x0A, 0x20, 1, 2, 0, 1, 0}));
    EXPECT_THAT(bench.Ask({{0x0A, 0x10, 1, 0}}), IsEmpty());
    EXPECT_FALSE(bench.module.FlashedImage());
    EXPECT_THAT(bench.Ask({kHello}), ElementsAre(kIdentity));
}

TEST(Module, EachFaultHitsItsOwnPacketOnce) {
    using Kind = Fault::Kind;
    const struct {
        Kind kind;
        std::vector<Bytes> atOnce, later, toTheEnd, toAResend;
    } cases[] = {
        {Kind::Drop, {}, {}, {kEndAccepted}, {kData1Accepted}},
        {Kind::Delay, {}, {kData1Accepted}, {kEndAccepted}, {kData1Accepted}},
        {Kind::Repeat, {kData1Accepted, kData1Accepted}, {}, {kEndAccepted}, {kData1Accepted}},
        {Kind::Corrupt, {}, {}, {kEndAccepted}, {kData1Accepted}},
        {Kind::Refuse, {kData1Refused}, {}, {kEndRefused}, {kData1Accepted}},
        {Kind::Silence, {}, {}, {}, {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.kind));
        Bench bench;
        bench.module.Inject({.kind = test.kind, .request = Request::Data, .packet = 1});
        EXPECT_THAT(bench.Ask({kInfo, kData0}), ElementsAre(Bytes{0x0A, 0x20, 1, 0, 0, 0, 0}));
        EXPECT_EQ(bench.Ask({kData1}), test.atOnce);
        EXPECT_THAT(bench.After(1499ms), IsEmpty());
        EXPECT_EQ(bench.After(1ms), test.later);
        EXPECT_EQ(bench.Ask({kEnd}), test.toTheEnd);
        EXPECT_EQ(bench.Ask({kData1}), test.toAResend);

        bench.module.ClearFaults();
        EXPECT_THAT(bench.Ask({kData1, kEnd}), ElementsAre(kEndAccepted));
    }
}

} // namespace
} // namespace modulesim
