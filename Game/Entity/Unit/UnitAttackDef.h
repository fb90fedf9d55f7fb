// The attack part of a unit definition ("attack"): the attack power and critical chance the
// unit's attributes start from.
#pragma once

#include "Core/Archive/Archive.h"

class UnitAttackDef : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    float baseAttackPower = 0.0f;
    float perLevelAttackPower = 0.0f;
    float perLevelAttackCooldownRateScalar = 0.0f;
    // A fraction: 1 always strikes critically.
    float baseAttackCriticalChance = 0.0f;
    // For the presentation: the unit's attack target is marked.
    bool showAttackTargetEffect = false;

private:
    template <typename Io>
    void Visit(Io& io);
};
