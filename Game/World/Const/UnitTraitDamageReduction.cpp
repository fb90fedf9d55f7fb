/*
 * Names the two archive fields of a trait's damage reduction once, for reading and writing alike.
 */
#include "Game/World/Const/UnitTraitDamageReduction.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitTraitDamageReduction)

template <typename Io>
void UnitTraitDamageReduction::Visit(Io& io)
{
    io.Enum("targetTrait", targetTrait);
    io.Float("damageReductionScalar", damageReductionScalar);
}
