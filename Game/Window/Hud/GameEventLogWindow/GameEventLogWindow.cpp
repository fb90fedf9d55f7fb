/*
 * Keeps the list of shown events over a fixed pool of entry windows. AddEvent takes a pool entry
 * that is not in the list, sets it up and appends it; the caller then passes the returned entry to
 * SetSecondary and AddAssisters. Entries leave through RemoveEventAt, whether pushed out, expired
 * or cleared. The list's order is the order on screen, so PlaceEvents has to run after a change
 * that leaves entries showing.
 */
#include "Game/Window/Hud/GameEventLogWindow/GameEventLogWindow.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Death/UnitDeathDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitOwnership.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClientActivePlayerView.h"
#include "Game/WorldClient/WorldClientRoles.h"

GameEventLogWindow::GameEventLogWindow(int32_t owner_)
    : Window(kWindowName)
    , owner(owner_)
{
}

GameEventLogWindow::~GameEventLogWindow()
{
    ASSERT_AS(gameEvents.Count() == 0, "gameEvents.Count() == 0");
    // What a missed teardown left goes all the same, so that no entry outlives its log's children.
    ClearEvents();
}

// Both the expiry time in Setup and the test in ExpireEvents use this clock, so the two stay
// comparable.
float GameEventLogWindow::Now() const
{
    const World* world = client != nullptr ? client->GetWorld() : nullptr;
    return world != nullptr ? world->GetTimeSeconds() : 0.0f;
}

const WorldClientActivePlayerView* GameEventLogWindow::ActivePlayer() const
{
    return client != nullptr ? &client->GetActivePlayer() : nullptr;
}

bool GameEventLogWindow::ShouldShowEvent(const Entity& victim, const Entity* killerUnit)
{
    const IUnit* unit = victim.IUnit();
    if (unit == nullptr)
        return false;
    switch (unit->Def()->death.gameEventVisibilityBehaviour)
    {
    case GameEventVisibilityBehaviour::Always:
        return true;
    case GameEventVisibilityBehaviour::PrimaryIsDetectedOrSecondaryAllied:
    {
        const WorldClientActivePlayerView* active = ActivePlayer();
        if (active == nullptr)
            return false;
        // Either condition is enough: an ally's kill shows even if the active player does not
        // detect the victim.
        return active->IsUnitDetected(&victim) ||
               (killerUnit != nullptr && UnitOwnership::IsOnPlayersTeam(killerUnit, active->GetPlayer()));
    }
    default:
        ASSERT(false);
        return false;
    }
}

// The returned reference points into the pool, and the same object serves another event once this
// one is removed.
GameEventLogEvent& GameEventLogWindow::AddEvent(GameEventLogEventType type, const Entity& victim)
{
    // A full log gives up its oldest entry. The pool is as large as the list, so after this at
    // least one pool entry is unlisted and the search below finds it.
    if (!gameEvents.CanPushBack())
        RemoveEventAt(0);
    GameEventLogEvent* entry = nullptr;
    for (int32_t i = 0; i < kMaxEventCount && entry == nullptr; ++i)
    {
        if (!gameEvents.Contains(&storage[i]))
            entry = &storage[i];
    }
    // Setup must precede PlaceEvents, because PlaceAt does nothing while the entry has no log.
    entry->Setup(*this, owner, type, victim);
    AddChild(*entry);
    gameEvents.PushBack(entry);
    PlaceEvents();
    return *entry;
}

void GameEventLogWindow::SetSecondary(const Entity* killerPlayer, GameEventLogEvent& entry, const Entity* killerUnit)
{
    entry.SetSecondary(killerPlayer, killerUnit);
}

void GameEventLogWindow::AddAssisters(GameEventLogEvent& entry, const EntityList& players)
{
    entry.AddAssisters(players);
}

// Does not move the remaining entries up; that is left to the caller. An index out of range is
// ignored.
void GameEventLogWindow::RemoveEventAt(int32_t index)
{
    if (!gameEvents.IsIndexValid(index))
        return;
    GameEventLogEvent* entry = gameEvents[index];
    RemoveChild(*entry);
    entry->ClearAssisters();
    gameEvents.Erase(gameEvents.Begin() + index);
}

void GameEventLogWindow::PlaceEvents()
{
    for (int32_t i = 0; i < gameEvents.Count(); ++i)
        gameEvents[i]->PlaceAt(i);
}

void GameEventLogWindow::ExpireEvents()
{
    const float now = Now();
    // The index stays put after a removal, since the next entry has moved into that slot;
    // advancing would skip it.
    for (int32_t i = 0; i < gameEvents.Count();)
    {
        // An entry goes as soon as the time reaches its expiry: one set to 108 is removed at
        // exactly 108.
        if (gameEvents[i]->ExpiryTime() <= now)
        {
            RemoveEventAt(i);
            PlaceEvents();
        }
        else
            ++i;
    }
}

void GameEventLogWindow::ClearEvents()
{
    // Nothing is left to show afterwards, so no new placement is needed.
    while (gameEvents.Count() > 0)
        RemoveEventAt(0);
}

void GameEventLogWindow::LoadBrushTextures()
{
    const GameEventLogEventSharedDef& shared = def.sharedDef;
    for (const BrushId* brush : {&shared.activePlayerFriendlyEventUnderlay, &shared.activePlayerEnemyEventUnderlay,
                                 &shared.friendlyEventUnderlay, &shared.enemyEventUnderlay, &shared.primaryIconUnderlay,
                                 &shared.secondaryIconUnderlay, &shared.assistIconUnderlay})
        brush->LoadBrushTextures();
    for (int32_t i = 0; i < kGameEventLogEventTypeCount; ++i)
        shared.typeIcons[i].LoadBrushTextures();
}

void GameEventLogWindow::OnParentAreaChanged()
{
    if (Parent() != nullptr && def.layout.isValid)
        ApplyLayout(def.layout);
    // The entries are placed after the log's own layout, since they are anchored to its corner.
    PlaceEvents();
}
