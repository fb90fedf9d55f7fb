/*
 * Holds one pointer to a player entity and answers from it which seat, side and hero the client
 * looks through. SetActivePlayer writes that pointer, compares seat and side before and after, and
 * then sends the signals, moves the camera and refreshes the detection data that depend on them.
 * The queries derive their answers at each call, so a player whose team index changes is answered
 * with the new side at once. Relative-team queries turn a relation into a team index first, then
 * ask the world's teams.
 */
#include "Game/WorldClient/WorldClientActivePlayer.h"

#include "Core/Utility/Output.h"
#include "Game/Core/GameSignal.h"
#include "Game/Core/GameSlots.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Detect/DetectOverlay.h"
#include "Game/World/World.h"
#include "Game/World/WorldPlayers.h"
#include "Game/World/WorldTeams.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldClient/WorldClientMainView.h"

namespace
{
// Null maps to -1, the value that also requests nobody, so old and new seats compare without a
// null check.
int32_t PlayerIndexOf(const Entity* player)
{
    return player != nullptr ? player->IPlayer()->playerIndex : -1;
}

// A missing player and a player without a team both give -1, so switching between the two is no
// change of side.
int32_t TeamIndexOf(const Entity* player)
{
    return player != nullptr ? player->IPlayer()->teamIndex : -1;
}
} // namespace

WorldClientActivePlayer::WorldClientActivePlayer(WorldClient& worldClient_)
    : worldClient(worldClient_)
{
}

WorldClientActivePlayer::~WorldClientActivePlayer()
{
    // The player must be given up through SetActivePlayer with -1 before destruction; nothing is
    // released here.
    ASSERT_AS(activePlayer == nullptr, "activePlayer == NULL");
}

void WorldClientActivePlayer::SetActivePlayer(int32_t playerIndex, bool shouldMoveCamera)
{
    // Both indices are read before the pointer is cleared, as the comparisons below need them.
    // Going from seat 1 on team 0 to seat 2 on team 0 sends signals but leaves detection alone;
    // going on to a seat on team 1 does both.
    const int32_t oldPlayerIndex = PlayerIndexOf(activePlayer);
    const int32_t oldTeamIndex = TeamIndexOf(activePlayer);
    // Stays null when the request is -1, when there is no world or when no player matches.
    activePlayer = nullptr;
    World* world = worldClient.GetWorld();
    if (playerIndex != -1 && world != nullptr)
    {
        // Matches the player's own index, not its place in the list; the null test in the
        // condition ends the search at the first match.
        for (int32_t i = 0; i < WorldPlayers::kMaxPlayerCount && activePlayer == nullptr; ++i)
        {
            Entity* player = world->Players().GetPlayer(i);
            if (player != nullptr && player->IPlayer()->playerIndex == playerIndex)
                activePlayer = player;
        }
    }
    if (playerIndex != -1)
        ASSERT_AS(activePlayer != nullptr, "activePlayer != NULL");

    // Choosing the same seat again sends no signals and leaves the camera where it is.
    if (PlayerIndexOf(activePlayer) != oldPlayerIndex)
    {
        OUTPUT_PRINT("WorldClient : ActivePlayerIndex changed { NewActivePlayerIndex:%d }",
                     PlayerIndexOf(activePlayer));
        if (worldClient.ShouldSendGameSignals())
        {
            // The pointer is already updated here, so a listener that queries this object sees the
            // new player. The entity in the signals below is null when nobody is active.
            SendGameSignal(GameSignal(GameSignalType::ActivePlayerChanged));
            GameSignal heroChanged(GameSignalType::ActivePlayerHeroChanged);
            heroChanged.entity = activePlayer;
            SendGameSignal(heroChanged);
            // A signal names a single slot, so slots 0 to 5 each get their own.
            for (int32_t slot = 0; slot < kItemSlotCount; ++slot)
            {
                GameSignal itemsChanged(GameSignalType::PlayerItemsChanged);
                itemsChanged.entity = activePlayer;
                itemsChanged.slotIndex = slot;
                itemsChanged.itemsChangedKind = -1;
                itemsChanged.flag = false;
                SendGameSignal(itemsChanged);
            }
        }
        Entity* hero = HeroUnit();
        WorldClientMainView* view = worldClient.GetMainView();
        if (shouldMoveCamera && hero != nullptr && view != nullptr)
        {
            // The newest basis is the last entry: with 3 entries, index 2. The count check keeps
            // an empty history from being read at index -1.
            const auto& history = hero->IUnit()->basis.History();
            if (ASSERT_AS(history.Count() > 0, "basisHistory.Count() > 0"))
                view->FocusCameraOnPosition(history[history.Count() - 1].basis.position);
        }
    }

    // Checked apart from the seat, because detection depends on the side alone.
    if (TeamIndexOf(activePlayer) != oldTeamIndex && world != nullptr)
    {
        worldClient.GetDetectOverlay().UpdateAllNextAlphas();
        for (int32_t i = 0; i < WorldPlayers::kMaxPlayerCount; ++i)
        {
            Entity* player = world->Players().GetPlayer(i);
            // Drops what was recorded under the old side's sight;
            // UpdateLastDetectedStateOfOtherPlayers works on these states again at its next due
            // tick.
            if (player != nullptr)
                player->IPlayer()->lastDetectedState.Reset();
        }
    }
}

void WorldClientActivePlayer::ChooseForPlayback()
{
    WorldRecordPlaybacker& playbacker = worldClient.GetRecordPlaybacker();
    ASSERT_AS(playbacker.IsPlaybacking(), "_isPlaybacking");
    const PlayerSlots& seats = playbacker.GetPlayerSlots();
    int32_t slotIndex = seats.FindHumanSlotIndex(worldClient.GetSetupParams().player.accountId);
    // The local account had no human seat in the recording, as when someone else's match is
    // watched.
    if (slotIndex == -1)
        slotIndex = seats.FindSlotIndexOnTeam(0, 0);
    SetActivePlayer(slotIndex, true);
}

void WorldClientActivePlayer::UpdateLastDetectedStateOfOtherPlayers()
{
    World* world = worldClient.GetWorld();
    // Ticks 0, 20 and 40 pass; tick 39 leaves a remainder of 19 and returns.
    if (world == nullptr || world->GetTick() % kLastDetectedUpdateInterval != 0)
        return;
    // Every player, the active one too: the hero overview and the info cards read the active
    // player's own hero through its last detected state as well, which would otherwise keep its
    // reset values (level 0, every attribute 0) for the whole match. A team always detects its own
    // hero, so the active player's snapshot follows the live hero once a second.
    for (int32_t i = 0; i < WorldPlayers::kMaxPlayerCount; ++i)
    {
        if (Entity* player = world->Players().GetPlayer(i); player != nullptr)
            player->IPlayer()->lastDetectedState.Update();
    }
}

int32_t WorldClientActivePlayer::PlayerIndex() const
{
    return PlayerIndexOf(activePlayer);
}

int32_t WorldClientActivePlayer::TeamIndex() const
{
    return TeamIndexOf(activePlayer);
}

int32_t WorldClientActivePlayer::EnemyTeamIndex() const
{
    // No side has no enemy, so -1 stays -1; the arithmetic 1 - team would turn it into 2.
    switch (TeamIndex())
    {
    case -1:
        return -1;
    case 0:
        return 1;
    case 1:
        return 0;
    default:
        ASSERT(false);
        return -1;
    }
}

Entity* WorldClientActivePlayer::HeroUnit() const
{
    // Asked of the player's avatar at each call, so no hero pointer is kept here that could go
    // stale.
    return activePlayer != nullptr ? activePlayer->IPlayer()->avatar.Hero() : nullptr;
}

bool WorldClientActivePlayer::IsUnitDetected(const Entity* unit) const
{
    // An entity that is not a unit counts as undetected, just like null.
    if (unit == nullptr || unit->IUnit() == nullptr)
        return false;
    return unit->IUnit()->detect.IsDetectedByTeam(TeamIndex());
}

int32_t WorldClientActivePlayer::RelativeTeamIndex(int32_t relation) const
{
    if (relation == kOwnTeam)
        return TeamIndex();
    if (relation == kOtherTeam)
        return EnemyTeamIndex();
    ASSERT(false);
    return -1;
}

int32_t WorldClientActivePlayer::RelativeTeamPlayerCount(int32_t relation) const
{
    const int32_t teamIndex = RelativeTeamIndex(relation);
    const World* world = worldClient.GetWorld();
    // Tested before the lookup, since -1 is no team to ask the world for.
    if (teamIndex == -1 || world == nullptr)
        return 0;
    const Entity* team = world->Teams().GetTeam(teamIndex);
    if (!ASSERT_AS(team != nullptr, "team != NULL"))
        return 0;
    return team->ITeam()->GetPlayerCount();
}

Entity* WorldClientActivePlayer::RelativeTeamPlayer(int32_t position, int32_t relation) const
{
    const int32_t teamIndex = RelativeTeamIndex(relation);
    const World* world = worldClient.GetWorld();
    // The count check also covers a missing team: the count is then 0, so even position 0 is
    // refused and the team below is not null. With 5 players, positions 0 to 4 pass.
    if (teamIndex == -1 || world == nullptr || position < 0 || position >= RelativeTeamPlayerCount(relation))
        return nullptr;
    return world->Teams().GetTeam(teamIndex)->ITeam()->GetPlayer(position);
}

Entity* WorldClientActivePlayer::Team() const
{
    const World* world = worldClient.GetWorld();
    if (TeamIndex() == -1 || world == nullptr)
        return nullptr;
    return world->Teams().GetTeam(TeamIndex());
}

bool WorldClientActivePlayer::IsEnemyPlayer(int32_t playerIndex) const
{
    const World* world = worldClient.GetWorld();
    // A player that cannot be determined counts as an enemy here and in the two checks below.
    if (playerIndex == -1 || world == nullptr)
        return true;
    if (!ASSERT_AS(playerIndex >= 0 && playerIndex < WorldPlayers::kMaxPlayerCount, "players.IsIndexValid(i)"))
        return true;
    const Entity* player = world->Players().GetPlayer(playerIndex);
    if (!ASSERT_AS(player != nullptr, "player != NULL"))
        return true;
    // For a spectator, players on a team are enemies and one without a team is not.
    if (activePlayer == nullptr)
        return player->IPlayer()->teamIndex != -1;
    return player->IPlayer()->teamIndex != TeamIndex();
}
