/*
 * Builds an ability entity around its part, which gets a null definition when the entity has none.
 */
#include "Game/Entity/Ability/AbilityEntity.h"

AbilityEntity::AbilityEntity(AbilityEntityDef* def)
    : Entity(def)
    , ability(this, def != nullptr ? &def->iAbilityDef : nullptr)
{
}

AbilityEntity::~AbilityEntity() = default;

void AbilityEntity::OnCreated(const CreateUnitParams*)
{
    ability.OnCreated();
}
