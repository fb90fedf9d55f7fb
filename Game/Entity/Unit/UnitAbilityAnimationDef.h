// The animations that show one ability in use: its ordinary sequences and those of a first use after
// a pause, a critical attack and the two amplified uses, with the blend time used meanwhile.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Unit/UnitAnimationSequenceGroup.h"

class UnitAbilityAnimationDef : public Archivable
{
public:
    // "abilityDefId", "blendTime", "standard", "hasNonStandard" and, only when that is true,
    // "firstUse", "criticalAttack", "specialAttack0", "specialAttack1".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    bool HasNonStandard() const;

    EntityDefId abilityDefId;
    float blendTime = 0.0f;
    UnitAnimationSequenceGroup standard;
    UnitAnimationSequenceGroup firstUse;
    UnitAnimationSequenceGroup criticalAttack;
    UnitAnimationSequenceGroup specialAttack0;
    UnitAnimationSequenceGroup specialAttack1;

private:
    template <typename Io>
    void Visit(Io& io);
};
