// The damage part of a unit definition ("damage"): the levelled hit points, regeneration and
// armour the unit's attributes start from, its dodge chance, the alert its side sees when it is
// hit and the responder whose effects its hits show.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/Entity/Damage/DamageEnums.h"
#include "Game/WorldClient/WorldClientAlertType.h"

class UnitDamageDef : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    float baseMaxHitPoints = 0.0f;
    float perLevelMaxHitPoints = 0.0f;
    // Hit points per second.
    float baseHitPointRestoreRate = 0.0f;
    float perLevelHitPointRestoreRate = 0.0f;
    float basePhysicalArmor = 0.0f;
    float perLevelPhysicalArmor = 0.0f;
    float baseMagicArmor = 0.0f;
    float perLevelMagicArmor = 0.0f;
    // 0 to 1 before the unit's modifiers.
    float baseDodgeChance = 0.0f;
    WorldClientAlertType underAttackAlertType = WorldClientAlertType::Invalid;
    DamageResponderType damageResponderType = DamageResponderType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
