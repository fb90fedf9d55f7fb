/*
 * Builds the entity and hands its part the definition's iBuffDef.
 */
#include "Game/Entity/Buff/BuffEntity.h"

BuffEntity::BuffEntity(BuffEntityDef* def)
    : Entity(def)
    , buff(this, &def->iBuffDef)
{
}
