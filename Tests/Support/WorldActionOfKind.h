// World actions as a test builds them in code: of one kind, without a condition (constraint None),
// with the kind's own atomic and its defaults; As gives that atomic as its class.
#pragma once

#include "Game/World/Action/WorldAction.h"

namespace WorldActionOfKind
{
inline WorldAction MakeAction(WorldActionType kind)
{
    WorldAction action;
    action.constraint.SetType(WorldActionConstraintType::None);
    action.type = kind;
    action.CreateAtomic();
    return action;
}

template <typename Atomic>
Atomic& As(WorldAction& action)
{
    return static_cast<Atomic&>(*action.atomic);
}
} // namespace WorldActionOfKind
