#include "Game/Entity/Unit/UnitGroundTypeEffectAliasTable.h"

#include "Game/Entity/Unit/UnitAliasTableMerge.h"

void UnitGroundTypeEffectAliasTable::Read(Archive& archive)
{
    ReadDynamicVector(archive, "aliasCount", "alias", aliases);
}

void UnitGroundTypeEffectAliasTable::Write(Archive& archive)
{
    WriteDynamicVector(archive, "aliasCount", "alias", aliases);
}

void UnitGroundTypeEffectAliasTable::Build(const UnitGroundTypeEffectAliasTable& defaultTable,
                                           const UnitGroundTypeEffectAliasTable& overrideTable)
{
    MergeAliasTables(aliases, defaultTable.aliases, overrideTable.aliases);
    ++version;
}

const UnitGroundTypeEffectAlias* UnitGroundTypeEffectAliasTable::Find(const char* name) const
{
    return FindAliasByName(aliases, name);
}

void UnitGroundTypeEffectAliasTable::PreloadResources()
{
    for (UnitGroundTypeEffectAlias& alias : aliases)
        alias.PreloadResources();
}
