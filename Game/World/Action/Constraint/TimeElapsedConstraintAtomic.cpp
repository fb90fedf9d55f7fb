/*
 * Compares the time since the params' buff started with a duration that is looked up and then
 * scaled. The duration is worked out anew on each call, so a change in the spawner's tenacity or
 * in the looked-up value moves the moment at which the constraint begins to hold.
 */
#include "Game/World/Action/Constraint/TimeElapsedConstraintAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Buff/IBuffDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(TimeElapsedConstraintAtomic)

template <typename Io>
void TimeElapsedConstraintAtomic::Visit(Io& io)
{
    io.Enum("durationValue", durationValue);
    io.Enum("ownerConstrainingTrait", ownerConstrainingTrait);
}

bool TimeElapsedConstraintAtomic::Evaluate(const WorldActionParams& params, Entity*, Entity*) const
{
    if (!ASSERT_AS(params.buff != nullptr, "params.buff != NULL") || !ASSERT(params.buff->IBuff() != NULL))
        return false;
    const IBuff& buff = *params.buff->IBuff();
    if (ownerConstrainingTrait != UnitTrait::Invalid)
    {
        const Entity* owner = buff.Owner();
        // An owner that is missing or is no unit fails like one without the trait; none of these
        // is reported.
        if (owner == nullptr || owner->IUnit() == nullptr || !owner->IUnit()->traits.HasTrait(ownerConstrainingTrait))
            return false;
    }
    const float elapsed = params.time - buff.StartTime();
    float duration = params.GetValue(durationValue, nullptr, nullptr);
    // Tenacity is read from the params' current spawner, while the trait test above looks at the
    // buff's owner.
    if (buff.Def().HasBuffTrait(BuffTrait::DurationReducedByTenacity) && params.currentSpawner != nullptr &&
        params.currentSpawner->IUnit() != nullptr)
        duration *= params.currentSpawner->IUnit()->attributes.TenacityDurationScalar();
    duration *= buff.TraitDurationScalar(BuffTrait::NeutralMonsterBuff,
                                         UnitFloatModifierType::NeutralMonsterBuffDurationScalar);
    duration *=
        buff.TraitDurationScalar(BuffTrait::BaitMonsterBuff, UnitFloatModifierType::BaitMonsterBuffDurationScalar);
    // The scalars multiply: a duration of 4 with scalars 0.5, 1 and 1 holds from an elapsed time
    // of 2 on, that moment included.
    return duration <= elapsed;
}

void TimeElapsedConstraintAtomic::QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property) const
{
    if (property != WorldActionProperty::Duration)
        return;
    query.found = true;
    query.value = durationValue;
}
