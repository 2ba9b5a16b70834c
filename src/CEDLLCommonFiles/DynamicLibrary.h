#pragma once

#include "Platform/Core/Library.h"

/// Base of a binding to a library that is loaded at run time, and freed with the binding.
class CDynamicLibrary {
public:
    virtual ~CDynamicLibrary() = default;

    virtual bool Load(std::u16string_view path) = 0;

protected:
    platform::Library m_module;
};
