/*
 * Binds the entity to the skin part inside its definition, or to null when it is given no
 * definition.
 */
#include "Game/Entity/Skin/SkinEntity.h"

#include "Game/Entity/Skin/SkinEntityDef.h"

SkinEntity::SkinEntity(SkinEntityDef* def)
    : Entity(def)
    , skin(this, def != nullptr ? &def->iSkinDef : nullptr)
{
}

SkinEntity::~SkinEntity() = default;
