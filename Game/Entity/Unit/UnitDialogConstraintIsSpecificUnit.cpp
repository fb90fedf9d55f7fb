/*
 * Compares the definition id of the entity a line is about with unitDefId; the speaker plays no
 * part.
 */
#include "Game/Entity/Unit/UnitDialogConstraintIsSpecificUnit.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitDialogConstraintIsSpecificUnit)

template <typename Io>
void UnitDialogConstraintIsSpecificUnit::Visit(Io& io)
{
    io.Field("unitDefId", unitDefId);
}

bool UnitDialogConstraintIsSpecificUnit::IsSatisfied(const Entity* other, const Entity*) const
{
    // Unlike the faction and trait tests, this does not ask for a unit: an entity with a matching
    // definition is enough, and one without a definition fails.
    return other != nullptr && other->Def() != nullptr && other->Def()->entityDefId == unitDefId;
}

void UnitDialogConstraintIsSpecificUnit::Validate() const
{
    unitDefId.ResolveOrFail("UnitDialogConstraintIsSpecificUnit");
    ASSERT_AS(unitDefId.IsValid(), "_unitDefId.IsValid()");
}

std::unique_ptr<UnitDialogConstraintAtomic> UnitDialogConstraintIsSpecificUnit::Clone() const
{
    return std::make_unique<UnitDialogConstraintIsSpecificUnit>(*this);
}
