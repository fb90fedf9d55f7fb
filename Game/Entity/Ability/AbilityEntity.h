// The entity of the ability kind: it owns its IAbility part, answers the IAbility accessors and
// hands the entity operations to the part. A definition's proxy ability is one too; it stands for
// the kind (two abilities are of one kind when their definitions share the proxy) and gives world
// actions the definition's tables.
#pragma once

#include "Game/Entity/Ability/AbilityEntityDef.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Entity.h"

class AbilityEntity : public Entity
{
public:
    explicit AbilityEntity(AbilityEntityDef* def);

    void Read(Archive& archive) override { ability.Read(archive); }
    void Write(Archive& archive) override { ability.Write(archive); }
    ~AbilityEntity() override;
    void OnCreated(const CreateUnitParams* params) override;
    void RestoreNonArchivableState() override { ability.RestoreNonArchivableState(); }
    const ::IAbility* IAbility() const override { return &ability; }
    ::IAbility* IAbility() override { return &ability; }

    void GetChecksum(int32_t& checksum) const override { ability.GetChecksum(checksum); }
    void PrefetchChecksumLines() const { ability.PrefetchChecksumLines(); }

private:
    ::IAbility ability;
};
