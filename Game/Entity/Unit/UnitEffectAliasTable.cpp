#include "Game/Entity/Unit/UnitEffectAliasTable.h"

#include "Game/Entity/Unit/UnitAliasTableMerge.h"

void UnitEffectAliasTable::Read(Archive& archive)
{
    ReadDynamicVector(archive, "aliasCount", "alias", aliases);
}

void UnitEffectAliasTable::Write(Archive& archive)
{
    WriteDynamicVector(archive, "aliasCount", "alias", aliases);
}

void UnitEffectAliasTable::Build(const UnitEffectAliasTable& defaultTable, const UnitEffectAliasTable& overrideTable)
{
    MergeAliasTables(aliases, defaultTable.aliases, overrideTable.aliases);
    ++version;
}

const UnitEffectAlias* UnitEffectAliasTable::Find(const char* name) const
{
    return FindAliasByName(aliases, name);
}

void UnitEffectAliasTable::PreloadResources()
{
    for (UnitEffectAlias& alias : aliases)
        alias.PreloadResources();
}
