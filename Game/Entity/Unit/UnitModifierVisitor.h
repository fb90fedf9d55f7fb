// Receives the float modifiers of a unit's sources in their order.
#pragma once

#include "Game/Entity/Unit/UnitBuffModifierEntry.h"
#include "Game/Entity/Unit/UnitFloatModifierType.h"
#include "Game/Entity/Unit/UnitModifierValue.h"

class Entity;

class UnitModifierVisitor
{
public:
    // An entry of a live buff; value is evaluated only for an entry that reads no live actor.
    virtual void OnBuffModifier(const Entity& buff, const UnitBuffModifierEntry& entry,
                                const UnitModifierValue& value) = 0;
    // An item's or gear piece's modifier, already multiplied by the item's stack count.
    virtual void OnItemModifier(UnitFloatModifierType type, float value) = 0;

protected:
    ~UnitModifierVisitor() = default;
};
