// The definition of an ability kind: the common part and the ability part under "iAbilityDef".
#pragma once

#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/EntityDef.h"

class AbilityEntityDef : public EntityDef
{
public:
    void Read(Archive& archive) override { archive.ReadObject("iAbilityDef", iAbilityDef); }
    void Write(Archive& archive) override { archive.WriteObject("iAbilityDef", iAbilityDef); }
    const WorldActionDefinitionTables* WorldActionTables() const override { return &iAbilityDef; }
    void Validate(const EntityDef*) override { iAbilityDef.Validate(*this); }

    IAbilityDef iAbilityDef;
};
