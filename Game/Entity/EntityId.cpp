/*
 * Carries an entity's id as a plain integer between objects, archives and text. Nothing here looks
 * an entity up, so an id may outlive its entity.
 */
#include "Game/Entity/EntityId.h"

#include "Core/Archive/Archive.h"
#include "Game/Entity/Entity.h"

EntityId::EntityId(const Entity* entity)
    : id(entity != nullptr ? entity->GetId() : kNoEntityId)
{
}

void EntityId::Read(const char* label, Archive& archive)
{
    archive.ReadInt(label, id);
}

void EntityId::Write(const char* label, Archive& archive) const
{
    archive.WriteInt(label, id);
}

FixedString<32> EntityId::ToString() const
{
    if (id == kNoEntityId)
        return FixedString<32>("(null)");
    // Tested before formatting, which would otherwise print -2.
    if (id == kReleasedEntityId)
        return FixedString<32>("*released*");
    FixedString<32> text;
    text.Format("%d", id);
    return text;
}
