#include "Game/Entity/Unit/UnitDialogConstraintBelongsToFaction.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"

void UnitDialogConstraintBelongsToFaction::Read(Archive& archive)
{
    ReadEnum(archive, "faction", faction);
}

void UnitDialogConstraintBelongsToFaction::Write(Archive& archive)
{
    WriteEnum(archive, "faction", faction);
}

bool UnitDialogConstraintBelongsToFaction::IsSatisfied(const Entity* other, const Entity*) const
{
    if (other == nullptr || other->IUnit() == nullptr)
        return false;
    for (UnitFactionType each : other->IUnit()->Def()->ui.heroScreen.factionTypes)
    {
        if (each == faction)
            return true;
    }
    return false;
}

void UnitDialogConstraintBelongsToFaction::Validate() const
{
    ASSERT_AS(faction != UnitFactionType::Invalid, "_factionType != UnitFactionType::Invalid");
}

std::unique_ptr<UnitDialogConstraintAtomic> UnitDialogConstraintBelongsToFaction::Clone() const
{
    return std::make_unique<UnitDialogConstraintBelongsToFaction>(*this);
}
