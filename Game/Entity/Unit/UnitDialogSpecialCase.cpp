/*
 * Archives and checks a special case: its constraint, its chance and the lines it offers.
 */
#include "Game/Entity/Unit/UnitDialogSpecialCase.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitDialogSpecialCase)

template <typename Io>
void UnitDialogSpecialCase::Visit(Io& io)
{
    io.Object("playConstraint", playConstraint);
    io.Float("percentChanceToPlay", percentChanceToPlay);
    io.DynamicList("soundDefCount", "soundDef", soundDefs);
}

void UnitDialogSpecialCase::Validate(bool isHero)
{
    // Invalid is the kind of a constraint nobody set; a case meant to hold at all times names None
    // instead.
    ASSERT_AS(playConstraint.ConstraintType() != UnitDialogConstraintType::Invalid,
              "_playConstraint.ConstraintType() != UnitDialogConstraintType::Invalid");
    // Despite its name this is a fraction: one time in four is 0.25, and 25 is reported.
    ASSERT_AS(percentChanceToPlay > 0.0f, "_percentChanceToPlay > 0.f");
    ASSERT_AS(percentChanceToPlay <= 1.0f, "_percentChanceToPlay <= 1.f");
    for (UnitDialogLine& line : soundDefs)
        line.Validate(isHero);
}
