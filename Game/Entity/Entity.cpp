#include "Game/Entity/Entity.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/EntityDef.h"

Entity::Entity(EntityDef* def)
    : def(def)
{
    ASSERT(def != NULL);
}

Entity::~Entity() = default;

void Entity::OnCreated(const CreateUnitParams*)
{
}

void Entity::OnReleased()
{
}

void Entity::TeardownProxy()
{
}

void Entity::OnDefChanged()
{
}

void Entity::RestoreNonArchivableState()
{
}

FixedString<kEntityTextCapacity> Entity::ToString() const
{
    const char* name = def != nullptr ? def->entityDefId.GetName() : "";
    FixedString<kEntityTextCapacity> text;
    if (IsProxy())
        text.Format("%s", name);
    else
        text.Format("%s:%d", name, id);
    return text;
}
