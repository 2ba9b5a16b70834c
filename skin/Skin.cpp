#include "Skin.h"

#include <algorithm>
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

Skin::Sheet& Skin::SheetOf(Id id) {
    return m_sheets.try_emplace(id, Sheet{Image{GetSkinPicture(id).size}, {}, {}}).first->second;
}

void Skin::Add(Id id, const Rect& place, Ground ground, const Drawing& drawing) {
    const platform::Size size = GetSkinPicture(id).size;
    Sheet& sheet = SheetOf(id);
    if (GetSkinPicture(id).frames > 1 || !sheet.framesAdded.empty())
        throw Fault(id, "has frames that are added by name");
    if (!Rect::At({}, size).Contains(Rect::At(sheet.next, place.GetSize())))
        throw Fault(id, "has no room for a frame");

    sheet.image.Put(sheet.next, CutOut(place, ground, drawing));
    sheet.next.x += place.width;
    if (sheet.next.x == size.width)
        sheet.next = {0, sheet.next.y + place.height};
}

void Skin::Add(Id id, int frame, const Rect& place, Ground ground, const Drawing& drawing) {
    const SkinPicture& picture = GetSkinPicture(id);
    Sheet& sheet = SheetOf(id);
    if (frame < 0 || frame >= picture.frames || sheet.next != Point{})
        throw Fault(id, "has no frame " + std::to_string(frame));
    if (place.GetSize() != picture.Frame(frame).GetSize())
        throw Fault(id, "has frames of another size");
    sheet.framesAdded.resize(picture.frames);
    if (sheet.framesAdded[frame])
        throw Fault(id, "has frame " + std::to_string(frame) + " twice");

    sheet.image.Put(picture.Frame(frame).TopLeft(), CutOut(place, ground, drawing));
    sheet.framesAdded[frame] = true;
}

void Skin::AddFrames(Id id, const Rect& place, Ground ground,
                     const std::function<void(Canvas&, int)>& drawing) {
    for (int frame = 0; frame < GetSkinPicture(id).frames; ++frame)
        Add(id, frame, place, ground, [&](Canvas& canvas) { drawing(canvas, frame); });
}

const Image& Skin::Finished(Id id) const {
    const auto found = m_sheets.find(id);
    if (found == m_sheets.end())
        throw Fault(id, "is not complete");
    const Sheet& sheet = found->second;
    const bool complete = std::ranges::count(sheet.framesAdded, true) == GetSkinPicture(id).frames ||
                          sheet.next == Point{0, sheet.image.size.height};
    if (!complete)
        throw Fault(id, "is not complete");
    return sheet.image;
}

} // namespace skin
