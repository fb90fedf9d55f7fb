// Which sides of its parent a window keeps its distance to. In data it is one four-integer value
// whose components are flags (non-zero: set) in the order left, top, right, bottom.
#pragma once

#include "Core/Archive/Archive.h"

#include <cstdint>

class WindowAnchors : public ArchivableField
{
public:
    // The sixteen combinations, numbered as the window definitions know them.
    enum class Sides : int32_t
    {
        None = 0,
        Left = 1,
        Right = 2,
        Top = 3,
        Bottom = 4,
        LeftRight = 5,
        TopBottom = 6,
        TopLeft = 7,
        TopRight = 8,
        LeftTopRight = 9,
        BottomLeft = 10,
        BottomRight = 11,
        LeftRightBottom = 12,
        LeftTopBottom = 13,
        TopRightBottom = 14,
        All = 15,
    };

    WindowAnchors() = default;
    explicit WindowAnchors(Sides sides)
        : sides(sides)
    {
    }

    void Read(const char* label, Archive& archive) override;
    void Write(const char* label, Archive& archive) override;

    bool operator==(const WindowAnchors& other) const { return sides == other.sides; }

    // The value of the four flags left, top, right, bottom.
    static Sides FromFlags(bool left, bool top, bool right, bool bottom);
    bool HasLeft() const;
    bool HasTop() const;
    bool HasRight() const;
    bool HasBottom() const;

    Sides sides = Sides::None;

private:
    template <typename Io>
    void Visit(Io& io, const char* label);
};
