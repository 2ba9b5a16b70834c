#include "Corvane/VeltGUI/SkinBitmaps.h"

CSkinBitmap::CSkinBitmap(std::vector<CSkinBitmap*>& loadOrder, PictureId id) : m_picture(GetSkinPicture(id)) {
    loadOrder.push_back(this);
}

bool CSkinBitmap::Load() {
    const auto pixels = platform::Bitmap::FromResource(m_picture.ResourceId());
    if (!pixels || pixels->size != m_picture.size)
        return false;
    m_pixels = *pixels;
    return true;
}

bool CSkinBitmaps::LoadBitmaps() {
    return std::all_of(m_loadOrder.begin(), m_loadOrder.end(),
                       [](CSkinBitmap* bitmap) { return bitmap->Load(); });
}
