// One item of a styled combo box as it is drawn: the frame's render context (with the root's layout
// scale), which kind of item it is, where it lies, and its text and data.
#pragma once

#include "Core/Math/Rect.h"
#include "Core/Window/WindowRenderContext.h"

#include <cstdint>

struct ComboBoxItemRenderRecord
{
    static constexpr int32_t kHeader = 0;
    static constexpr int32_t kListItem = 1;
    static constexpr int32_t kSelectedListItem = 2;

    WindowRenderContext context;
    // kHeader, kListItem or kSelectedListItem.
    int32_t kind = kHeader;
    Rect rect;
    // UTF-8; not owned, the item's own text.
    const char* text = "";
    int32_t data = 0;
};
