#pragma once

#include "ModuleSim/PseudoTerminal.h"
#include "Support/Sandbox.h"
#include "Tesmar/Library/HalvernLibrary.h"
#include "Tesmar/Main/Hex.h"
#include "Tesmar/NotingTable.h"

#include <gmock/gmock.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>

using namespace std::chrono_literals;

inline Bytes Joined(Bytes first, const Bytes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// A client of the library. It notes every call of its table, on whichever thread it comes, and keeps a copy
/// of the record of each entry's latest call.
class Client {
public:
    using Calls = std::vector<std::string>;

    const TesmarCallbackTable* Table() const { return &m_table; }

    /// Waits until `entry` has been called `count` times since the start.
    bool Await(const std::string& entry, int count = 1, std::chrono::milliseconds timeout = 3s);

    Calls TakeCalls();

    template <typename Record>
    Record Last(const std::string& entry) const {
        const std::lock_guard lock{m_mutex};
        const Bytes& bytes = m_records.at(entry);
        Record record;
        std::memcpy(static_cast<void*>(&record), bytes.data(), sizeof record);
        return record;
    }

private:
    int Note(const std::string& entry, const void* record, std::size_t size);

    template <typename Record>
    int Note(const std::string& entry, const Record* record) {
        return Note(entry, record, sizeof *record);
    }
    int Note(const std::string& entry) { return Note(entry, nullptr, 0); }
    int Note(const std::string& entry, const void* /*never called*/) { return Note(entry); }
    int Note(const std::string& entry, int type, int flag) {
        return Note(entry + " " + std::to_string(type) + " " + std::to_string(flag));
    }

    template <typename Self>
    friend TesmarCallbackTable NotingTable();

    const TesmarCallbackTable m_table = NotingTable<Client>();
    mutable std::mutex m_mutex;
    std::condition_variable m_called;
    Calls m_calls;
    std::size_t m_taken = 0;
    std::map<std::string, Bytes> m_records;
};

/// The library, loaded afresh, with one link object and the far end of its line. The link uses COM3, as
/// the display program does.
class HalvernLink : public testing::Test {
protected:
    static constexpr IdentBlock kClientIdent{
        .messageId = 0, .vendorIndex = 22, .number = 1, .vehicleIndex = 57, .param6 = 4, .param7 = 150};
    /// kClientIdent as message 0x1009, framed.
    inline static const Bytes kIdentFrame = Hex("09 10 16 01 39 00 04 96 00 DE 9A 7E");
    inline static const Bytes kStatusRequestFrame = Hex("03 10 AE 35 7E");
    /// The outside temperature is 20 degrees.
    inline static const Bytes kTwentyDegrees = Hex("31 35 7A 79 0E 7E");

    HalvernLink() { Create(); }
    ~HalvernLink() override;

    void Create() { EXPECT_EQ(halvern->Tesmar_Create(&id), TESMAR_OK); }

    /// Registers the client and starts the link, as the display program does.
    int Start(const IdentBlock& ident = kClientIdent) {
        EXPECT_EQ(halvern->Tesmar_RegisterCallbacks(id, client.Table(), &client), TESMAR_OK);
        return halvern->Tesmar_Init(id, 3, 115200, &ident);
    }

    /// The first identification shows that the link has opened the port.
    void StartAndAwaitOpen() {
        ASSERT_EQ(Start(), TESMAR_OK);
        ASSERT_EQ(ReadAtLeast(kIdentFrame.size()), kIdentFrame);
    }

    /// As the getter gives it. Fields of the packed records are read by value.
    int OutsideTemperature() const { return int{halvern->Tesmar_GetAHUExternaltempInfo(id)->temperature}; }

    /// What the library has written, once there are `count` bytes or the time is up.
    Bytes ReadAtLeast(std::size_t count, std::chrono::milliseconds timeout = 3s);

    /// Writes all of `wire`, waiting while the line is full.
    void Write(const Bytes& wire);
    void Send(const Bytes& payload);

    modulesim::PseudoTerminal line;
    support::ScopedSetting port{"VELT_COM3", line.Path()};
    std::optional<HalvernLibrary> halvern{std::in_place};
    Client client;
    int id = -1;
};
