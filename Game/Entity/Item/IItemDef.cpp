/*
 * Reads, writes, checks and answers queries on the item part of an entity definition. Visit serves
 * both archive directions, and a read also collects the quantities that the item modifiers need.
 * Recipes are links by definition id, which Of turns into another item definition through that
 * definition's proxy item, so walks along prerequisites and future items depend on the proxies
 * being there. Validate resolves the recipe ids before it runs the checks that follow them. The
 * recursive queries pass one ItemRecipePath down the walk, entered and left around the definitions
 * they visit, so that a recipe that loops still comes to an end.
 */
#include "Game/Entity/Item/IItemDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/ItemEntityDef.h"
#include "Game/Entity/Item/ItemRecipePath.h"
#include "Game/World/Action/WorldActionParams.h"

namespace
{
// "levelCount" sets the table size of the rest of the definition; it is unset again however the
// record ends, so that one broken definition cannot break the next.
class ItemDefTableScope
{
public:
    explicit ItemDefTableScope(Archive& archive)
        : archive(archive)
    {
        // A table size still set by an outer record would be lost here: Begin and the destructor
        // unset the size and do not restore an earlier one.
        ASSERT_AS(archive.TableSize() == -1, "tableSize == -1");
    }
    ~ItemDefTableScope() { archive.EndTable(); }
    ItemDefTableScope(const ItemDefTableScope&) = delete;
    ItemDefTableScope& operator=(const ItemDefTableScope&) = delete;

    void Begin(int32_t rowCount)
    {
        archive.EndTable();
        archive.BeginTable(rowCount);
    }

private:
    Archive& archive;
};

// The transform types an item modifier may not use: they read a unit's live state, which an item
// held in an inventory has none of.
bool IsInvalidItemModifierTransform(WorldActionValueTransformType type)
{
    // The range test relies on the declaration order of WorldActionValueTransformType. A new
    // enumerator placed between the two bounds is rejected for items as well, and moving a bound
    // changes which types are refused. IsFacingPreviousSpawner is tested by itself because the
    // range does not cover it.
    const int32_t value = static_cast<int32_t>(type);
    return (value >= static_cast<int32_t>(WorldActionValueTransformType::PerPointOfCurrentHitPoints) &&
            value <= static_cast<int32_t>(WorldActionValueTransformType::PerSpecialPower)) ||
           type == WorldActionValueTransformType::IsFacingPreviousSpawner;
}

// The results go to %s in the reports, where a null pointer is undefined behaviour, so a value
// without a name prints as nothing.
const char* NameOf(const char* text)
{
    return text != nullptr ? text : "";
}

bool ListHas(const EntityDefIdList& list, const IItemDef* def)
{
    // Compares the addresses of the item parts, not the ids. An id that leads to no proxy item
    // gives null and so cannot match a real definition.
    for (const EntityDefId& id : list.ids)
    {
        if (IItemDef::Of(id) == def)
            return true;
    }
    return false;
}
} // namespace

IItemDef::IItemDef()
{
    // Visit archives this table through Inline, without a key argument as the other fields have,
    // so the table carries its own label.
    levelOverlays.label = "levelOverlays";
}

IItemDef* IItemDef::FromDef(EntityDef* def)
{
    // The kind check is what permits the cast below: only a definition whose entityType is Item is
    // taken to be an ItemEntityDef.
    if (def == nullptr || def->entityType != EntityType::Item)
        return nullptr;
    return &static_cast<ItemEntityDef*>(def)->iItemDef;
}

const IItemDef* IItemDef::FromDef(const EntityDef* def)
{
    // The const_cast lets both overloads share one kind check. The other overload changes nothing,
    // and the result becomes const again on return.
    return FromDef(const_cast<EntityDef*>(def));
}

Entity* IItemDef::ProxyItemOf(const EntityDefId& id)
{
    if (!id.IsValid())
        return nullptr;
    EntityDef* def = id.EntityDef();
    // The kind is tested before the proxy is handed out, so an id that names an ability or a unit
    // gives null and not a proxy of the wrong kind.
    if (def == nullptr || def->entityType != EntityType::Item)
        return nullptr;
    return def->proxyEntity;
}

const IItemDef* IItemDef::Of(const EntityDefId& id)
{
    // Goes by way of the proxy, so an item definition whose proxyEntity is still null yields null
    // here even though the definition itself exists.
    Entity* proxy = ProxyItemOf(id);
    return proxy != nullptr ? FromDef(proxy->Def()) : nullptr;
}

bool IItemDef::HasInventoryKeys() const
{
    return itemType != ItemType::MetaGameGear && itemType != ItemType::QuestReward && itemType != ItemType::Familiar &&
           itemType != ItemType::Glyph;
}

DEFINE_READ_WRITE_THROUGH_VISIT(IItemDef)

template <typename Io>
void IItemDef::Visit(Io& io)
{
    ItemDefTableScope table(io.archive);
    // Must stay the first key: on a read, its value sizes the per-level tables that follow. With a
    // levelCount of 3, levelOverlays is visited as a table of three rows.
    io.Int("levelCount", levelCount);
    table.Begin(levelCount);
    io.Enum("itemLevelSource", itemLevelSource);
    io.Int("defaultItemLevel", defaultItemLevel);
    io.Field("icon", icon);
    io.Inline(levelOverlays);
    io.Field("name", name);
    io.Field("description", description);
    io.Field("lore", lore);
    io.Enum("itemType", itemType);
    // The branches test values visited earlier in this same pass, so itemType, gainType and
    // isConsumable have to stay ahead of the keys that depend on them. A familiar matches no
    // branch and goes straight on to the modifiers. An Invalid type ends up in the innermost else,
    // with the inventory keys.
    if (itemType == ItemType::MetaGameGear)
    {
        io.List("gearFilterTraitCount", "gearFilterTrait", gearFilterTraits);
        io.List("gearSearchTraitCount", "gearSearchTrait", gearSearchTraits);
        io.DynamicList("gearAbilityModifierCount", "gearAbilityModifier", gearAbilityModifiers);
    }
    else if (itemType == ItemType::QuestReward)
    {
        io.Float("questRewardLifetime", questRewardLifetime);
        io.Bool("isConsumable", isConsumable);
        io.Int("maxOwnedCount", maxOwnedCount);
    }
    else if (itemType != ItemType::Familiar)
    {
        io.Int("maxOwnedCount", maxOwnedCount);
        io.Object("itemPrerequisites", itemPrerequisites);
        io.Object("futureItems", futureItems);
        if (itemType == ItemType::Glyph)
        {
            io.Int("glyphPointCost", glyphPointCost);
            io.Enum("glyphType", glyphType);
            io.Field("glyphUpgradeDescription", glyphUpgradeDescription);
        }
        else
        {
            io.Field("price", price);
            io.Float("refundPercentage", refundPercentage);
            io.Enum("gainType", gainType);
            if (gainType == ItemGainType::UpgradeTransformation)
            {
                io.Field("gainTypeUpgradeTransformationLabel", gainTypeUpgradeTransformationLabel);
                io.Int("gainTypeUpgradeTransformationValue", gainTypeUpgradeTransformationValue);
            }
            io.Bool("isConsumable", isConsumable);
            if (isConsumable)
            {
                io.Bool("canUseInShopPurchase", canUseInShopPurchase);
                io.Bool("isStackable", isStackable);
                io.Int("stacksPerPurchase", stacksPerPurchase);
            }
            io.Enum("tier", tier);
            io.List("exclusivityTypeCount", "exclusivityType", exclusivityTypes);
            io.List("itemSearchTraitCount", "itemSearchTrait", itemSearchTraits);
            io.List("itemShopSortTraitCount", "itemShopSortTrait", itemShopSortTraits);
        }
    }
    io.List("itemModifierCount", "itemModifier", itemModifiers);
    // A write skips this, since the cached quantities are derived from the modifiers and are not
    // archived. It has to come after the itemModifier list, which is its input.
    if (io.IsReading())
        RebuildCachedValues();
    io.Field("ability", ability);
    io.Field("purchaseSound", purchaseSound);
    io.Field("purchaseVocal", purchaseVocal);
    io.Enum("shopKeeperGroupType", shopKeeperGroupType);
    io.Object("dropOff", dropOff);
}

void IItemDef::RebuildCachedValues()
{
    // Cleared first, so that a second read or rebuild keeps no quantities of modifiers that are
    // gone.
    neededCachedQuantities.Clear();
    for (const ItemModifier& modifier : itemModifiers)
        WorldActionCachedEntityState::CollectNeededQuantities(neededCachedQuantities, modifier.modifierValue);
}

void IItemDef::Validate(const EntityDef& entityDef) const
{
    const char* itemName = entityDef.entityDefId.GetName();
    // Both lists are resolved before ValidateRecipeLinks runs, because its checks follow these ids
    // to the other definitions.
    EntityDefId::ResolveAllForDef(itemPrerequisites.ids, &entityDef);
    EntityDefId::ResolveAllForDef(futureItems.ids, &entityDef);
    // 0, the member's initial value, is reported, and so is 6; 1 to 5 pass. The report does not
    // end the validation.
    if (levelCount < 1 || levelCount > kMaxLevelCount)
        REPORT_ERROR("%s does not have a valid item level", itemName);
    ValidateAbility(itemName);
    ValidateRecipeLinks(itemName);
    ValidateTypeRules(itemName);
    for (const ItemGearAbilityModifier& modifier : gearAbilityModifiers)
        modifier.Validate(itemName);
    dropOff.Validate(itemName);
}

void IItemDef::ValidateAbility(const char* itemName) const
{
    // An empty id means an item without an ability, which is allowed here; ValidateTypeRules
    // demands one of glyphs. An id that is filled in but leads to no ability definition is an
    // error, and the method returns then because the later checks read abilityDef.
    if (ability.IsEmpty())
        return;
    Entity* proxyAbility = ability.IsValid() ? ability.GetProxyAbility() : nullptr;
    const IAbilityDef* abilityDef = proxyAbility != nullptr ? IAbilityDef::FromDef(proxyAbility->Def()) : nullptr;
    if (abilityDef == nullptr)
    {
        REPORT_ERROR("EntityDefId not found: %s\nRequested by: %s", ability.GetName(), itemName);
        return;
    }
    if (abilityDef->context != AbilityContext::Item)
        REPORT_ERROR("Invalid ability context.\n\nAbilitySource:%s\nAbility:%s\nRequested:%s\nActual:%s", itemName,
                     proxyAbility->ToString().GetBuffer(), ToString(AbilityContext::Item),
                     NameOf(ToString(abilityDef->context)));
    // The ability needs at least as many levels as the item: an item with 5 levels and an ability
    // with 3 is reported, the reverse is not.
    if (abilityDef->levelCount < levelCount)
        REPORT_ERROR("%s levelCount too high for its ability's levelCount", itemName);
    if (isStackable && abilityDef->requiresChargeToUse)
        REPORT_ERROR("%s is stackable and cannot have an ability with charges", itemName);
    // The same comparison as above, reported a second time with the ability's name when the
    // ability takes its level from its parent item.
    if (abilityDef->levelSource == AbilityLevelSource::ParentItemLevel && abilityDef->levelCount < levelCount)
        REPORT_ERROR("%s has ability %s that does not have enough levels for its ParentItemLevel abilityLevelSource.",
                     itemName, ability.GetName());
}

void IItemDef::ValidateRecipeLinks(const char* itemName) const
{
    for (const EntityDefId& id : itemPrerequisites.ids)
    {
        // A recipe link is stored on both sides, and this tests that the other side agrees: if A
        // lists B as a prerequisite, B must list A as a future item. An id for which Of gives null
        // is passed over here without a report.
        const IItemDef* prerequisite = Of(id);
        if (prerequisite != nullptr && !prerequisite->HasFutureItem(this))
            REPORT_ERROR("%s has Prerequisite %s but they doesn't have it as a Future Item", itemName, id.GetName());
    }
    for (const EntityDefId& id : futureItems.ids)
    {
        const IItemDef* futureItem = Of(id);
        if (futureItem != nullptr && !futureItem->HasPrerequisiteDef(this))
            REPORT_ERROR("%s has Future Item %s but they doesn't have it as a Prerequisite", itemName, id.GetName());
    }
    // Every walk of the recipe tree would otherwise go round for ever.
    if (IsInPrerequisiteCycle())
        REPORT_ERROR("%s is part of a cycle of itemPrerequisites", itemName);
    // Checked apart from the prerequisites because the two lists are separate data. Where the
    // links disagree, one direction can loop while the other does not.
    if (IsInFutureItemCycle())
        REPORT_ERROR("%s is part of a cycle of futureItems", itemName);
}

void IItemDef::ValidateTypeRules(const char* itemName) const
{
    if (itemType == ItemType::Glyph)
    {
        if (glyphType == ItemGlyphType::Invalid)
            REPORT_ERROR("%s is a Glyph and cannot have an Invalid glyphType", itemName);
        if (isConsumable)
            REPORT_ERROR("%s is a Glyph and cannot be consumable", itemName);
        // The member's initial value, -1 for no limit, fails this test too, so a glyph has to
        // state 1 explicitly.
        if (maxOwnedCount != 1)
            REPORT_ERROR("%s is a Glyph and cannot own multiple", itemName);
        // Looked up again because ValidateAbility accepts an empty id. A glyph whose id is filled
        // in but leads nowhere is therefore reported by both methods.
        Entity* proxyAbility = ability.IsValid() ? ability.GetProxyAbility() : nullptr;
        const IAbilityDef* abilityDef = proxyAbility != nullptr ? IAbilityDef::FromDef(proxyAbility->Def()) : nullptr;
        if (abilityDef == nullptr)
            REPORT_ERROR("%s is a Glyph and must have an ability", itemName);
        else if (!abilityDef->HasActiveAction())
            REPORT_ERROR("%s is a Glyph and its ability must have an active action", itemName);
        // Future items are the glyph's upgrades: none or exactly two are accepted, while one or
        // three are reported.
        if (futureItems.ids.Count() > 0 && futureItems.ids.Count() != 2)
            REPORT_ERROR("%s is a Glyph with upgrades and must have 2 futureItems", itemName);
        if (itemModifiers.Count() > 0)
            REPORT_ERROR("%s is a Glyph and cannot have itemModifiers", itemName);
    }
    else
    {
        if (glyphType != ItemGlyphType::Invalid)
            REPORT_ERROR("%s is not a Glyph but has a glyphType of %s (needs to be Invalid)", itemName,
                         NameOf(ToString(glyphType)));
        // The lifetime is the divisor of the remaining percentage that IItem offers, so a quest
        // reward needs one above 0.
        if (itemType == ItemType::QuestReward && questRewardLifetime <= 0.0f)
            REPORT_ERROR("%s is a QuestReward and its lifetime of %.1f is not valid.", itemName,
                         static_cast<double>(questRewardLifetime));
        if (itemLevelSource == ItemLevelSource::FromOwnedPrerequisiteGlyph)
            REPORT_ERROR("%s is not a Glyph but has Glyph-only ItemLevelSource::FromOwnedPrerequisiteGlyph", itemName);
    }
    // The transform rule is applied to these two types; the modifiers of quest rewards and
    // familiars are not tested by it.
    if (itemType == ItemType::MetaGameGear || itemType == ItemType::Inventory)
    {
        for (const ItemModifier& modifier : itemModifiers)
        {
            if (IsInvalidItemModifierTransform(modifier.modifierValue.transformType))
                REPORT_ERROR("%s has itemModifier %s with invalid transformType %s", itemName,
                             NameOf(ToString(modifier.modifierType)),
                             NameOf(ToString(modifier.modifierValue.transformType)));
        }
    }
    if (gainType == ItemGainType::UpgradeTransformation)
    {
        // TotalPrice adds the price of the prerequisite, so a transformation at 0 gold costs in
        // total what its prerequisite does: with a prerequisite of 3000 in total, the transformed
        // item also comes to 3000.
        if (price.GetGold() > 0.0f)
            REPORT_ERROR("%s is a UpgradeTransformation item and must have a price of zero so refunding works properly",
                         itemName);
        if (futureItems.ids.Count() > 0)
            REPORT_ERROR("%s is a UpgradeTransformation item and must have no FutureItems", itemName);
        // The count is tested first because the else branch reads element 0 of the list.
        if (itemPrerequisites.ids.Count() != 1)
        {
            REPORT_ERROR("%s is a UpgradeTransformation item and must have a single prerequisite", itemName);
        }
        else
        {
            const IItemDef* prerequisite = Of(itemPrerequisites.ids[0]);
            // Together with the ban on future items above, this limits a transformation to a
            // single step: a transformed item is neither the source nor the result of another one.
            if (prerequisite != nullptr && prerequisite->gainType == ItemGainType::UpgradeTransformation)
                REPORT_ERROR("%s is a UpgradeTransformation item and its prerequisite must not also be a "
                             "UpgradeTransformation",
                             itemName);
        }
    }
}

void IItemDef::PreloadResources() const
{
    // The ability's references resolve with the ability definitions' own preload; the sounds
    // resolve by name when they first play.
    if (!ability.IsEmpty() && ability.IsValid())
        ability.GetProxyAbility();
    dropOff.PreloadResources();
}

float IItemDef::ModifierValue(UnitFloatModifierType modifierType, const WorldActionParams& params) const
{
    float sum = 0.0f;
    for (const ItemModifier& modifier : itemModifiers)
    {
        // Matching modifiers add up: two of the same type worth 10 and 15 give 25. As values
        // depend on params, the sum is worked out on every call and not stored.
        if (modifier.modifierType == modifierType)
            sum += modifier.modifierValue.GetValue(params, nullptr, nullptr, WorldActionValueType::Invalid, true);
    }
    return sum;
}

bool IItemDef::HasShopSortTrait(ItemTrait itemTrait) const
{
    for (const ItemShopSortTrait& trait : itemShopSortTraits)
    {
        if (trait.itemTrait == itemTrait)
            return true;
    }
    return false;
}

float IItemDef::ShopSortValue(ItemTrait itemTrait, const WorldActionParams& params) const
{
    // The loop runs to its end, so a later entry for the same trait replaces an earlier one:
    // override values of 5 and then 8 give 8. A result of 0 may be a real value or no entry at
    // all; HasShopSortTrait tells the two apart.
    float value = 0.0f;
    for (const ItemShopSortTrait& trait : itemShopSortTraits)
    {
        if (trait.itemTrait != itemTrait)
            continue;
        if (trait.sortType == ItemShopSortType::ItemModifier)
            value = ModifierValue(trait.itemModifier, params);
        else if (trait.sortType == ItemShopSortType::OverrideValue)
            value = trait.overrideValue;
        else
            ASSERT(false);
    }
    return value;
}

int32_t IItemDef::PrerequisiteDepth() const
{
    ItemRecipePath path;
    return PrerequisiteDepth(path);
}

int32_t IItemDef::PrerequisiteDepth(ItemRecipePath& path) const
{
    // When Enter refuses, nothing was entered, so this return needs no matching Leave. The
    // definition then counts as one without prerequisites.
    if (itemPrerequisites.ids.Count() == 0 || !path.Enter(this))
        return 1;
    // Starts at 1 so that an item whose prerequisites all fail to resolve still gets depth 2. For
    // a chain, the base item gives 1, the item built from it 2, and the next one 3.
    int32_t deepest = 1;
    for (const EntityDefId& id : itemPrerequisites.ids)
    {
        const IItemDef* prerequisite = Of(id);
        if (prerequisite != nullptr && !path.Contains(prerequisite))
        {
            const int32_t depth = prerequisite->PrerequisiteDepth(path);
            deepest = depth > deepest ? depth : deepest;
        }
    }
    path.Leave();
    return 1 + deepest;
}

Entity* IItemDef::UpgradeTransformationItem() const
{
    // A definition with two future items gives null even if one of them is a transformation, as
    // the upgrade would not be unambiguous.
    if (futureItems.ids.Count() != 1)
        return nullptr;
    const IItemDef* futureItem = Of(futureItems.ids[0]);
    if (futureItem == nullptr || futureItem->gainType != ItemGainType::UpgradeTransformation)
        return nullptr;
    return ProxyItemOf(futureItems.ids[0]);
}

bool IItemDef::HasExclusivityType(ItemExclusivityType type) const
{
    // Invalid stands for no exclusivity, so two items without a type do not count as exclusive to
    // one another, whatever the list holds.
    return type != ItemExclusivityType::Invalid && exclusivityTypes.Contains(type);
}

Assets IItemDef::TotalPrice() const
{
    ItemRecipePath path;
    return TotalPrice(path);
}

Assets IItemDef::TotalPrice(ItemRecipePath& path) const
{
    // Gold is the one part of the price that is summed; the result is built from that total alone.
    float total = price.GetGold();
    if (!path.Enter(this))
        return Assets(total);
    for (const EntityDefId& id : itemPrerequisites.ids)
    {
        const IItemDef* prerequisite = Of(id);
        // A prerequisite that does not resolve is asserted and adds nothing, so the total is then
        // that of the remaining parts.
        if (!ASSERT_AS(prerequisite != NULL, "itemPrerequisites.At(i).ProxyItem() != NULL"))
            continue;
        if (!path.Contains(prerequisite))
            total += prerequisite->TotalPrice(path).GetGold();
    }
    // Takes this definition off the path, which holds the ancestors of the current step and not
    // everything visited. A component used twice is thus counted twice: an item at 500 with two
    // prerequisites of 300 comes to 1100.
    path.Leave();
    return Assets(total);
}

bool IItemDef::HasPrerequisite(const Entity* item, bool recursive) const
{
    if (item == nullptr || item->Def() == nullptr)
        return false;
    // Compares definition indexes, so a live item and the proxy of the same definition give the
    // same answer.
    const int32_t defIndex = item->Def()->entityDefId.ResolvedIndex(false);
    if (!recursive)
    {
        // The direct test needs the ids alone; the recursive one must also reach the other
        // definitions through Of.
        for (const EntityDefId& id : itemPrerequisites.ids)
        {
            if (id.ResolvedIndex(false) == defIndex)
                return true;
        }
        return false;
    }
    ItemRecipePath path;
    return HasPrerequisiteBelow(defIndex, path);
}

// Every prerequisite and its whole subtree, in list order.
bool IItemDef::HasPrerequisiteBelow(int32_t defIndex, ItemRecipePath& path) const
{
    if (!path.Enter(this))
        return false;
    bool found = false;
    for (const EntityDefId& id : itemPrerequisites.ids)
    {
        // The id is compared before it is followed, so a match counts even where Of would give
        // null.
        if (id.ResolvedIndex(false) == defIndex)
        {
            found = true;
            // Breaks out instead of returning, so that the Leave after the loop always pairs with
            // the Enter above.
            break;
        }
        const IItemDef* prerequisite = Of(id);
        if (prerequisite != nullptr && prerequisite->HasPrerequisiteBelow(defIndex, path))
        {
            found = true;
            break;
        }
    }
    path.Leave();
    return found;
}

bool IItemDef::IsInPrerequisiteCycle() const
{
    ItemRecipePath path;
    // The walk starts at its own target. The start itself is not compared, so the result is true
    // only if a link leads back to it.
    return ReachesThroughPrerequisites(this, path);
}

bool IItemDef::IsInFutureItemCycle() const
{
    ItemRecipePath path;
    return ReachesThroughFutureItems(this, path);
}

bool IItemDef::ReachesThroughPrerequisites(const IItemDef* target, ItemRecipePath& path) const
{
    if (!path.Enter(this))
        return false;
    bool reaches = false;
    for (const EntityDefId& id : itemPrerequisites.ids)
    {
        const IItemDef* prerequisite = Of(id);
        // The comparison comes before the descent because the target is already on the path and
        // Enter would refuse it. A loop that does not include the target ends at that refusal: in
        // A to B to C to B, the definitions B and C report a cycle and A does not.
        if (prerequisite == target ||
            (prerequisite != nullptr && prerequisite->ReachesThroughPrerequisites(target, path)))
        {
            reaches = true;
            break;
        }
    }
    path.Leave();
    return reaches;
}

bool IItemDef::ReachesThroughFutureItems(const IItemDef* target, ItemRecipePath& path) const
{
    if (!path.Enter(this))
        return false;
    bool reaches = false;
    for (const EntityDefId& id : futureItems.ids)
    {
        const IItemDef* futureItem = Of(id);
        // Same order as in the prerequisite walk: compare first, then descend, or a return to the
        // target would be missed.
        if (futureItem == target || (futureItem != nullptr && futureItem->ReachesThroughFutureItems(target, path)))
        {
            reaches = true;
            break;
        }
    }
    path.Leave();
    return reaches;
}

bool IItemDef::HasFutureItem(const IItemDef* def) const
{
    // Looks at direct links only. ValidateRecipeLinks calls it on the prerequisite, with the item
    // under validation as def.
    return ListHas(futureItems, def);
}

bool IItemDef::HasPrerequisiteDef(const IItemDef* def) const
{
    // The mirror of HasFutureItem, called on a future item to see whether it names the item under
    // validation.
    return ListHas(itemPrerequisites, def);
}
