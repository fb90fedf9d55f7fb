// World actions as a test builds them in code: of one kind, without a condition (constraint None),
// with the kind's own atomic and its defaults; As gives the atomic of an action, or of one of its
// parts, as its class.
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

// Of a world action, constraint, entity or point operator.
template <typename Atomic, typename Owner>
Atomic& As(Owner& owner)
{
    return static_cast<Atomic&>(*owner.atomic);
}
} // namespace WorldActionOfKind
