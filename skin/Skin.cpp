#include "Skin.h"

#include <stdexcept>

namespace skin {
namespace {

std::runtime_error Fault(Id id, const std::string& what) {
    return std::runtime_error("picture " + std::to_string(static_cast<int>(id)) + ' ' + what);
}

} // namespace

Image CutOut(const Rect& place, Ground ground, const Drawing& drawing) {
    Canvas canvas{place};
    drawing(canvas);
    Image image{place.GetSize()};
    for (int y = 0; y < place.height; ++y)
        for (int x = 0; x < place.width; ++x)
            image.At({x, y}) =
                ground.keyed && !canvas.Covers({x, y}) ? kSkinKeyColor : canvas.Over(ground.color, {x, y});
    return image;
}

void Skin::Add(Id id, const Rect& place, Ground ground, const Drawing& drawing) {
    const platform::Size size = GetSkinPicture(id).size;
    Sheet& sheet = m_sheets.try_emplace(id, Sheet{Image{size}}).first->second;
    if (!Rect::At({}, size).Contains(Rect::At(sheet.next, place.GetSize())))
        throw Fault(id, "has no room for a frame");

    const Image frame = CutOut(place, ground, drawing);
    for (int y = 0; y < place.height; ++y)
        for (int x = 0; x < place.width; ++x)
            sheet.image.At(sheet.next + Point{x, y}) = frame.At({x, y});

    sheet.next.x += place.width;
    if (sheet.next.x == size.width)
        sheet.next = {0, sheet.next.y + place.height};
}

void Skin::AddFrames(Id id, const Rect& place, Ground ground,
                     const std::function<void(Canvas&, int)>& drawing) {
    for (int frame = 0; frame < GetSkinPicture(id).frames; ++frame)
        Add(id, place, ground, [&](Canvas& canvas) { drawing(canvas, frame); });
}

const Image& Skin::Finished(Id id) const {
    const auto sheet = m_sheets.find(id);
    if (sheet == m_sheets.end() || sheet->second.next != Point{0, sheet->second.image.size.height})
        throw Fault(id, "is not complete");
    return sheet->second.image;
}

} // namespace skin
