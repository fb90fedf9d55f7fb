/*
 * Works out how much of params.damageDealt to take away and hands it back in the result: as
 * damageAbsorbed when a float value of the running buff pays for it, otherwise as damagePrevented.
 * The index field decides between the two, -1 meaning that no value pays, and the validation ties
 * that choice to the trigger event. Execute leaves the damage in params as it is, so the caller
 * has to act on the result.
 */
#include "Game/World/Action/PreventDamageAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Buff/BuffActionTriggerEvent.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(PreventDamageAtomic)

template <typename Io>
void PreventDamageAtomic::Visit(Io& io)
{
    io.Int("buffFloatValueIndexReducedByDamagePrevented", buffFloatValueIndexReducedByDamagePrevented);
    io.Enum("damagePreventedValue", damagePreventedValue);
}

WorldActionResult PreventDamageAtomic::Execute(const WorldActionParams& params)
{
    WorldActionResult result;
    const float prevented = params.GetValue(damagePreventedValue, nullptr, nullptr);
    // Capped at the damage dealt: a value of 50 gives 30 against 30 damage and 50 against 80.
    const float amount = prevented <= params.damageDealt ? prevented : params.damageDealt;
    IBuff* buff = params.buff != nullptr ? params.buff->IBuff() : nullptr;
    // All three conditions must hold to absorb; without a buff the amount counts as prevented even
    // when an index is set.
    if (buff != nullptr && amount > 0.0f && buffFloatValueIndexReducedByDamagePrevented != -1)
    {
        const int32_t index = buffFloatValueIndexReducedByDamagePrevented;
        const float left = buff->BuffFloatValue(index) - amount;
        // The stored value does not drop below 0: 100 less 40 leaves 60.
        buff->SetBuffFloatValue(index, left < 0.0f ? 0.0f : left);
        result.damageAbsorbed = amount;
    }
    else
        result.damagePrevented = amount;
    return result;
}

void PreventDamageAtomic::ValidateForTriggerEvent(int32_t triggerEvent, const EntityDef& def) const
{
    const bool hasIndex = buffFloatValueIndexReducedByDamagePrevented != -1;
    const char* eventName = ToString(static_cast<BuffActionTriggerEvent>(triggerEvent));
    if (triggerEvent == static_cast<int32_t>(BuffActionTriggerEvent::OnCurrentSpawnerFinalDamageCalculated))
    {
        // The index is required here and refused in the resolving event below, so no single record
        // passes for both events.
        if (!hasIndex)
            REPORT_ERROR("%s has WorldActionType::PreventDamage without BuffFloatValueIndex in invalid triggerEvent %s",
                         def.entityDefId.GetName(), eventName);
    }
    else if (triggerEvent == static_cast<int32_t>(BuffActionTriggerEvent::OnCurrentSpawnerFinalDamageResolving))
    {
        if (hasIndex)
            REPORT_ERROR("%s has WorldActionType::PreventDamage with BuffFloatValueIndex in invalid triggerEvent %s",
                         def.entityDefId.GetName(), eventName);
    }
    else
        REPORT_ERROR("%s has WorldActionType::PreventDamage not supported in triggerEvent %s",
                     def.entityDefId.GetName(), eventName);
}
