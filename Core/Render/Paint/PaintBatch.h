// Up to 20 paint entries drawn together.
#pragma once

#include "Core/Render/Paint/PaintItem.h"
#include "Core/Type/FixedVector.h"

struct PaintBatch
{
    static constexpr int32_t kMaxItemCount = 20;

    // Every slot starts empty ({ -1, -1 }), with a count of 0.
    FixedVector<PaintItem, kMaxItemCount> items;
};
