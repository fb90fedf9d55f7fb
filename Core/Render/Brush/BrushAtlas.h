// One texture cut into a grid of equal cells, each cell a frame brush of a flip-book animation.
// The atlas holds a counted reference to its texture while set up.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Point.h"
#include "Core/Math/Size.h"
#include "Core/String/FixedString.h"
#include "Core/Type/DynamicArray.h"
#include "Core/Utility/Output.h"

#include <cstdint>

class Brush;
class Texture;

struct BrushAtlas : public Archivable
{
    // 255 characters and the terminator.
    static constexpr int32_t kTextureNameCapacity = 256;

    BrushAtlas() = default;
    // The texture was given back first (reported otherwise).
    virtual ~BrushAtlas() { ASSERT_AS(texture == nullptr, "texture == NULL"); }
    BrushAtlas(const BrushAtlas&) = delete;
    BrushAtlas& operator=(const BrushAtlas&) = delete;

    // "textureName", "columnCount", "rowCount", "cacheRowFirst", "startTopLeft", "size", "stride".
    void Read(Archive& archive) override;
    // The same fields; a meta archive also records the texture reference.
    void Write(Archive& archive) override;

    // False, with the file's name and the fault reported, when cellCount cells cannot be laid
    // out: no line for the walk to wrap in, or a cell beyond the pixel coordinates a brush holds.
    bool CheckCells(int32_t cellCount, const char* fileName) const;
    // Takes the texture (pool BrushMainView, quality group 0, no mip maps; referrer names who
    // asked in the report of a missing file) and binds each brush to its cell, in walk order.
    void Setup(DynamicArray<Brush>& brushes, const char* referrer);
    // Gives the texture back to the texture system.
    void ReleaseTexture();

    FixedString<kTextureNameCapacity> textureName;
    // The grid the cell walk wraps in.
    int32_t columnCount = 0;
    int32_t rowCount = 0;
    // Cells run along a row first; false: down a column first.
    bool cacheRowFirst = true;
    // The first cell's top-left corner, pixels.
    Point startTopLeft;
    // One cell, pixels.
    Size size;
    // The step from one cell to the next in each direction, pixels.
    Size stride;
    // Null until set up.
    Texture* texture = nullptr;

private:
    template <typename Io>
    void Visit(Io& io);
};
