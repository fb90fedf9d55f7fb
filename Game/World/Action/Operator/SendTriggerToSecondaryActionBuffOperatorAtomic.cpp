#include "Game/World/Action/Operator/SendTriggerToSecondaryActionBuffOperatorAtomic.h"

#include "Core/Math/Vector3.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Entity.h"
#include "Game/World/Action/WorldActionParams.h"

WorldActionResult SendTriggerToSecondaryActionBuffOperatorAtomic::Apply(const WorldActionParams& params,
                                                                        Entity* primary, Entity*, float, float,
                                                                        float) const
{
    Entity* ability = params.sourceAbility;
    if (ability == nullptr || ability->IAbility() == nullptr)
        return WorldActionResult();
    const IAbility* part = ability->IAbility();
    // The secondary ability holds no secondary action of its own: the buff waits on its primary.
    if (part->Def() != nullptr && !part->Def()->hasSecondaryAction)
    {
        ability = part->PrimaryAbility();
        if (!ASSERT_AS(ability != NULL, "primaryAbility != NULL") || ability->IAbility() == nullptr)
            return WorldActionResult();
    }
    Entity* buff = ability->IAbility()->useState.secondaryActionBuff;
    if (!ASSERT_AS(buff != NULL, "secondaryActionBuff != NULL") || buff->IBuff() == nullptr)
        return WorldActionResult();
    buff->IBuff()->TriggerSecondaryActionTriggerReceived(primary, Vector3());
    return WorldActionResult();
}

void SendTriggerToSecondaryActionBuffOperatorAtomic::QueryProperty(WorldActionPropertyQuery& query,
                                                                   WorldActionProperty property) const
{
    if (property == WorldActionProperty::SecondaryActionTrigger)
        query.found = true;
}
