/*
 * Asks the definition of the unit a line is about for one search trait; the speaker plays no part.
 */
#include "Game/Entity/Unit/UnitDialogConstraintHeroHasSearchTrait.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitDialogConstraintHeroHasSearchTrait)

template <typename Io>
void UnitDialogConstraintHeroHasSearchTrait::Visit(Io& io)
{
    io.Enum("searchTrait", searchTrait);
}

bool UnitDialogConstraintHeroHasSearchTrait::IsSatisfied(const Entity* other, const Entity*) const
{
    // Must come before the definition is reached: other may be null, and an entity that is no unit
    // has no hero screen data to ask.
    if (other == nullptr || other->IUnit() == nullptr)
        return false;
    return other->IUnit()->Def()->ui.heroScreen.HasSearchTrait(searchTrait);
}

void UnitDialogConstraintHeroHasSearchTrait::Validate() const
{
    ASSERT_AS(searchTrait != UnitSearchTrait::Invalid, "_searchTrait != UnitSearchTrait::Invalid");
    // The enum's count is a value of the enum's type but no trait, so it is refused separately
    // from Invalid.
    ASSERT_AS(static_cast<int32_t>(searchTrait) != kUnitSearchTraitCount, "_searchTrait != UnitSearchTrait::EnumCount");
}

std::unique_ptr<UnitDialogConstraintAtomic> UnitDialogConstraintHeroHasSearchTrait::Clone() const
{
    return std::make_unique<UnitDialogConstraintHeroHasSearchTrait>(*this);
}
