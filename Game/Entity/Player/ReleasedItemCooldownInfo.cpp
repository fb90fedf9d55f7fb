/*
 * Keeps how far an item's ability cooldowns had run at its release and works out what is left at a
 * later time. Only fractions are stored, so the length is looked up from the ability's definition
 * at each question. Nothing counts down in between: the time since the release is added to the
 * part already gone.
 */
#include "Game/Entity/Player/ReleasedItemCooldownInfo.h"

#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"

namespace
{
// The cooldown's length in seconds at the first level; 0 for a definition without the value.
float CooldownSeconds(const IAbilityDef& def, WorldActionValueType valueType, float now)
{
    if (valueType == WorldActionValueType::Invalid)
        return 0.0f;
    // A missing or invalid table also gives 0, which the callers treat as no cooldown.
    const WorldActionValueTable* table = def.ValueTable(valueType);
    return table != nullptr && table->isValid ? table->GetFixedValue(0, now) : 0.0f;
}
} // namespace

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(ReleasedItemCooldownInfo)

template <typename Io>
void ReleasedItemCooldownInfo::Visit(Io& io)
{
    io.ProxyEntityReference("proxyItem", proxyItem);
    io.Float("abilityActiveCooldownPercentage", abilityActiveCooldownPercentage);
    io.Float("abilityPassiveCooldownPercentage", abilityPassiveCooldownPercentage);
    io.Float("timeOfRelease", timeOfRelease);
}

void ReleasedItemCooldownInfo::GetChecksum(int32_t& checksum) const
{
    uint32_t sum =
        proxyItem != nullptr ? static_cast<uint32_t>(proxyItem->Def()->entityDefId.ResolvedIndex(false)) : 0u;
    // The floats enter by their Fletcher-32 terms because a cast to integer would lose the
    // fractions: 0.25 and 0.75 would both become 0.
    sum += ComputeFletcher32(abilityActiveCooldownPercentage) + ComputeFletcher32(abilityPassiveCooldownPercentage) +
           ComputeFletcher32(timeOfRelease);
    checksum = static_cast<int32_t>(sum);
}

float ReleasedItemCooldownInfo::GetRemainingCooldown(float now, float& total) const
{
    total = 0.0f;
    float done = 0.0f;
    // Each lookup gives null when the one before it did, so an item without an ability ends with
    // no definition and a total of 0.
    const IItemDef* itemDef = proxyItem != nullptr ? IItemDef::FromDef(proxyItem->Def()) : nullptr;
    Entity* proxyAbility =
        itemDef != nullptr && itemDef->ability.IsValid() ? itemDef->ability.GetProxyAbility() : nullptr;
    const IAbilityDef* abilityDef = proxyAbility != nullptr ? IAbilityDef::FromDef(proxyAbility->Def()) : nullptr;
    // An active action takes precedence even when its length is 0; the passive cooldown is then
    // not looked at.
    if (abilityDef != nullptr && abilityDef->HasActiveAction())
    {
        total = CooldownSeconds(*abilityDef, abilityDef->activeCooldownTimeValue, now);
        done = total * abilityActiveCooldownPercentage;
    }
    else if (abilityDef != nullptr && abilityDef->HasPassiveAction())
    {
        total = CooldownSeconds(*abilityDef, abilityDef->passiveCooldownTimeValue, now);
        done = total * abilityPassiveCooldownPercentage;
    }
    // With a 60 second cooldown, a quarter of it gone at release and 20 seconds since, 60 - (20 +
    // 15) leaves 25. Once the cooldown has run out the difference turns negative and 0 is
    // returned.
    const float remaining = total - ((now - timeOfRelease) + done);
    return remaining > 0.0f ? remaining : 0.0f;
}

float ReleasedItemCooldownInfo::GetRemainingCooldownFraction(float now) const
{
    float total = 0.0f;
    const float remaining = GetRemainingCooldown(now, total);
    // In the same example 25 / 60 gives about 0.42; the test keeps a length of 0 from being
    // divided by.
    return total > 0.0f ? remaining / total : 0.0f;
}
