/*
 * Turns the death of the active player's hero into sorted attacker rows and an overview line.
 * OnSignal stores the killer and calls Rebuild, which walks the change log, hands each counted
 * record to its attacker's row, sorts the rows, adds up the totals and only then lays out rows and
 * bars. The rows read the shared look, the largest total and the world back through the
 * DeathSummaryRowsOwner overrides. Show only lays out and reveals what the last build left.
 */
#include "Game/Window/Hud/DeathSummaryWindow/DeathSummaryWindow.h"

#include "Core/Utility/Output.h"
#include "Core/Window/WindowDefRegistrations.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Core/GameSignal.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Player/PlayerChangeLog.h"
#include "Game/Entity/Player/PlayerChangeLogEntry.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldClient/WorldClientActivePlayerView.h"
#include "Game/WorldClient/WorldClientRoles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
// A null entity, or one that is not a unit, counts as no structure, so records without a source
// unit can be passed in.
bool IsStructure(const Entity* unit)
{
    return unit != nullptr && unit->IUnit() != nullptr &&
           static_cast<bool>(unit->IUnit()->traits.HasTrait(UnitTrait::Structure));
}

// "%.*f" of value at precision.
void PrintFixed(char (&buffer)[64], float value, int precision)
{
    // The buffer has room for any finite float: the largest one prints 39 digits before the point.
    std::snprintf(buffer, sizeof(buffer), "%.*f", precision, static_cast<double>(value));
}
} // namespace

DeathSummaryWindow::DeathSummaryWindow()
    : ScreenModalDialog(kWindowName)
{
    // Both children are members of this window, so the content panel only refers to them and the
    // destructor has to detach them again.
    ContentPanel().AddChild(damageTakenOverviewLabel);
    ContentPanel().AddChild(damageSummaryPanel);
}

DeathSummaryWindow::~DeathSummaryWindow()
{
    // Rows go first, while the panel that holds them is still attached. The members are destroyed
    // before the base class, so nothing may stay linked to the content panel by then.
    Clear(true);
    ContentPanel().RemoveChild(damageSummaryPanel);
    ContentPanel().RemoveChild(damageTakenOverviewLabel);
}

void DeathSummaryWindow::RegisterDef(WindowDefRegistrations& registrations)
{
    registrations.Register(deathSummaryDef, DeathSummaryWindowDef::kSetName);
}

void DeathSummaryWindow::ConnectSlots()
{
    WatchSignals({GameSignalType::UnitKilled});
}

void DeathSummaryWindow::DisconnectSlots()
{
    StopWatchingSignals();
}

const PlayerAttackSummarySharedDef* DeathSummaryWindow::RowsLook() const
{
    // The address of a member, so never null from this window; its values are the defaults until a
    // definition is read.
    return &deathSummaryDef.playerAttackSummarySharedDef;
}

const World* DeathSummaryWindow::RowsWorld() const
{
    // Null without a client; the rows then leave out the hero portraits.
    return client != nullptr ? client->GetWorld() : nullptr;
}

void DeathSummaryWindow::Show()
{
    ASSERT_AS(!HasVisibleCallback(), "visibleCallback == NULL");
    // A build can change the number of rows while the dialog is hidden, so the layout is renewed
    // before it becomes visible.
    LayoutChildren();
    SetVisible(true);
}

void DeathSummaryWindow::OnSignal(const GameSignal& signal)
{
    // UnitKilled is the one signal watched in ConnectSlots; another type is reported and dropped.
    if (!ASSERT_AS(signal.Type() == GameSignalType::UnitKilled, "false"))
        return;
    if (client == nullptr || client->GetWorld() == nullptr)
        return;
    const Entity* hero = client->GetActivePlayer().HeroUnit();
    // Deaths of other units leave the present rows and the stored killer as they are.
    if (client->GetActivePlayer().GetPlayer() == nullptr || hero == nullptr || signal.entity != hero)
        return;
    if (signal.killerPlayer != nullptr && signal.killerPlayer->IPlayer() != nullptr)
    {
        killerPlayerIndex = signal.killerPlayer->IPlayer()->playerIndex;
        killerTeamIndex = signal.killerPlayer->IPlayer()->teamIndex;
    }
    else if (signal.killerUnit != nullptr && signal.killerUnit->IUnit() != nullptr)
    {
        // Player index -1 marks a killer that is no player; the team and the structure flag then
        // identify it.
        killerPlayerIndex = -1;
        killerTeamIndex = signal.killerUnit->IUnit()->ownership.TeamIndex();
        killerIsStructure = IsStructure(signal.killerUnit);
    }
    // The killer has to be stored before this call, because a row takes its killer mark when it is
    // created.
    Rebuild(signal.timeOfDeath);
}

void DeathSummaryWindow::Clear(bool resetKiller)
{
    for (const std::unique_ptr<PlayerAttackSummaryPanel>& row : rows)
    {
        // A row is emptied and taken out of the panel before rows.clear() deletes it, so the panel
        // never holds a deleted child.
        row->Clear();
        damageSummaryPanel.RemoveChild(*row);
    }
    rows.clear();
    largestTotal = 0.0f;
    totalDamage = 0.0f;
    coveredSeconds = 0.0f;
    damageTakenOverviewLabel.Text().Clear();
    // Rebuild passes false, because the killer was stored just before it and is needed for the new
    // rows.
    if (resetKiller)
    {
        killerPlayerIndex = -1;
        killerTeamIndex = -1;
        killerIsStructure = false;
    }
}

PlayerAttackSummaryPanel* DeathSummaryWindow::RowOfAttacker(const PlayerChangeLogEntry& record, bool isStructure)
{
    for (const std::unique_ptr<PlayerAttackSummaryPanel>& row : rows)
    {
        // A player is matched by index alone. Other attackers are grouped by team, and within a
        // team structures and other units get separate rows; for team -1 the structure flag is
        // ignored, so all of those share one row.
        if (record.sourcePlayerIndex != -1)
        {
            if (row->attackerPlayerIndex == record.sourcePlayerIndex)
                return row.get();
        }
        else if (row->attackerPlayerIndex == -1 && row->attackerTeamIndex == record.sourceTeamIndex &&
                 (record.sourceTeamIndex == -1 || row->isStructure == isStructure))
            return row.get();
    }
    // The first eight attackers met, newest records first, are the ones shown.
    if (rows.size() >= static_cast<size_t>(kMaxRowCount))
        return nullptr;
    // The row lives on the heap, so the reference and the panel's link to it stay good when the
    // vector grows.
    rows.push_back(std::make_unique<PlayerAttackSummaryPanel>(*this));
    PlayerAttackSummaryPanel& row = *rows.back();
    row.attackerPlayerIndex = record.sourcePlayerIndex;
    row.attackerTeamIndex = record.sourceTeamIndex;
    // For a player the equal index is enough: source 3 and killer 3 mark the row. When both are
    // -1, the team and the structure flag have to agree as well.
    row.isKiller = record.sourcePlayerIndex == killerPlayerIndex &&
                   (record.sourcePlayerIndex != -1 ||
                    (record.sourceTeamIndex == killerTeamIndex && isStructure == killerIsStructure));
    row.isStructure = record.sourcePlayerIndex == -1 && isStructure;
    damageSummaryPanel.AddChild(row);
    return &row;
}

void DeathSummaryWindow::Rebuild(float deathTime)
{
    // Clearing comes before the checks, so a build without a client, world or hero leaves no rows
    // from an earlier death, and the overview is then written with zeros.
    Clear(false);
    World* world = client != nullptr ? client->GetWorld() : nullptr;
    const Entity* player = client != nullptr ? client->GetActivePlayer().GetPlayer() : nullptr;
    const Entity* hero = client != nullptr ? client->GetActivePlayer().HeroUnit() : nullptr;
    if (world != nullptr && player != nullptr && player->IPlayer() != nullptr && hero != nullptr &&
        hero->IUnit() != nullptr)
    {
        const float threshold = g_worldConst != nullptr ? g_worldConst->hero.deathSummaryHistoryThreshold : 0.0f;
        // The later of the two limits wins. For a death at 100 with a threshold of 15, a respawn
        // at 40 gives a start of 85 and a respawn at 90 gives 90. Without world constants the
        // threshold is 0.
        const float windowStart = std::max(hero->IUnit()->death.TimeOfPreviousRespawn(), deathTime - threshold);
        float oldestCounted = deathTime;
        for (const PlayerChangeLogEntry& record : player->IPlayer()->changeLog.EnemyChanges())
        {
            // The log runs from newest to oldest, so the first record before the window ends the
            // search. Records after the death, or against another unit, are only skipped, since
            // older ones may still count.
            if (record.timeOfChange < windowStart)
                break;
            if (record.timeOfChange > deathTime || record.targetUnitId != hero->GetId())
                continue;
            // A damage that is not a number would make every total and bar width undefined.
            if (!ASSERT_AS(std::isfinite(record.changeAmount), "IsFinite(changeAmount)"))
                continue;
            oldestCounted = record.timeOfChange;
            const bool isStructure = IsStructure(record.proxySourceUnit);
            if (PlayerAttackSummaryPanel* row = RowOfAttacker(record, isStructure))
                row->AddAbilityDamage(record.proxyAbilityUsed, record.changeAmount, record.damageType);
        }
        // With no counted record oldestCounted is still the death time, so the span is 0.
        coveredSeconds = deathTime - oldestCounted;
    }
    // Rows that are not players all have index -1, so two of them with equal totals tie
    // completely; the stable sort keeps those in the order they were met.
    std::stable_sort(
        rows.begin(), rows.end(),
        [](const std::unique_ptr<PlayerAttackSummaryPanel>& a, const std::unique_ptr<PlayerAttackSummaryPanel>& b) {
            const float totalA = a->TotalDamage();
            const float totalB = b->TotalDamage();
            if (totalA != totalB)
                return totalA > totalB;
            return a->attackerPlayerIndex < b->attackerPlayerIndex;
        });
    for (size_t i = 0; i < rows.size(); ++i)
    {
        // Row numbers and the largest total must be complete before the next loop: ApplyRowLayout
        // places a row by its number, and each bar is measured against the largest total of all
        // rows.
        rows[i]->rowIndex = static_cast<int32_t>(i);
        const float total = rows[i]->TotalDamage();
        largestTotal = std::max(largestTotal, total);
        totalDamage += total;
    }
    for (const std::unique_ptr<PlayerAttackSummaryPanel>& row : rows)
    {
        // The abilities are sorted first, because the bar makes its sections from the sorted list.
        row->SortAbilities();
        row->ApplyRowLayout();
        row->Bar().Rebuild();
    }
    SetOverviewText();
}

void DeathSummaryWindow::SetOverviewText()
{
    char total[64];
    char seconds[64];
    // Whole damage and tenths of a second: 1234.6 becomes "1235" and 7.26 becomes "7.3".
    PrintFixed(total, totalDamage, 0);
    PrintFixed(seconds, coveredSeconds, 1);
    deathSummaryDef.damageTakenOverviewLabel.text.Format(damageTakenOverviewLabel.Text(), total, seconds);
}

Rect DeathSummaryWindow::DialogFrameArea() const
{
    const Size& minimum = deathSummaryDef.minDialogFrameSize;
    int32_t height = minimum.height;
    // The fraction is cut after multiplying, not per row: three rows at a stride of 50.5 add 151.
    if (!rows.empty())
        height += static_cast<int32_t>(deathSummaryDef.attackSummaryVerticalStride * static_cast<float>(rows.size()));
    WindowLayout frame;
    frame.isValid = true;
    frame.anchors = WindowAnchors(WindowAnchors::Sides::None);
    frame.size = Point(minimum.width, height);
    return frame.CalculateArea(Area(), LayoutScale());
}

void DeathSummaryWindow::LayoutChildren()
{
    // The base goes first, because rows are placed from the area of the panel that holds them.
    ScreenModalDialog::LayoutChildren();
    for (const std::unique_ptr<PlayerAttackSummaryPanel>& row : rows)
        row->ApplyRowLayout();
}
