// A death summary row's damage bar: the bar panel, the inner bar whose length is the row's share
// of the strongest attacker's total, and the sections inside it, one per ability and damage type
// that did damage, ordered by CompareSections and placed by running sums.
#pragma once

#include "Core/Window/Window.h"
#include "Game/Window/Hud/DeathSummaryWindow/DamageBarAbilitySection.h"

#include <cstdint>
#include <memory>
#include <vector>

class DamageSummaryBarDef;
class PlayerAttackSummaryPanel;

class DamageSummaryBarPanel : public Window
{
public:
    static constexpr const char* kWindowName = "DamageSummaryBarPanel";
    static constexpr const char* kBarWindowName = "DamageSummaryBar";

    // owner: the row, which outlives the bar.
    explicit DamageSummaryBarPanel(PlayerAttackSummaryPanel& owner);
    ~DamageSummaryBarPanel() override;
    DamageSummaryBarPanel(const DamageSummaryBarPanel&) = delete;
    DamageSummaryBarPanel& operator=(const DamageSummaryBarPanel&) = delete;

    // The sections made anew from the row's sorted abilities, ordered and placed.
    void Rebuild();
    // Every section removed and deleted.
    void ClearSections();
    // The panel in its row, the inner bar by the row's share, the sections in it.
    void ApplyLayout();
    // Whether a comes before b: the larger row total of the section's type, then the larger own
    // damage, then the abilities' names (case-insensitively). Ties answer false both ways, so the
    // sort stays within the list; sections without an ability are reported.
    static bool CompareSections(const DamageBarAbilitySection* a, const DamageBarAbilitySection* b);

    void OnRender(const WindowRenderContext& context) override;
    void OnParentAreaChanged() override;

    PlayerAttackSummaryPanel& Owner() const { return owner; }
    // Null before the definitions load.
    const DamageSummaryBarDef* Look() const;
    Window& Bar() { return bar; }
    int32_t SectionCount() const { return static_cast<int32_t>(sections.size()); }
    DamageBarAbilitySection& Section(int32_t i) { return *sections[static_cast<size_t>(i)]; }
    // The times the bar drew its underlays, with its look.
    int64_t DrawnCount() const { return drawnCount; }

private:
    PlayerAttackSummaryPanel& owner;
    Window bar{kBarWindowName};
    std::vector<std::unique_ptr<DamageBarAbilitySection>> sections;
    int64_t drawnCount = 0;
};
