/*
 * Reads and writes one ability's animation record through a shared Visit, so both directions
 * follow one field order. The four special groups are stored only behind a flag.
 */
#include "Game/Entity/Unit/UnitAbilityAnimationDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitAbilityAnimationDef)

template <typename Io>
void UnitAbilityAnimationDef::Visit(Io& io)
{
    io.Field("abilityDefId", abilityDefId);
    io.Float("blendTime", blendTime);
    io.Object("standard", standard);
    // Worked out only when writing; on a read it starts false and takes the archive's value.
    bool hasNonStandard = !io.IsReading() && HasNonStandard();
    io.Bool("hasNonStandard", hasNonStandard);
    if (!hasNonStandard)
    {
        // A reused entry keeps nothing of what it held before.
        if (io.IsReading())
        {
            firstUse.sequences.Clear();
            criticalAttack.sequences.Clear();
            specialAttack0.sequences.Clear();
            specialAttack1.sequences.Clear();
        }
        return;
    }
    io.Object("firstUse", firstUse);
    io.Object("criticalAttack", criticalAttack);
    io.Object("specialAttack0", specialAttack0);
    io.Object("specialAttack1", specialAttack1);
}

bool UnitAbilityAnimationDef::HasNonStandard() const
{
    // One filled group is enough to have all four written, empty ones included.
    return !firstUse.IsEmpty() || !criticalAttack.IsEmpty() || !specialAttack0.IsEmpty() || !specialAttack1.IsEmpty();
}
