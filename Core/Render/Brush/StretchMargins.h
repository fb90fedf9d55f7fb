// The pixel widths at the four sides of a brush image that keep their size when the image is
// stretched: they cut the image into nine slices.
#pragma once

#include "Core/Archive/Archive.h"

#include <cstdint>

struct StretchMargins : public Archivable
{
    // "left", "right", "top", "bottom", each an integer.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    bool IsZero() const { return left == 0 && right == 0 && top == 0 && bottom == 0; }
    bool operator==(const StretchMargins& other) const
    {
        return left == other.left && right == other.right && top == other.top && bottom == other.bottom;
    }

    int32_t left = 0;
    int32_t right = 0;
    int32_t top = 0;
    int32_t bottom = 0;

private:
    template <typename Io>
    void Visit(Io& io);
};
