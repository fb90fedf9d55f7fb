/*
 * Makes the node factory for assisting-unit lists; the global pointer stays null until a caller
 * stores the result there.
 */
#include "Game/Entity/Player/AssistingUnitData.h"

ListNodeFactory* g_assistingUnitDataListNodeFactory = nullptr;

ListNodeFactory* CreateAssistingUnitDataListNodeFactory()
{
    return new ListNodeFactory("AssistingUnitDataPoolListNodeFactory", AssistingUnitDataList::kNodeSize,
                               AssistingUnitData::kNodeFactoryCapacity);
}
