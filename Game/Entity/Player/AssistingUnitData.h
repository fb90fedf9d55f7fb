// One unit of an assisting player, as the change log names the helpers of a kill.
#pragma once

#include "Core/Type/List.h"
#include "Core/Type/ListNodeFactory.h"

#include <cstdint>

struct AssistingUnitData
{
    static constexpr uint32_t kNodeFactoryCapacity = 100;

    bool operator==(const AssistingUnitData& rhs) const
    {
        return playerIndex == rhs.playerIndex && unitId == rhs.unitId;
    }

    int32_t playerIndex = -1;
    // -1 when the change came from the player without a unit.
    int32_t unitId = -1;
};

using AssistingUnitDataList = List<AssistingUnitData>;

// The node factory "AssistingUnitDataPoolListNodeFactory", created at program start-up.
extern ListNodeFactory* g_assistingUnitDataListNodeFactory;
ListNodeFactory* CreateAssistingUnitDataListNodeFactory();
