#include "Game/Entity/Unit/UnitEffectsDef.h"

#include "Core/Utility/Output.h"

void UnitEffectsDef::Read(Archive& archive)
{
    archive.ReadFloat("effectRenderScale", effectRenderScale);
    ReadEnum(archive, "defenseType", defenseType);
    ReadDynamicVector(archive, "flairEffectDefCount", "flairEffectDef", flairDefs);
    archive.ReadObject("aliasTable", aliasTable);
    archive.ReadObject("groundTypeAliasTable", groundTypeAliasTable);
}

void UnitEffectsDef::Write(Archive& archive)
{
    archive.WriteFloat("effectRenderScale", effectRenderScale);
    WriteEnum(archive, "defenseType", defenseType);
    WriteDynamicVector(archive, "flairEffectDefCount", "flairEffectDef", flairDefs);
    archive.WriteObject("aliasTable", aliasTable);
    archive.WriteObject("groundTypeAliasTable", groundTypeAliasTable);
}

void UnitEffectsDef::Validate() const
{
    ASSERT_AS(flairDefs.Count() <= kMaxFlairCount, "flairDefs.Count() <= MaxFlairCount");
}

void UnitEffectsDef::PreloadResources()
{
    for (FlairEffectDef& flair : flairDefs)
    {
        flair.effectId.PreloadResources();
        flair.soundId.GetSoundDef();
    }
    builtAliasTable.PreloadResources();
    builtGroundTypeAliasTable.PreloadResources();
}
