// The card of an ability, for the ability bar, the level-up buttons, the death summary, the quest
// panels and the hero pages; the item card and the unit card use its body for an item's or a
// reward's ability. A value on the caller's stack, bound to a live ability or a definition's proxy
// by one setter, then rendered: the damage the ability dealt, its first resource cost and its
// cooldown on one line (the next level's values where they differ), its description sections by
// their minimum level with their value lines, the sections the owner's gear adds, and a note when
// it has no level yet. Allocates nothing.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Game/Entity/Damage/DamageEnums.h"

#include <cstdint>

class Entity;
class GameInfoCardRenderer;
class WorldActionInfoCardSection;

class GameInfoCardAbilityRenderer
{
public:
    explicit GameInfoCardAbilityRenderer(GameInfoCardRenderer& renderer);
    GameInfoCardAbilityRenderer(const GameInfoCardAbilityRenderer&) = delete;
    GameInfoCardAbilityRenderer& operator=(const GameInfoCardAbilityRenderer&) = delete;

    // Each asserts its argument and leaves the card as it was when that fails.
    // Level 0 against the last level.
    void SetAbilityForAllLevels(Entity* ability);
    // A proxy over its whole range; a live ability at its level with its owner's numbers and its
    // current cooldown, or, without a level yet, over its whole range without them and with the
    // no-level note.
    void SetAbility(Entity* ability);
    // After the ability is set: the primary of a secondary ability that has no live primary (a
    // definition's proxy), whose descriptions the card shows when the secondary redirects to it.
    void SetPrimaryAbility(Entity* primary) { primaryAbility = primary; }
    // A live ability at its level against the next one (none below level 0).
    void SetAbilityForLevelUp(Entity* ability);
    // The item's ability (for a proxy item its definition's proxy ability) at the item's level.
    void SetItemAbility(Entity* item, int32_t itemLevel, Entity* ownerPlayer, Entity* ownerUnit);
    // level against the last level.
    void SetAbilityAtLevel(Entity* ability, int32_t level);
    // For the death summary; amount at least 0.
    void SetDamageDealt(DamageType damageType, float amount);

    // The title (the definition's card icon and name), then the body.
    void Render();
    void RenderBody();

    Entity* Ability() const { return ability; }
    int32_t Level() const { return level; }
    int32_t NextAbilityLevel() const { return nextAbilityLevel; }
    Entity* OwnerUnit() const { return ownerUnit; }
    Entity* OwnerPlayer() const { return ownerPlayer; }
    bool ShouldUseEffectiveActiveCooldownTime() const { return shouldUseEffectiveActiveCooldownTime; }

    bool showNoLevelDescription = false;
    // The caller may clear it after binding.
    bool useActionParams = false;
    // Sections and lines above the level too, disabled; set by the caller after binding.
    bool showAllSections = false;

private:
    // The last level of the ability's definition, 0 without one.
    static int32_t LastLevel(const Entity& ability);
    static bool IsAbility(const Entity* ability);
    void Bind(Entity* boundAbility);
    bool AddDamageDealt();
    void AddResourceCostAndCooldown(bool afterDamage);
    void AddCooldown(bool onSameLine);
    float CooldownAtLevel(int32_t atLevel) const;
    void AddDescriptionSection(Entity& detailsAbility, const WorldActionInfoCardSection& section);
    void AddGearAbilityModifiers(Entity& detailsAbility);

    GameInfoCardRenderer& renderer;
    Entity* ability = nullptr;
    Entity* primaryAbility = nullptr;
    int32_t level = -1;
    int32_t nextAbilityLevel = -1;
    Entity* ownerUnit = nullptr;
    Entity* ownerPlayer = nullptr;
    bool shouldUseEffectiveActiveCooldownTime = false;
    FixedArray<float, kDamageTypeCount> damageDealtPerType;
};
