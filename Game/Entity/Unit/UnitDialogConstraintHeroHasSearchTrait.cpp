#include "Game/Entity/Unit/UnitDialogConstraintHeroHasSearchTrait.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"

void UnitDialogConstraintHeroHasSearchTrait::Read(Archive& archive)
{
    ReadEnum(archive, "searchTrait", searchTrait);
}

void UnitDialogConstraintHeroHasSearchTrait::Write(Archive& archive)
{
    WriteEnum(archive, "searchTrait", searchTrait);
}

bool UnitDialogConstraintHeroHasSearchTrait::IsSatisfied(const Entity* other, const Entity*) const
{
    if (other == nullptr || other->IUnit() == nullptr)
        return false;
    return other->IUnit()->Def()->ui.heroScreen.HasSearchTrait(searchTrait);
}

void UnitDialogConstraintHeroHasSearchTrait::Validate() const
{
    ASSERT_AS(searchTrait != UnitSearchTrait::Invalid, "_searchTrait != UnitSearchTrait::Invalid");
    ASSERT_AS(static_cast<int32_t>(searchTrait) != kUnitSearchTraitCount, "_searchTrait != UnitSearchTrait::EnumCount");
}

std::unique_ptr<UnitDialogConstraintAtomic> UnitDialogConstraintHeroHasSearchTrait::Clone() const
{
    return std::make_unique<UnitDialogConstraintHeroHasSearchTrait>(*this);
}
