// One cursor image as the cursor icons' archive describes it: the image file, a plain file name in
// the archive's own folder, and the hot spot, the pixel from the image's top left that the mouse
// points with.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Point.h"
#include "Core/String/FixedString.h"

#include <cstdint>

class CursorIconDef : public Archivable
{
public:
    static constexpr int32_t kMaxFileNameLength = 255;

    // "fileName" (refused, and left empty, when longer than kMaxFileNameLength), "hotSpot".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    FixedString<kMaxFileNameLength + 1> fileName;
    Point hotSpot;
};
