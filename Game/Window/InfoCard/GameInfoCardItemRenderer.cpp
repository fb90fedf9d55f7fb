/*
 * Draws an item's card by turning its definition, level, owner and hero into sections on a card
 * renderer. A setter must come first: it checks the item and stores the state that the section
 * methods then read without checking again. The public flags and, for a glyph, the player's glyph
 * list are set next, and Render or RenderBody comes last. Each section method decides for itself
 * whether the item has something to show, so the sequence of calls in RenderBody alone fixes the
 * layout.
 */
#include "Game/Window/InfoCard/GameInfoCardItemRenderer.h"

#include "Core/Type/DynamicVector.h"
#include "Core/Type/Float.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Player/PlayerItems.h"
#include "Game/Entity/Player/PlayerItemsGearActionValueCache.h"
#include "Game/Window/InfoCard/GameInfoCardAbilityRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardRendererDef.h"
#include "Game/Window/InfoCard/GameInfoCardWorldActionValueRenderer.h"
#include "Game/World/Action/WorldActionInfoCardSection.h"

namespace
{
// Follows each pointer unchecked, so the item must have passed IsCardItem. The setters see to that
// for the held item; glyphs from an upgrade chain are tested one by one.
const IItemDef& CardItemDef(const Entity& item)
{
    return *item.IItem()->Def();
}

bool IsCardItem(const Entity* item)
{
    return item != nullptr && item->IItem() != nullptr && item->IItem()->Def() != nullptr;
}
} // namespace

GameInfoCardItemRenderer::GameInfoCardItemRenderer(GameInfoCardRenderer& renderer_)
    : renderer(renderer_)
{
}

// Level, player and hero are all taken afresh, so whatever an earlier item or the caller left in
// them is replaced. An item without a player ends up with a null hero, and its modifier lines are
// then built without hero values.
void GameInfoCardItemRenderer::SetWorldItem(Entity* newItem)
{
    if (!ASSERT_AS(IsCardItem(newItem) && !newItem->IsProxy(),
                   "item != NULL && item->IItem() != NULL && !item->IsProxy()"))
        return;
    item = newItem;
    itemLevel = newItem->IItem()->Level();
    ownerPlayer = newItem->IItem()->Player();
    hero =
        ownerPlayer != nullptr && ownerPlayer->IPlayer() != nullptr ? ownerPlayer->IPlayer()->avatar.Hero() : nullptr;
}

// Only the item and its level change. ownerPlayer and hero keep what they held, so a caller may
// set them before or after this call.
void GameInfoCardItemRenderer::SetItem(Entity* newItem)
{
    if (!ASSERT_AS(IsCardItem(newItem) && newItem->IsProxy(),
                   "item != NULL && item->IItem() != NULL && item->IsProxy()"))
        return;
    item = newItem;
    itemLevel = CardItemDef(*newItem).defaultItemLevel;
}

void GameInfoCardItemRenderer::SetItem(Entity* newItem, int32_t level)
{
    SetItem(newItem);
    // A refused item leaves the held one in place; the comparison keeps a level meant for one item
    // from landing on another.
    if (item == newItem)
        itemLevel = level;
}

// Call it after the setter: it needs the item, and a later SetItem would put the definition's
// default level back over the one found here. A null list or an item that is no glyph is ignored
// without a report.
void GameInfoCardItemRenderer::SetItemLevel(const EntityList* glyphs)
{
    if (!ASSERT_AS(item != nullptr, "_item != NULL") || glyphs == nullptr ||
        CardItemDef(*item).itemType != ItemType::Glyph)
        return;
    allGlyphs = glyphs;
    const int32_t glyphLevel = PlayerItems::GetItemLevel(item->Def()->proxyEntity, *glyphs);
    // A proxy has no level of its own, so the player's glyphs decide it. A live glyph already
    // brought its level, which is only compared with theirs.
    if (item->IsProxy())
        itemLevel = glyphLevel;
    else
        ASSERT_AS(itemLevel == glyphLevel, "_itemLevel == PlayerItems::GetGlyphItemLevel(_item, *allGlyphs)");
}

void GameInfoCardItemRenderer::Render()
{
    if (!ASSERT_AS(item != nullptr, "_item != NULL"))
        return;
    const IItemDef& def = CardItemDef(*item);
    renderer.AddTitle(GameInfoCardTitleType::Standard, def.icon.GetBrush(), def.name.GetText());
    RenderBody();
}

// Can be called without Render when the card already has a title.
void GameInfoCardItemRenderer::RenderBody()
{
    if (!ASSERT_AS(item != nullptr, "_item != NULL"))
        return;
    AddGlyphUpgrades();
    AddPrices();
    AddStackLimit();
    AddGlyphType();
    AddDescription();
    AddItemModifiers();
    AddGearAbilityModifiers();
    AddAbility();
    AddGlyphDisabled();
    AddTags();
    AddLore();
}

// Runs only after SetItemLevel has accepted a list, which it does for glyphs alone; for other
// items the pointer stays null.
void GameInfoCardItemRenderer::AddGlyphUpgrades()
{
    if (allGlyphs == nullptr)
        return;
    renderer.BeginSection();
    EntityList chain;
    PlayerItems::GetGlyphUpgradeChain(*allGlyphs, item->Def()->proxyEntity, chain);
    // The chain runs from the item down to the first glyph; shown from the first glyph up, without
    // the item's own upgrade text.
    for (int32_t i = chain.Count() - 1; i >= 1; --i)
    {
        // With a chain of three glyphs, indexes 2 and 1 are drawn and index 0, the item itself, is
        // left out. A chain of one draws no text.
        const Entity* glyph = chain.GetAt(i);
        if (IsCardItem(glyph))
            renderer.AddText(GameInfoCardTextFont::Label, GameInfoCardTextColor::Label,
                             CardItemDef(*glyph).glyphUpgradeDescription.GetText());
    }
    chain.Clear();
    renderer.AddSectionGap();
}

// Purchase and sell price are separate choices of the caller, and both may appear. With a known
// owner the amounts come from that player's items; otherwise they are worked out from the
// definition alone.
void GameInfoCardItemRenderer::AddPrices()
{
    const IItemDef& def = CardItemDef(*item);
    if (def.itemType != ItemType::Inventory)
        return;
    const GameInfoCardItemRendererDef& cardDef = renderer.GetDef().itemRendererDef;
    Brush* gold = cardDef.goldIcon.GetBrush();
    const IPlayer* player = ownerPlayer != nullptr ? ownerPlayer->IPlayer() : nullptr;
    // Items gained by purchase or by transformation may show a sell price. Asking for one on an
    // item gained in another way is reported and adds no line.
    const bool isSold = def.gainType == ItemGainType::Purchase || def.gainType == ItemGainType::UpgradeTransformation;
    renderer.BeginSection();
    if (showPurchasePrice)
    {
        if (def.gainType == ItemGainType::Purchase)
        {
            // The price is looked up by the definition's proxy, so a live item and a shop entry of
            // the same definition ask for the same thing.
            const float price = player != nullptr
                                    ? player->items.GetPurchasePrice(item->Def()->proxyEntity, true).GetGold()
                                    : def.TotalPrice().GetGold();
            renderer.AddLabelAndValue(GameInfoCardTextColor::Info, cardDef.purchasePriceLabel.GetText(),
                                      Float::ToString(price, FloatFormat::RoundZeroDecimal).GetBuffer(), nullptr, gold);
        }
        else if (def.gainType == ItemGainType::UpgradeTransformation)
        {
            // Such an item is not paid for in gold: the line shows the definition's own number
            // under the definition's own label, without the gold icon.
            FixedString<32> value;
            value.Format("%d", def.gainTypeUpgradeTransformationValue);
            renderer.AddLabelAndValue(GameInfoCardTextColor::Info, def.gainTypeUpgradeTransformationLabel.GetText(),
                                      value.GetBuffer());
        }
        else
        {
            ASSERT(false);
        }
    }
    if (showSellPrice && ASSERT(isSold))
    {
        // Without an owner the refund is a share of the full price: at a total of 1000 gold and a
        // refundPercentage of 0.5 the line shows 500.
        const float value = player != nullptr ? player->items.CreateSellQuery(item).GetRefund(false).GetGold()
                                              : def.TotalPrice().GetGold() * def.refundPercentage;
        // The temporary string made by ToString lives until the end of this statement, so its
        // buffer is valid for the whole call.
        renderer.AddLabelAndValue(GameInfoCardTextColor::Info, cardDef.sellPriceLabel.GetText(),
                                  Float::ToString(value, FloatFormat::RoundZeroDecimal).GetBuffer(), nullptr, gold);
    }
    renderer.AddSectionGap();
}

void GameInfoCardItemRenderer::AddStackLimit()
{
    const IItemDef& def = CardItemDef(*item);
    if (def.itemType != ItemType::Inventory && def.itemType != ItemType::Quest)
        return;
    // An item that can be dropped off is limited by its drop-off count, another by how many may be
    // owned. With a drop-off count of 5 and an owned count of 1, a droppable item shows 5. A limit
    // of zero or less gets no line.
    const int32_t limit = def.dropOff.canBeDroppedOff ? def.dropOff.maxDropOffCount : def.maxOwnedCount;
    renderer.BeginSection();
    if (limit > 0)
    {
        FixedString<32> value;
        value.Format("%d", limit);
        renderer.AddLabelAndValue(GameInfoCardTextColor::Info,
                                  renderer.GetDef().itemRendererDef.stackLimitLabel.GetText(), value.GetBuffer());
    }
    renderer.AddSectionGap();
}

void GameInfoCardItemRenderer::AddGlyphType()
{
    const IItemDef& def = CardItemDef(*item);
    // A glyph without a type is left out here, before the index check below could report it.
    if (def.itemType != ItemType::Glyph || def.glyphType == ItemGlyphType::Invalid)
        return;
    const GameInfoCardItemRendererDef& cardDef = renderer.GetDef().itemRendererDef;
    const int32_t type = static_cast<int32_t>(def.glyphType);
    if (!ASSERT_AS(cardDef.glyphTypeTags.IsIndexValid(type), "IsIndexValid(i)"))
        return;
    renderer.BeginSection();
    renderer.AddLabelAndValue(GameInfoCardTextColor::Info, cardDef.glyphTypeLabel.GetText(),
                              cardDef.glyphTypeTags[type].GetText());
    renderer.AddSectionGap();
}

void GameInfoCardItemRenderer::AddDescription()
{
    renderer.BeginSection();
    renderer.AddMultiLineText(GameInfoCardTextFont::Description, GameInfoCardTextColor::Description,
                              CardItemDef(*item).description.GetText());
    renderer.AddSectionGap();
}

// Draws a line per modifier at the card's level, with or without a hero.
void GameInfoCardItemRenderer::AddItemModifiers()
{
    const IItemDef& def = CardItemDef(*item);
    GameInfoCardWorldActionValueRenderer values(renderer);
    if (hero != nullptr)
    {
        values.params = item->IItem()->BuildValueContext(hero);
        // The card's level replaces the one in the built context, so that a level given by the
        // caller also governs the values computed for the hero.
        values.params.level = itemLevel;
        values.hasActionParams = true;
    }
    renderer.BeginSection();
    for (const ItemModifier& modifier : def.itemModifiers)
        values.AddItemModifierLine(modifier, itemLevel);
    renderer.AddSectionGap();
}

void GameInfoCardItemRenderer::AddGearAbilityModifiers()
{
    const IItemDef& def = CardItemDef(*item);
    if (def.gearAbilityModifiers.Count() == 0)
        return;
    // The cache is built from a list holding this item alone, so the ability values below reflect
    // what this item adds and not the rest of the player's gear.
    PlayerItemsGearActionValueCache gearValues;
    EntityList onlyThisItem(item);
    gearValues.Rebuild(onlyThisItem);
    onlyThisItem.Clear();
    renderer.BeginSection();
    for (const ItemGearAbilityModifier& modifier : def.gearAbilityModifiers)
    {
        // For each modifier the gear-only texts come before the common ones; both lists go through
        // the same drawing code and the same cache.
        AddGearModifierEntries(modifier, modifier.gearOnlyDescriptionSections, gearValues);
        AddGearModifierEntries(modifier, modifier.commonDescriptionSections, gearValues);
    }
    renderer.AddSectionGap();
}

void GameInfoCardItemRenderer::AddGearModifierEntries(const ItemGearAbilityModifier& modifier,
                                                      const DynamicVector<WorldActionInfoCardSection>& entries,
                                                      const PlayerItemsGearActionValueCache& gearValues)
{
    // Any missing step on the way to the ability's definition leaves abilityDef null. The
    // descriptions are still drawn then, but no value lines, as these need the ability and its
    // level range.
    Entity* proxyAbility = modifier.ability.IsValid() ? modifier.ability.GetProxyAbility() : nullptr;
    const IAbilityDef* abilityDef =
        proxyAbility != nullptr && proxyAbility->IAbility() != nullptr ? proxyAbility->IAbility()->Def() : nullptr;
    for (const WorldActionInfoCardSection& entry : entries)
    {
        renderer.AddDivider();
        renderer.BeginSection();
        renderer.AddMultiLineText(GameInfoCardTextFont::Description, GameInfoCardTextColor::Description,
                                  entry.description.GetText());
        renderer.AddSectionGap();
        if (abilityDef == nullptr)
            continue;
        GameInfoCardWorldActionValueRenderer values(renderer);
        values.valueOverrides = &gearValues;
        // Levels count from zero: an ability with 4 levels is shown over 0 to 3. A count of zero
        // gives 0 to 0 and not a last level of -1.
        const int32_t lastLevel = abilityDef->levelCount > 0 ? abilityDef->levelCount - 1 : 0;
        renderer.BeginSection();
        for (const WorldActionInfoCardValue& line : entry.infoCardValues)
            values.AddAbilityValueLine(*proxyAbility, line, 0, lastLevel, true);
        renderer.AddSectionGap();
    }
}

void GameInfoCardItemRenderer::AddAbility()
{
    if (!CardItemDef(*item).ability.IsValid())
        return;
    GameInfoCardAbilityRenderer ability(renderer);
    // The ability card gets this item's level, owner and hero, so both parts of the card rest on
    // the same state. Only its body is drawn, as the item's title already heads the card.
    ability.SetItemAbility(item, itemLevel, ownerPlayer, hero);
    if (ability.Ability() != nullptr)
        ability.RenderBody();
}

// isGlyphEnabled starts out false, so a caller showing an enabled glyph must set it or the card
// carries the disabled tag.
void GameInfoCardItemRenderer::AddGlyphDisabled()
{
    // Only a glyph is enabled or not: other items carry no such state.
    if (isGlyphEnabled || CardItemDef(*item).itemType != ItemType::Glyph)
        return;
    renderer.BeginSection();
    renderer.AddText(GameInfoCardTextFont::Value, GameInfoCardTextColor::Negative,
                     renderer.GetDef().itemRendererDef.glyphDisabledTag.GetText());
    renderer.AddSectionGap();
}

void GameInfoCardItemRenderer::AddTags()
{
    const IItemDef& def = CardItemDef(*item);
    const GameInfoCardItemRendererDef& cardDef = renderer.GetDef().itemRendererDef;
    renderer.BeginSection();
    if (def.isConsumable)
        renderer.AddText(GameInfoCardTextFont::Value, GameInfoCardTextColor::Info, cardDef.consumableTag.GetText());
    if (def.isStackable)
        renderer.AddText(GameInfoCardTextFont::Value, GameInfoCardTextColor::Info, cardDef.stackableTag.GetText());
    if (def.dropOff.canManuallyDrop)
        renderer.AddText(GameInfoCardTextFont::Value, GameInfoCardTextColor::Info,
                         cardDef.canManuallyDropTag.GetText());
    for (ItemExclusivityType type : def.exclusivityTypes)
    {
        const int32_t i = static_cast<int32_t>(type);
        // Invalid is skipped quietly because it is tested first; a type outside the tag table is
        // reported and skipped, and the remaining types are still drawn.
        if (type == ItemExclusivityType::Invalid ||
            !ASSERT_AS(cardDef.exclusivityTags.IsIndexValid(i), "IsIndexValid(i)"))
            continue;
        // The value text belongs to the renderer and is used again on each turn, so the line is
        // added before the next type is formatted.
        DynamicString& text = renderer.GetValueText();
        cardDef.exclusivityFormat.Format(text, cardDef.exclusivityTags[i].GetText());
        renderer.AddMultiLineText(GameInfoCardTextFont::Value, GameInfoCardTextColor::Info, text.GetBuffer());
    }
    renderer.AddSectionGap();
}

void GameInfoCardItemRenderer::AddLore()
{
    // An item without lore leaves before the assertion, so a card that does not allow lore reports
    // only items that really have some.
    const char* lore = CardItemDef(*item).lore.GetText();
    if (lore == nullptr || lore[0] == '\0')
        return;
    ASSERT_AS(isLoreAllowed, "_isLoreAllowed");
    renderer.BeginSection();
    renderer.AddMultiLineText(GameInfoCardTextFont::Description, GameInfoCardTextColor::Lore, lore);
    renderer.AddSectionGap();
}
