// Where one state's image of a brush lies: a texture and a pixel rectangle inside it.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Rect.h"
#include "Core/String/FixedString.h"

#include <cstdint>

struct BrushStateDef : public Archivable
{
    static constexpr int32_t kTextureNameCapacity = 81;
    using TextureName = FixedString<kTextureNameCapacity>;

    // "textureName" (at most 80 characters) and "pixelBox"; a meta archive also gets the
    // texture's reference line.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The same texture name and pixel box (sameAsNormal is derived, not compared).
    bool IsSameImage(const BrushStateDef& other) const;

    TextureName textureName;
    // Pixels of the texture, right and bottom exclusive.
    Rect pixelBox;
    // Derived after a read: this state shows Normal's image, which the painter then draws with
    // this state's shader. Never stored.
    bool sameAsNormal = false;

private:
    template <typename Io>
    void Visit(Io& io);
};
