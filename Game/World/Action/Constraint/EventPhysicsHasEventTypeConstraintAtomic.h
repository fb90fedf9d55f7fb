// Holds when the params' event physics is of the event type named.
#pragma once

#include "Game/Entity/Unit/UnitEventPhysicsEnums.h"
#include "Game/World/Action/WorldActionConstraintAtomic.h"

class EventPhysicsHasEventTypeConstraintAtomic : public WorldActionConstraintAtomic
{
public:
    // "eventType".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    bool Evaluate(const WorldActionParams& params, Entity* primary, Entity* secondary) const override;
    bool IsValidForAbilityConstraint() const override { return false; }

    UnitEventPhysicsEventType eventType = UnitEventPhysicsEventType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
