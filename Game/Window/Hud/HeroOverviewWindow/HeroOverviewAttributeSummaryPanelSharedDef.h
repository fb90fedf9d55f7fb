// The attribute summaries' shared look ("attributeSummaryPanelSharedDef"): the attributes of the
// sixteen rows by name ("attributeCount", each "attribute"; a longer list is reported and not
// read), then the look of one row ("attributePanelSharedDef").
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/Unit/UnitEnums.h"
#include "Game/Window/Hud/HeroOverviewWindow/HeroAttributePanelSharedDef.h"

#include <cstdint>

class HeroOverviewAttributeSummaryPanelSharedDef : public Archivable
{
public:
    static constexpr int32_t kAttributeCount = 16;

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.List("attributeCount", "attribute", attributes, true);
        io.Object("attributePanelSharedDef", attributePanelSharedDef);
    }

    FixedVector<UnitAttributeType, kAttributeCount> attributes;
    HeroAttributePanelSharedDef attributePanelSharedDef;
};
