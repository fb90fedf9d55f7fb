// One stat panel's definition: the panel's keys, then the attribute it shows
// ("unitAttributeType", by the value's name; Invalid when absent).
#pragma once

#include "Game/Entity/Unit/UnitEnums.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

class StatPanelDef : public ScreenPanelDef
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitPanelKeys(io);
        io.Enum("unitAttributeType", unitAttributeType);
    }

    UnitAttributeType unitAttributeType = UnitAttributeType::Invalid;
};
