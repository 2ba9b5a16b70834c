#include "Tesmar/Main/LumoMain.h"

#include "Platform/Core/Debug.h"

namespace {

constexpr const char16_t* kZone = u"KX_LUMO_MAIN";

} // namespace

CLumoMain::~CLumoMain() {
    // The link thread uses the decoder, which is destroyed before the link.
    Close();
}

bool CLumoMain::Open(int port, int baud, const IdentBlock* ident) {
    if (ident == nullptr)
        return false;
    std::u16string failure;
    if (!m_serial.TestPort(port, baud, failure)) {
        platform::Trace(u"%s : Failed to open the port.\r\n", kZone);
        platform::Trace(u"%s : %s.\r\n", kZone, failure);
        return false;
    }

    m_serial.SetListener(&m_decoder);
    m_decoder.SetStateHandler(this);
    return m_serial.StartLink(port, baud, *ident);
}

bool CLumoMain::Close() {
    m_serial.Stop();
    m_serial.SetListener(nullptr);
    return true;
}

bool CLumoMain::SendPacket(const void* packet, int length) {
    if (packet == nullptr || length < 1 || length > TESMAR_MAX_PACKET_SIZE)
        return false;
    return m_serial.Send({static_cast<const std::uint8_t*>(packet), static_cast<std::size_t>(length)});
}

bool CLumoMain::RegisterCallbacks(const TesmarCallbackTable* table, void* context) {
    const std::lock_guard lock{m_clientMutex};
    m_client = {table, context};
    return true;
}

CLumoMain::Client CLumoMain::CurrentClient() {
    const std::lock_guard lock{m_clientMutex};
    return m_client;
}
