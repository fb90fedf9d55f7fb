// One dynamic unit float modifier a buff adds while it is active: the modifier and the value
// preset that yields its amount through the source ability's tables.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/Entity/Unit/UnitFloatModifierType.h"
#include "Game/World/Action/WorldActionValueType.h"

class BuffDynamicFloatModifier : public Archivable
{
public:
    // "dynamicModifierType", "value", both by name.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    bool operator==(const BuffDynamicFloatModifier& rhs) const
    {
        return dynamicModifierType == rhs.dynamicModifierType && value == rhs.value;
    }

    UnitDynamicFloatModifierType dynamicModifierType = UnitDynamicFloatModifierType::Invalid;
    WorldActionValueType value = WorldActionValueType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
