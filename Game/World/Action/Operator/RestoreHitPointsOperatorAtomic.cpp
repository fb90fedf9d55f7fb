#include "Game/World/Action/Operator/RestoreHitPointsOperatorAtomic.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/Operator/OperatorTargets.h"
#include "Game/World/Action/WorldActionParams.h"

void RestoreHitPointsOperatorAtomic::Read(Archive& archive)
{
    ReadEnum(archive, "restoreValue", restoreValue);
    archive.ReadBool("isModifiedByHealingGiven", isModifiedByHealingGiven);
    archive.ReadBool("isModifiedByHealingReceived", isModifiedByHealingReceived);
}

void RestoreHitPointsOperatorAtomic::Write(Archive& archive)
{
    WriteEnum(archive, "restoreValue", restoreValue);
    archive.WriteBool("isModifiedByHealingGiven", isModifiedByHealingGiven);
    archive.WriteBool("isModifiedByHealingReceived", isModifiedByHealingReceived);
}

WorldActionResult RestoreHitPointsOperatorAtomic::Apply(const WorldActionParams& params, Entity* primary,
                                                        Entity* secondary, float scale, float delayTime,
                                                        float travelTime) const
{
    IUnit* unit = OperatorTargets::LivingUnitOf(primary);
    if (unit == nullptr)
        return WorldActionResult();
    AssertActsNow(delayTime, travelTime);
    const float amount = params.GetValue(restoreValue, primary, secondary) * scale;
    if (amount > 0.0f)
    {
        unit->damage.AddPendingHeal(OperatorTargets::MakeHeal(params, *primary->World(), amount,
                                                              isModifiedByHealingGiven, isModifiedByHealingReceived,
                                                              delayTime + travelTime));
    }
    return WorldActionResult();
}

void RestoreHitPointsOperatorAtomic::QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property) const
{
    if (property != WorldActionProperty::HitPointsRestored)
        return;
    query.found = true;
    query.value = restoreValue;
}
