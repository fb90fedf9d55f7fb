// One ability icon of a death summary row: the ability proxy the damage came through and that
// damage by type. Its index in the row and the indices of its sections in the row's bar are set
// when the row sorts and rebuilds. Pointing at it shows the ability's card with the damage done.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Core/Type/FixedVector.h"
#include "Core/Window/Window.h"
#include "Game/Entity/Damage/DamageEnums.h"

class Entity;
class PlayerAttackSummaryPanel;

class UnitAbilityUsedSummaryPanel : public Window
{
public:
    static constexpr const char* kWindowName = "UnitAbilityUsedSummaryPanel";

    // owner: the row, which outlives the panel; proxy: may be null.
    UnitAbilityUsedSummaryPanel(PlayerAttackSummaryPanel& owner, Entity* proxyAbilityUsed);
    ~UnitAbilityUsedSummaryPanel() override;
    UnitAbilityUsedSummaryPanel(const UnitAbilityUsedSummaryPanel&) = delete;
    UnitAbilityUsedSummaryPanel& operator=(const UnitAbilityUsedSummaryPanel&) = delete;

    // Adds amount to its type's entry when both are valid: an amount of 0 or less adds nothing, a
    // type outside the four is reported.
    void AddDamage(float amount, DamageType damageType);
    // 0 for a type outside the four.
    float DamageOfType(int32_t damageType) const;
    float TotalDamage() const;
    Entity* ProxyAbilityUsed() const { return proxyAbilityUsed; }
    // The definition's name text; "" without an ability.
    const char* DisplayName() const;
    // The definition's index; -1 without an ability.
    int32_t DefIndex() const;
    // The cursor over the panel or one of its sections.
    bool IsHighlighted() const;
    // The row's place for this panel (its index at the shared stride).
    void ApplyLayout();

    void OnRender(const WindowRenderContext& context) override;
    void OnParentAreaChanged() override;
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;
    // The ability card with this panel's damage, anchored on anchorArea; nothing without an ability.
    void FillAbilityCard(GameInfoCard& card, const Rect& anchorArea) const;

    int32_t index = -1;
    FixedVector<int32_t, kDamageTypeCount> damageBarSectionIndices;

private:
    PlayerAttackSummaryPanel& owner;
    Entity* proxyAbilityUsed = nullptr;
    FixedArray<float, kDamageTypeCount> damageDealtPerType;
};
