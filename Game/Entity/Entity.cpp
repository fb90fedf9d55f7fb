/*
 * Gives the base entity empty hooks that a kind overrides as needed, a text form and a test
 * against a definition id.
 */
#include "Game/Entity/Entity.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityDefId.h"

Entity::Entity(EntityDef* def)
    : def(def)
{
    ASSERT(def != NULL);
}

Entity::Entity(EntityDef* def, ::IUnit* unitPart)
    : def(def)
    , unitPart(unitPart)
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
    // A unit "X" gives "X" as a proxy, "X:12" with id 12 and "X:-2" once released.
    if (IsProxy())
        text.Format("%s", name);
    else
        text.Format("%s:%d", name, id);
    return text;
}

bool Entity::IsOfDef(const EntityDefId& defId) const
{
    const int32_t index = defId.ResolvedIndex(false);
    // Without the -1 test, an unknown name would match an entity whose own definition id is
    // unresolved.
    return index != -1 && def != nullptr && def->entityDefId.ResolvedIndex(false) == index;
}
