#pragma once

struct IdentBlock;

/// An object that a library keeps for its client, who knows it by an id.
class IDLLObject {
public:
    virtual bool Open(int port, int baud, const IdentBlock* ident) = 0;
    virtual bool Close() = 0;
    virtual ~IDLLObject() = default;
};
