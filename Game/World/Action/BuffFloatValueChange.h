// The change of one float value of a running buff by a list of arithmetic steps, shared by the
// actions on the running buff, its parent and its children and by the entity operator of the
// same name.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/World/Action/WorldActionMathOperationList.h"

#include <cstdint>

class Entity;
class EntityDef;
class WorldActionParams;

class BuffFloatValueChange
{
public:
    // "index", then the operations.
    void Read(Archive& archive);
    void Write(Archive& archive);
    // On an active buff only: its value at index through the operations (operands read with
    // primary and secondary), stored back, which fires the buff's value-changed event.
    void Apply(const WorldActionParams& params, Entity* buff, Entity* primary, Entity* secondary) const;
    // A change of value N run by the event that value N changed would run again at once:
    // reported with the atomic's class name and def's name.
    void ValidateForTriggerEvent(const char* atomicName, int32_t triggerEvent, const EntityDef& def) const;

    int32_t index = -1;
    WorldActionMathOperationList operations;

private:
    template <typename Io>
    void Visit(Io& io);
};
