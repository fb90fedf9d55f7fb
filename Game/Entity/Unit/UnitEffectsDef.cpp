/*
 * Reads and writes a skin's effect settings through one shared Visit, reports too many flair
 * entries and loads the resources they name.
 */
#include "Game/Entity/Unit/UnitEffectsDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitEffectsDef)

template <typename Io>
void UnitEffectsDef::Visit(Io& io)
{
    io.Float("effectRenderScale", effectRenderScale);
    io.Enum("defenseType", defenseType);
    io.DynamicList("flairEffectDefCount", "flairEffectDef", flairDefs);
    io.Object("aliasTable", aliasTable);
    io.Object("groundTypeAliasTable", groundTypeAliasTable);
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
        // Called for its effect alone; the result is not used.
        flair.soundId.GetSoundDef();
    }
    // The built tables are not archived, so they must have been merged before this runs.
    builtAliasTable.PreloadResources();
    builtGroundTypeAliasTable.PreloadResources();
}
