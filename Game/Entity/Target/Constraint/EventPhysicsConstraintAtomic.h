// HasEventPhysics: whether the candidate's current event physics is of a type; a unit without
// running event physics has the type Invalid.
#pragma once

#include "Game/Entity/Target/TargetConstraintAtomic.h"
#include "Game/Entity/Unit/UnitEventPhysicsEnums.h"

class EventPhysicsConstraintAtomic : public TargetConstraintAtomic
{
public:
    // "eventPhysicsType".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    TargetConstraintResult IsSatisfied(const WorldActionParams& params, Entity* primaryEntity,
                                       Entity* targetter) const override;

    UnitEventPhysicsEventType eventPhysicsType = UnitEventPhysicsEventType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
