// Lines a kind speaks instead of its usual ones when the constraint holds and a chance roll
// succeeds: "playConstraint", "percentChanceToPlay", then "soundDefCount" lines under "soundDef".
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/DynamicVector.h"
#include "Game/Entity/Unit/UnitDialogConstraint.h"
#include "Game/Entity/Unit/UnitDialogLine.h"

class UnitDialogSpecialCase : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    void Validate(bool isHero);

    UnitDialogConstraint playConstraint;
    // In (0, 1].
    float percentChanceToPlay = 1.0f;
    DynamicVector<UnitDialogLine> soundDefs;

private:
    template <typename Io>
    void Visit(Io& io);
};
