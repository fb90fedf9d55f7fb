#include "Game/World/Action/AddBonusDamageAtomic.h"

#include "Game/World/Action/WorldActionParams.h"

void AddBonusDamageAtomic::Read(Archive& archive)
{
    ReadEnum(archive, "damageValue", damageValue);
    archive.ReadBool("addDamageBeforeCriticalStrike", addDamageBeforeCriticalStrike);
}

void AddBonusDamageAtomic::Write(Archive& archive)
{
    WriteEnum(archive, "damageValue", damageValue);
    archive.WriteBool("addDamageBeforeCriticalStrike", addDamageBeforeCriticalStrike);
}

WorldActionResult AddBonusDamageAtomic::Execute(const WorldActionParams& params)
{
    WorldActionResult result;
    const float damage = params.GetValue(damageValue, nullptr, nullptr);
    if (addDamageBeforeCriticalStrike)
        result.addedDamageBeforeCriticalStrike = damage;
    else
        result.addedDamageAfterCriticalStrike = damage;
    return result;
}
