#include "CECommonFiles/MemoryDC/DrawingMemoryBuffer.h"

bool CDrawingMemoryBuffer::Create(int width, int height, platform::Color background) {
    Release();
    if (width <= 0 || height <= 0)
        return false;
    m_surface = platform::Surface{{width, height}};
    m_dc.emplace(m_surface);
    m_background = background;
    Clear();
    return true;
}

void CDrawingMemoryBuffer::Release() {
    m_dc.reset();
    m_surface = {};
}

void CDrawingMemoryBuffer::Clear() {
    if (m_dc)
        m_dc->Fill(m_surface.Bounds(), m_background);
}
