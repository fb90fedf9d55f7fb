// A window's distances, in unscaled pixels, to the anchored sides of its parent; stored as one
// four-integer value left, top, right, bottom.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Rect.h"

#include <cstdint>

class WindowMargins : public ArchivableField
{
public:
    void Read(const char* label, Archive& archive) override;
    void Write(const char* label, Archive& archive) override;

    // rect with each side moved inward by its margin x scale, truncated toward zero; right and
    // bottom are then kept from passing left and top.
    Rect ShrinkRect(const Rect& rect, float scale) const;

    bool operator==(const WindowMargins& other) const
    {
        return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
    }

    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

private:
    template <typename Io>
    void Visit(Io& io, const char* label);
};
