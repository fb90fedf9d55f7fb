/*
 * Works out a glyph's tier by walking its prerequisites depth first, and gives the tier of the
 * glyph in the bar's slot as its current level. One ItemRecipePath is shared by the whole
 * recursion and holds the glyphs from the starting one down to the current one, which is how loops
 * are cut.
 */
#include "Game/Window/Hud/HeroBottomBar/GlyphLevelBar.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Item/ItemRecipePath.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/WorldClient/WorldClient.h"

namespace
{
int32_t TierOnPath(const IItemDef& glyph, ItemRecipePath& path)
{
    int32_t highest = 0;
    for (const EntityDefId& id : glyph.itemPrerequisites.ids)
    {
        const IItemDef* prerequisite = IItemDef::Of(id);
        if (prerequisite == nullptr)
            continue;
        // The items' reader lets a recipe that loops through; the walk must end all the same.
        if (!ASSERT_AS(path.Enter(prerequisite), "path.Enter(prerequisite)"))
            continue;
        const int32_t tier = TierOnPath(*prerequisite, path);
        // Leaving after the branch keeps only ancestors on the path, so two prerequisites may
        // share one of their own without it counting as a loop. A refused Enter skips this line,
        // as there is nothing to leave.
        path.Leave();
        if (tier > highest)
            highest = tier;
    }
    // Without a counted prerequisite this is 0 + 1 = 1; prerequisites of tiers 1 and 2 give 2 + 1
    // = 3.
    return highest + 1;
}
} // namespace

int32_t GlyphLevelBar::GlyphTierLevel(const IItemDef* glyph)
{
    if (glyph == nullptr)
        return 0;
    ItemRecipePath path;
    if (!path.Enter(glyph))
        return 0;
    return TierOnPath(*glyph, path);
}

int32_t GlyphLevelBar::GetCurrentLevel() const
{
    WorldClient* client = GetWorldClient();
    const Entity* player = client != nullptr ? client->GetActivePlayer().GetPlayer() : nullptr;
    if (player == nullptr || player->IPlayer() == nullptr)
        return 0;
    const Entity* glyph = player->IPlayer()->items.glyphItems.GetItemAtButton(Index());
    if (glyph == nullptr || glyph->IItem() == nullptr)
        return 0;
    const int32_t currentLevel = GlyphTierLevel(glyph->IItem()->Def());
    ASSERT_AS(currentLevel <= kMaxTierLevelsPerGlyph, "currentLevel <= MaxTierLevelsPerGlyph");
    return currentLevel;
}
