// One attacker's row of the death summary: its portrait (the player's hero, or the stand-in for a
// structure, a team's other units or a neutral creep), the killer mark, one icon per ability that
// hurt the hero, ordered by CompareEntries, and the damage bar.
#pragma once

#include "Core/Window/Window.h"
#include "Game/Entity/Damage/DamageEnums.h"
#include "Game/Window/Hud/DeathSummaryWindow/DamageSummaryBarPanel.h"
#include "Game/Window/Hud/DeathSummaryWindow/UnitAbilityUsedSummaryPanel.h"

#include <cstdint>
#include <memory>
#include <vector>

class DeathSummaryRowsOwner;
class Entity;

class PlayerAttackSummaryPanel : public Window
{
public:
    static constexpr const char* kWindowName = "PlayerAttackSummaryPanel";

    // owner: outlives the row.
    explicit PlayerAttackSummaryPanel(const DeathSummaryRowsOwner& owner);
    ~PlayerAttackSummaryPanel() override;
    PlayerAttackSummaryPanel(const PlayerAttackSummaryPanel&) = delete;
    PlayerAttackSummaryPanel& operator=(const PlayerAttackSummaryPanel&) = delete;

    // One damage record: to the panel of its proxy, made (and shown) on the first record of that
    // proxy whatever the amount.
    void AddAbilityDamage(Entity* proxyAbilityUsed, float amount, DamageType damageType);
    float TotalDamage() const;
    // 0 for a type outside the four.
    float TotalDamageOfType(int32_t damageType) const;
    // The abilities ordered by CompareEntries and numbered.
    void SortAbilities();
    // The row at its index, its abilities and its bar.
    void ApplyRowLayout();
    // Abilities and sections deleted, indices -1, flags cleared.
    void Clear();
    // Whether a comes before b: the larger total, then the name (case-insensitively), then the
    // definition's index. Ties answer false both ways, so the sort stays within the list.
    static bool CompareEntries(const UnitAbilityUsedSummaryPanel* a, const UnitAbilityUsedSummaryPanel* b);

    void OnRender(const WindowRenderContext& context) override;
    void OnParentAreaChanged() override;

    const DeathSummaryRowsOwner& Owner() const { return owner; }
    int32_t AbilityCount() const { return static_cast<int32_t>(abilities.size()); }
    UnitAbilityUsedSummaryPanel& Ability(int32_t i) { return *abilities[static_cast<size_t>(i)]; }
    // Null for an index outside the list.
    UnitAbilityUsedSummaryPanel* FindAbility(int32_t i);
    DamageSummaryBarPanel& Bar() { return barPanel; }
    const DamageSummaryBarPanel& Bar() const { return barPanel; }
    // The times the row drew, with its look, since it was made: what the running program tells.
    int64_t DrawnCount() const { return drawnCount; }

    int32_t rowIndex = 0;
    int32_t attackerPlayerIndex = -1;
    int32_t attackerTeamIndex = -1;
    bool isKiller = false;
    bool isStructure = false;

private:
    const DeathSummaryRowsOwner& owner;
    std::vector<std::unique_ptr<UnitAbilityUsedSummaryPanel>> abilities;
    DamageSummaryBarPanel barPanel{*this};
    int64_t drawnCount = 0;
};
