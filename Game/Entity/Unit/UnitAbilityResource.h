// One ability resource of a unit definition: its type and how its maximum and its restore rate
// grow with the unit's level.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/Entity/Ability/AbilityEnums.h"

class UnitAbilityResource : public Archivable
{
public:
    // "type", "baseMaxPoints", "perLevelMaxPoints", "basePointRestoreRate",
    // "perLevelPointRestoreRate".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Mana, Rage or Energy; validation refuses the others.
    AbilityResourceType type = AbilityResourceType::Invalid;
    float baseMaxPoints = 0.0f;
    float perLevelMaxPoints = 0.0f;
    // Points per second.
    float basePointRestoreRate = 0.0f;
    float perLevelPointRestoreRate = 0.0f;

private:
    template <typename Io>
    void Visit(Io& io);
};
