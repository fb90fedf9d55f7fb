#include "Game/World/Action/Operator/GiveAssetsOperatorAtomic.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/Assets.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/Operator/OperatorTargets.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"

void GiveAssetsOperatorAtomic::Read(Archive& archive)
{
    ReadEnum(archive, "goldValue", goldValue);
    ReadEnum(archive, "visualsContextActor", visualsContextActor);
    archive.ReadBool("playGoldOnDeathEffect", playGoldOnDeathEffect);
}

void GiveAssetsOperatorAtomic::Write(Archive& archive)
{
    WriteEnum(archive, "goldValue", goldValue);
    WriteEnum(archive, "visualsContextActor", visualsContextActor);
    archive.WriteBool("playGoldOnDeathEffect", playGoldOnDeathEffect);
}

WorldActionResult GiveAssetsOperatorAtomic::Apply(const WorldActionParams& params, Entity* primary, Entity* secondary,
                                                  float, float delayTime, float travelTime) const
{
    IUnit* unit = OperatorTargets::UnitOf(primary);
    if (unit == nullptr)
        return WorldActionResult();
    AssertActsNow(delayTime, travelTime);
    Entity* player = unit->ownership.GetPlayer();
    WorldScript* script = primary->World()->GetScript();
    if (player == nullptr || script == nullptr)
        return WorldActionResult();
    const Assets gold(params.GetValue(goldValue, primary, secondary));
    script->AwardAssets(*player, gold, EconomyReason::AbilityIncome,
                        params.GetActorEntity(visualsContextActor, primary, secondary), playGoldOnDeathEffect);
    return WorldActionResult();
}
