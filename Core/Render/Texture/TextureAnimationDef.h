// What a ".textureAnimation" file holds after its header: the number of frames, the texture they
// lie on and the grid of the frames on it (row first, columnCount frames to a row).
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Point.h"
#include "Core/Math/Size.h"
#include "Core/String/FixedString.h"

#include <cstdint>

struct TextureAnimationDef : public Archivable
{
    // 255 characters and the terminator.
    static constexpr int32_t kTextureNameCapacity = 256;
    // The frame rectangles are allocated by this count: a file asking for more is refused.
    static constexpr int32_t kMaxFrameCount = 4096;

    // "frameCount", "textureName", "columnCount", "startTopLeft", "size", "stride".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // False, with the file's name and the fault reported, when the frames cannot be laid out:
    // a frame count outside 0 to kMaxFrameCount, or frames without a column to go in.
    bool CheckFrames(const char* fileName) const;

    int32_t frameCount = 0;
    FixedString<kTextureNameCapacity> textureName;
    int32_t columnCount = 0;
    // The top-left pixel of frame 0.
    Point startTopLeft;
    // One frame's width and height in pixels.
    Size size;
    // The step in pixels to the next column (width) and to the next row (height).
    Size stride;

private:
    template <typename Io>
    void Visit(Io& io);
};
