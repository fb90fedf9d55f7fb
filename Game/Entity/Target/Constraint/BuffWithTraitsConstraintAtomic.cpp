/*
 * Searches the candidate's active buffs for one that is not dead and matches both trait lists. A
 * candidate without a unit leaves found false and so gets the same refusal as one without a
 * matching buff.
 */
#include "Game/Entity/Target/Constraint/BuffWithTraitsConstraintAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Buff/IBuffDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"

DEFINE_READ_WRITE_THROUGH_VISIT(BuffWithTraitsConstraintAtomic)

template <typename Io>
void BuffWithTraitsConstraintAtomic::Visit(Io& io)
{
    io.List("buffTraitCount", "buffTrait", buffTraits);
    io.List("unitTraitCount", "unitTrait", unitTraits);
}

TargetConstraintResult BuffWithTraitsConstraintAtomic::IsSatisfied(const WorldActionParams&, Entity* primaryEntity,
                                                                   Entity*) const
{
    const IUnit* unit = TargetUnit(primaryEntity);
    bool found = false;
    if (unit != nullptr)
    {
        const EntityList& buffs = unit->buffs.ActiveBuffs();
        // The search ends at the first match. One buff must meet both lists alone: if one has the
        // buff traits and another grants the unit traits, the constraint still fails.
        for (EntityList::ConstIterator i = buffs.Begin(); i != buffs.End() && !found; ++i)
        {
            const IBuff& buff = *(*i)->IBuff();
            found = !buff.IsDead() && buff.Def().HasAllTraits(buffTraits, unitTraits);
        }
    }
    return Answer(found, InputFeedbackId::TargetConstraintFailedHasBuffWithTraits);
}
