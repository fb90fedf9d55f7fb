// What unit detection asks of a buff entity: the program's queries answer from the buff's part.
#pragma once

#include "Game/Entity/Unit/UnitFloatModifierType.h"

#include <cstdint>

class Entity;

class BuffDetectionQueries
{
public:
    virtual ~BuffDetectionQueries() = default;

    // The sum of the buff's modifiers of that type; 0 where it has none.
    virtual float FloatModifier(const Entity& buff, UnitFloatModifierType type) const;
    // The side the buff's detection counts for: its source unit's team when it has a source unit,
    // else the buff's own team index.
    virtual int32_t DetectionTeamIndex(const Entity& buff) const;
};

// Never null: the program's queries unless a test puts its own in their place.
extern const BuffDetectionQueries* g_buffDetectionQueries;
