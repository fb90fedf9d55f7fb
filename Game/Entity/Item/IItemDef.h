// The item part of an entity definition, read under "iItemDef": what kind of item it is, its
// levels, names and icons, its recipe (prerequisites and future items), its price and how the
// shop treats it, its stacks, traits and unit stat modifiers, the ability through which it acts
// and whether it can be dropped as a unit. The keys of each item type are archived only for that
// type; an item without a type takes those of an inventory item. Nothing changes it after loading.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Sound/SoundId.h"
#include "Core/String/StringId.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/FixedVector.h"
#include "Core/Type/Table.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/EntityDefIdList.h"
#include "Game/Entity/Item/ItemDropOff.h"
#include "Game/Entity/Item/ItemEnums.h"
#include "Game/Entity/Item/ItemGearAbilityModifier.h"
#include "Game/Entity/Item/ItemModifier.h"
#include "Game/Entity/Item/ItemShopSortTrait.h"
#include "Game/Entity/Player/Assets.h"
#include "Game/Window/Hud/HudEnums.h"
#include "Game/World/Action/WorldActionCachedEntityState.h"

#include <cstdint>

class Entity;
class EntityDef;
class ItemRecipePath;
class WorldActionParams;

class IItemDef : public Archivable
{
public:
    static constexpr int32_t kMaxLevelCount = 5;
    static constexpr int32_t kMaxItemModifierCount = 6;
    static constexpr int32_t kMaxShopSortTraitCount = 20;

    IItemDef();

    // The keys in their order under their item types. "levelCount" is the archive's table size
    // for the rest of the definition; the size must be unset before and is unset again after.
    // The cached values are rebuilt before "ability" is read.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The item part of an item kind's definition; null for a definition of another kind.
    static IItemDef* FromDef(EntityDef* def);
    static const IItemDef* FromDef(const EntityDef* def);
    // The proxy item of an id, or null, silently, when it names no item definition.
    static Entity* ProxyItemOf(const EntityDefId& id);
    static const IItemDef* Of(const EntityDefId& id);

    // The cached first-spawner quantities that the item modifiers' tables read, each once.
    void RebuildCachedValues();
    // The definition's checks once every definition is loaded; each failure is reported with the
    // definition's name and the next check follows.
    void Validate(const EntityDef& entityDef) const;
    // Resolves the ability, the sounds and the drop-off unit before a world needs them.
    void PreloadResources() const;

    // The sum of the item modifiers of that type, evaluated with params; 0 when none matches.
    float ModifierValue(UnitFloatModifierType modifierType, const WorldActionParams& params) const;
    bool HasShopSortTrait(ItemTrait itemTrait) const;
    // The last shop sort trait of itemTrait: its modifier's value or its own value; 0 for none.
    float ShopSortValue(ItemTrait itemTrait, const WorldActionParams& params) const;
    // 1 for an item without prerequisites, else 1 + the largest of 1 and its prerequisites' depths.
    int32_t PrerequisiteDepth() const;
    // The proxy of the only future item when that one is gained by upgrade transformation, else null.
    Entity* UpgradeTransformationItem() const;
    bool HasExclusivityType(ItemExclusivityType type) const;
    // The item's price plus the total price of every prerequisite.
    Assets TotalPrice() const;
    // Whether the item's definition (item or proxy) is a prerequisite of this one: directly, or,
    // with recursive, anywhere in the recipe tree below this one.
    bool HasPrerequisite(const Entity* item, bool recursive) const;
    // Whether this definition lies on a cycle of its prerequisites or of its future items.
    bool IsInPrerequisiteCycle() const;
    bool IsInFutureItemCycle() const;
    bool HasFutureItem(const IItemDef* def) const;
    bool HasPrerequisiteDef(const IItemDef* def) const;

    const WorldActionCachedEntityStateTypes& NeededCachedQuantities() const { return neededCachedQuantities; }

    // 1 to 5; every per-level table of the definition holds this many values.
    int32_t levelCount = 0;
    ItemLevelSource itemLevelSource = ItemLevelSource::Invalid;
    int32_t defaultItemLevel = 0;
    BrushId icon;
    Table<BrushId, kMaxLevelCount> levelOverlays;
    StringId name;
    StringId description;
    StringId lore;
    ItemType itemType = ItemType::Invalid;
    // Meta-game gear only.
    FixedVector<ItemGearFilterTrait, kItemGearFilterTraitCount> gearFilterTraits;
    FixedVector<ItemGearSearchTrait, kItemGearSearchTraitCount> gearSearchTraits;
    DynamicVector<ItemGearAbilityModifier> gearAbilityModifiers;
    // Quest rewards only; seconds.
    float questRewardLifetime = 0.0f;
    // Quest rewards, inventory and quest items.
    bool isConsumable = false;
    // -1: no limit.
    int32_t maxOwnedCount = -1;
    // Inventory, glyph and quest items.
    EntityDefIdList itemPrerequisites;
    EntityDefIdList futureItems;
    // Glyphs only.
    int32_t glyphPointCost = 0;
    ItemGlyphType glyphType = ItemGlyphType::Invalid;
    StringId glyphUpgradeDescription;
    // Inventory and quest items.
    Assets price;
    float refundPercentage = 0.0f;
    ItemGainType gainType = ItemGainType::Invalid;
    // Only for UpgradeTransformation.
    StringId gainTypeUpgradeTransformationLabel;
    int32_t gainTypeUpgradeTransformationValue = 0;
    // Only for consumables.
    bool canUseInShopPurchase = false;
    bool isStackable = false;
    int32_t stacksPerPurchase = 1;
    ItemTier tier = ItemTier::Invalid;
    FixedVector<ItemExclusivityType, kItemExclusivityTypeCount> exclusivityTypes;
    FixedVector<ItemSearchTrait, kItemSearchTraitCount> itemSearchTraits;
    FixedVector<ItemShopSortTrait, kMaxShopSortTraitCount> itemShopSortTraits;
    // Every item type.
    FixedVector<ItemModifier, kMaxItemModifierCount> itemModifiers;
    EntityDefId ability;
    SoundId purchaseSound;
    SoundId purchaseVocal;
    ShopKeeperDialogItemGroupType shopKeeperGroupType = ShopKeeperDialogItemGroupType::Invalid;
    ItemDropOff dropOff;

private:
    bool HasInventoryKeys() const;
    void ValidateAbility(const char* itemName) const;
    void ValidateRecipeLinks(const char* itemName) const;
    void ValidateTypeRules(const char* itemName) const;
    int32_t PrerequisiteDepth(ItemRecipePath& path) const;
    Assets TotalPrice(ItemRecipePath& path) const;
    bool HasPrerequisiteBelow(int32_t defIndex, ItemRecipePath& path) const;
    bool ReachesThroughPrerequisites(const IItemDef* target, ItemRecipePath& path) const;
    bool ReachesThroughFutureItems(const IItemDef* target, ItemRecipePath& path) const;

    WorldActionCachedEntityStateTypes neededCachedQuantities;

    template <typename Io>
    void Visit(Io& io);
};
