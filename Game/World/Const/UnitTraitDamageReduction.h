// The damage reduction of one damage trait of the "damage" section: the trait a target must
// have and the scalar applied to damage against it.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/Entity/Unit/UnitTrait.h"

class UnitTraitDamageReduction : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    UnitTrait targetTrait = UnitTrait::Invalid;
    float damageReductionScalar = 0.0f;

private:
    template <typename Io>
    void Visit(Io& io);
};
