/*
 * Looks for one faction in the definition of the unit a line is about; the speaker plays no part.
 */
#include "Game/Entity/Unit/UnitDialogConstraintBelongsToFaction.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitDialogConstraintBelongsToFaction)

template <typename Io>
void UnitDialogConstraintBelongsToFaction::Visit(Io& io)
{
    io.Enum("faction", faction);
}

bool UnitDialogConstraintBelongsToFaction::IsSatisfied(const Entity* other, const Entity*) const
{
    // A line about nothing, or about an entity that is no unit, fails the test instead of being
    // skipped.
    if (other == nullptr || other->IUnit() == nullptr)
        return false;
    // A definition may list several factions: one match is enough, and an empty list never
    // matches.
    for (UnitFactionType each : other->IUnit()->Def()->ui.heroScreen.factionTypes)
    {
        if (each == faction)
            return true;
    }
    return false;
}

void UnitDialogConstraintBelongsToFaction::Validate() const
{
    // The field starts as Invalid, so this catches a faction that was never set.
    ASSERT_AS(faction != UnitFactionType::Invalid, "_factionType != UnitFactionType::Invalid");
}

std::unique_ptr<UnitDialogConstraintAtomic> UnitDialogConstraintBelongsToFaction::Clone() const
{
    return std::make_unique<UnitDialogConstraintBelongsToFaction>(*this);
}
