#include "Game/Entity/Unit/UnitDialogSpecialCase.h"

#include "Core/Utility/Output.h"

void UnitDialogSpecialCase::Read(Archive& archive)
{
    archive.ReadObject("playConstraint", playConstraint);
    archive.ReadFloat("percentChanceToPlay", percentChanceToPlay);
    ReadDynamicVector(archive, "soundDefCount", "soundDef", soundDefs);
}

void UnitDialogSpecialCase::Write(Archive& archive)
{
    archive.WriteObject("playConstraint", playConstraint);
    archive.WriteFloat("percentChanceToPlay", percentChanceToPlay);
    WriteDynamicVector(archive, "soundDefCount", "soundDef", soundDefs);
}

void UnitDialogSpecialCase::Validate(bool isHero)
{
    ASSERT_AS(playConstraint.ConstraintType() != UnitDialogConstraintType::Invalid,
              "_playConstraint.ConstraintType() != UnitDialogConstraintType::Invalid");
    ASSERT_AS(percentChanceToPlay > 0.0f, "_percentChanceToPlay > 0.f");
    ASSERT_AS(percentChanceToPlay <= 1.0f, "_percentChanceToPlay <= 1.f");
    for (UnitDialogLine& line : soundDefs)
        line.Validate(isHero);
}
