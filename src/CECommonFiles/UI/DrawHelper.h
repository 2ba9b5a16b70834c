#pragma once

#include "CECommonFiles/MemoryDC/CDC.h"

/// Pairs a target with a source picture for the time of a blit.
class CDrawHelper {
public:
    CDrawHelper(CDC& target, const platform::Bitmap& source) : m_target(target), m_source(source) {}
    virtual ~CDrawHelper() = default;

    /// The source of the blit.
    const platform::Bitmap& GetDC() const { return m_source; }

    void Copy(const platform::Rect& destination, platform::Point origin = {}) const {
        m_target.Copy(destination, GetDC(), origin);
    }

    void CopyKeyed(const platform::Rect& destination, platform::Point origin, platform::Color key) const {
        m_target.CopyKeyed(destination, GetDC(), origin, key);
    }

private:
    CDC& m_target;
    platform::Bitmap m_source;
};
