// The item summaries' shared look ("itemSummaryPanelSharedDef"): the empty inventory and glyph
// slots' icons, then up to eight inventory slot places ("inventoryItemLayoutCount", each
// "inventoryItemLayout") and up to two glyph slot places ("glyphLayoutCount", each "glyphLayout");
// a longer list is reported and not read.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Type/FixedVector.h"
#include "Core/Window/WindowLayout.h"

#include <cstdint>

class HeroOverviewItemSummaryPanelSharedDef : public Archivable
{
public:
    static constexpr int32_t kInventorySlotCount = 8;
    static constexpr int32_t kGlyphSlotCount = 2;

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Field("emptyInventoryItemSlotIcon", emptyInventoryItemSlotIcon);
        io.Field("emptyGlyphSlotIcon", emptyGlyphSlotIcon);
        io.List("inventoryItemLayoutCount", "inventoryItemLayout", inventoryItemLayouts, true);
        io.List("glyphLayoutCount", "glyphLayout", glyphLayouts, true);
    }

    BrushId emptyInventoryItemSlotIcon;
    BrushId emptyGlyphSlotIcon;
    FixedVector<WindowLayout, kInventorySlotCount> inventoryItemLayouts;
    FixedVector<WindowLayout, kGlyphSlotCount> glyphLayouts;
};
