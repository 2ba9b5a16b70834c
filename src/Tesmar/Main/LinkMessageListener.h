#pragma once

#include "Tesmar/Main/Payload.h"

class ILinkMessageListener {
public:
    /// Called on the link thread. The data is valid only during the call.
    virtual bool OnMessage(std::uint16_t id, Payload data) = 0;
    virtual ~ILinkMessageListener() = default;
};
