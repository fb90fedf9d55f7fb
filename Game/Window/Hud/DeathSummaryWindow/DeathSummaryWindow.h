// The dialog that tells the local player how the hero died ("DeathSummaryWindow"): one row per
// attacker of the seconds before the death (the active player's change log of enemy damage since
// the hero's previous respawn, bounded by "deathSummaryHistoryThreshold"), and a line with the
// damage taken and the seconds it was taken over. It is built anew at every death of the active
// player's hero, shown or not, from the unit-killed signal; the killer named by the latest death
// with one is kept between builds. Rows beyond the eighth attacker met are left out. Main thread only.
#pragma once

#include "Game/Core/GameSlot.h"
#include "Game/Entity/Damage/DamageEnums.h"
#include "Game/Window/Hud/DeathSummaryWindow/DamageTakenOverviewLabel.h"
#include "Game/Window/Hud/DeathSummaryWindow/DeathSummaryRowsOwner.h"
#include "Game/Window/Hud/DeathSummaryWindow/DeathSummaryWindowDef.h"
#include "Game/Window/Hud/DeathSummaryWindow/PlayerAttackSummaryPanel.h"
#include "Game/Window/Screen/ScreenModalDialog.h"
#include "Game/Window/Screen/ScreenPanel.h"

#include <memory>
#include <vector>

class PlayerChangeLogEntry;
class WindowDefRegistrations;
class WorldClientRoles;

class DeathSummaryWindow : public ScreenModalDialog, public GameSlot, public DeathSummaryRowsOwner
{
public:
    static constexpr const char* kWindowName = "DeathSummaryWindow";
    static constexpr int32_t kMaxRowCount = 8;

    DeathSummaryWindow();
    ~DeathSummaryWindow() override;
    DeathSummaryWindow(const DeathSummaryWindow&) = delete;
    DeathSummaryWindow& operator=(const DeathSummaryWindow&) = delete;

    void RegisterDef(WindowDefRegistrations& registrations);
    void ConnectSlots();
    void DisconnectSlots();
    // The client whose active player's hero the summary follows; none builds no rows.
    void SetClient(WorldClientRoles* newClient) { client = newClient; }

    // Laid out again for the current rows, then made visible.
    void Show();
    // The unit-killed signal: a build when the dead unit is the active player's hero.
    void OnSignal(const GameSignal& signal) override;
    void Rebuild(float deathTime);
    void Clear(bool resetKiller);

    // The minimum frame, taller by the stride per row, centred.
    Rect DialogFrameArea() const override;
    void LayoutChildren() override;

    const PlayerAttackSummarySharedDef* RowsLook() const override;
    float LargestTotal() const override { return largestTotal; }
    const World* RowsWorld() const override;

    int32_t RowCount() const { return static_cast<int32_t>(rows.size()); }
    PlayerAttackSummaryPanel& Row(int32_t i) { return *rows[static_cast<size_t>(i)]; }
    float TotalDamage() const { return totalDamage; }
    float CoveredSeconds() const { return coveredSeconds; }
    int32_t KillerPlayerIndex() const { return killerPlayerIndex; }
    int32_t KillerTeamIndex() const { return killerTeamIndex; }
    bool KillerIsStructure() const { return killerIsStructure; }
    DamageTakenOverviewLabel& GetOverviewLabel() { return damageTakenOverviewLabel; }
    ScreenPanel& GetDamageSummaryPanel() { return damageSummaryPanel; }
    DeathSummaryWindowDef& GetDeathSummaryDef() { return deathSummaryDef; }

private:
    // The row of the record's attacker, made when there is none yet and room for it; null when the
    // rows are full.
    PlayerAttackSummaryPanel* RowOfAttacker(const PlayerChangeLogEntry& record, bool isStructure);
    void SetOverviewText();

    WorldClientRoles* client = nullptr;
    ScreenPanel damageSummaryPanel{"damageSummaryPanel"};
    DamageTakenOverviewLabel damageTakenOverviewLabel;
    // At most kMaxRowCount.
    std::vector<std::unique_ptr<PlayerAttackSummaryPanel>> rows;
    float largestTotal = 0.0f;
    float totalDamage = 0.0f;
    float coveredSeconds = 0.0f;
    int32_t killerPlayerIndex = -1;
    int32_t killerTeamIndex = -1;
    bool killerIsStructure = false;
    DeathSummaryWindowDef deathSummaryDef{GetDef(), damageSummaryPanel.GetDef(), damageTakenOverviewLabel.GetDef()};
};
