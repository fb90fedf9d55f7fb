// One coloured section of a death summary row's damage bar: the damage of one ability in one
// damage type, placed after the damage of the sections before it.
#pragma once

#include "Core/Window/Window.h"

class DamageSummaryBarPanel;

class DamageBarAbilitySection : public Window
{
public:
    static constexpr const char* kWindowName = "DamageBarAbilitySection";

    // owner: the bar panel, which outlives the section.
    DamageBarAbilitySection(DamageSummaryBarPanel& owner, int32_t abilityIndex, int32_t damageType);
    ~DamageBarAbilitySection() override;
    DamageBarAbilitySection(const DamageBarAbilitySection&) = delete;
    DamageBarAbilitySection& operator=(const DamageBarAbilitySection&) = delete;

    // Its ability's amount of its type; 0 when either index is out of range.
    float Damage() const;
    // Placed inside the inner bar by its share of the row total; left alone when the total or its
    // own damage is 0.
    void ApplyLayout();

    void OnRender(const WindowRenderContext& context) override;
    void OnParentAreaChanged() override;
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;

    DamageSummaryBarPanel& Owner() const { return owner; }
    int32_t AbilityIndex() const { return abilityIndex; }
    int32_t DamageType() const { return damageType; }

    float startDamage = 0.0f;

private:
    DamageSummaryBarPanel& owner;
    int32_t abilityIndex = -1;
    int32_t damageType = -1;
};
