#pragma once

#include "Support/InProcessLink.h"
#include "Tesmar/Main/Hex.h"
#include "Tesmar/Main/VehicleRecords.h"
#include "Tesmar/NotingTable.h"

#include <gmock/gmock.h>

#include <optional>

/// A link, and a client that notes which of its entries are called.
class DecoderFixture : public testing::Test {
protected:
    using Calls = std::vector<std::string>;

    DecoderFixture() { Reload(); }

    void Reload() { m_link.emplace(&m_table, this); }

    Calls Feed(const Bytes& wire) {
        m_calls.clear();
        m_link->Feed(wire);
        return m_calls;
    }

    Calls Send(std::string_view message, const Bytes& moreData = {}) {
        return Feed(InProcessLink::Frame(Message(message, moreData)));
    }

    /// The record that the latest callback was given.
    template <typename Record>
    const Record& Delivered() const {
        return *static_cast<const Record*>(m_record);
    }

    template <typename Record>
    struct Case {
        const char* message;
        Record expected;
    };

    /// Each message, sent to a fresh library, calls that one entry with exactly that record.
    template <typename Record>
    void ExpectRecords(const std::string& entry, const std::vector<Case<Record>>& cases) {
        for (const auto& [message, expected] : cases) {
            SCOPED_TRACE(message);
            Reload();
            ASSERT_EQ(Send(message), Calls{entry});
            EXPECT_THAT(AsBytes(Delivered<Record>()), testing::Pointwise(testing::Eq(), AsBytes(expected)));
        }
    }

    template <typename Record>
    static Bytes AsBytes(const Record& record) {
        const auto* first = reinterpret_cast<const std::uint8_t*>(&record);
        return Bytes(first, first + sizeof record);
    }

private:
    int Note(const std::string& entry, const void* record = nullptr) {
        m_calls.push_back(entry);
        m_record = record;
        return 1;
    }

    int Note(const std::string& entry, int type, int flag) {
        return Note(entry + " " + std::to_string(type) + " " + std::to_string(flag));
    }

    template <typename Self>
    friend TesmarCallbackTable NotingTable();

    const TesmarCallbackTable m_table = NotingTable<DecoderFixture>();
    std::optional<InProcessLink> m_link;
    Calls m_calls;
    const void* m_record = nullptr;
};
