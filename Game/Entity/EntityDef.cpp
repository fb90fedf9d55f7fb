/*
 * Supplies empty defaults for the hooks, and the text by which EntityDefId names a requesting
 * definition in its reports.
 */
#include "Game/Entity/EntityDef.h"

EntityDef::~EntityDef() = default;

void EntityDef::OnLoaded()
{
}

void EntityDef::Validate(const EntityDef*)
{
}

void EntityDef::LoadResources()
{
}

void EntityDef::ReleaseResources()
{
}

FixedString<kEntityDefTextCapacity> EntityDef::ToString() const
{
    FixedString<kEntityDefTextCapacity> text;
    text.Format("%s (%s)", entityDefId.GetName(), sourceAddress.GetPath());
    return text;
}
