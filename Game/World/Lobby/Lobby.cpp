/*
 * Runs a game's lobby through its states: players wait in freeSlots or sit in playerSlots during
 * GameSetup, choose heroes in AvatarSelection, and report loading while the state is None.
 * Requests from players arrive with a socket uid, which leads to the sender's place in one of
 * those two lists. Changes raise changeNumber, which GenerateDelta expects to differ between the
 * two copies it compares. GenerateDelta and ApplyDelta carry the differences from one copy to
 * another, so state added to the lobby has to be added to their comparisons too.
 */
#include "Game/World/Lobby/Lobby.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/RandomStream.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/Lobby/LobbyDelta.h"
#include "Game/World/Lobby/LobbyFieldIo.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldServer/WorldServerLobbyHost.h"

#include <algorithm>

namespace
{
long long AccountText(int64_t accountId)
{
    return static_cast<long long>(accountId);
}

// Index 0 for one item, else min(int(r * n), n - 1) with r the stream's next value.
int32_t DrawIndex(RandomStream& randomStream, int32_t count)
{
    if (count <= 1)
        return 0;
    const int32_t index = static_cast<int32_t>(randomStream.NextFloat() * static_cast<float>(count));
    // Without the cap a stream value of 1 would give count, one past the end. With a value of 0.5
    // and a count of 3 the index is int(1.5) = 1.
    return std::min(index, count - 1);
}

using HeroCandidates = DynamicVector<EntityDefId>;

// Null for an invalid id, for an id without a proxy and for a proxy that is no unit.
// ChooseRandomHero relies on IsHeroCandidate having tested this before it dereferences the result.
const IUnitDef* HeroUnitDef(const EntityDefId& heroDefId)
{
    if (!heroDefId.IsValid())
        return nullptr;
    const Entity* proxy = heroDefId.GetProxyUnit();
    return proxy != nullptr && proxy->IUnit() != nullptr ? proxy->IUnit()->Def() : nullptr;
}

bool IsSupport(const IUnitDef& def)
{
    return def.ai.heroAiRoles.Contains(HeroAiRole::Support);
}

// A melee support counts as support alone, so it uses up the support place and not one of the two
// frontline places in ChooseRandomHero.
bool IsFrontline(const IUnitDef& def)
{
    return UnitHeroDef::GetRangeType(def.hero.attackType) == HeroAttackRangeType::Melee && !IsSupport(def);
}

bool IsMid(const IUnitDef& def)
{
    return def.ai.heroAiPositions.Contains(HeroAiPosition::Mid);
}
}

template <typename Io>
void Lobby::Visit(Io& io)
{
    // params and initialLobbyState are archived here, but GenerateDelta does not copy them, so a
    // copy that is kept up to date by deltas needs them beforehand.
    io.Object("params", params);
    EnumNumberField(io, "initialLobbyState", initialLobbyState);
    EnumNumberField(io, "state", state);
    io.Object("freeSlots", freeSlots);
    io.Object("playerSlots", playerSlots);
    io.Object("countdown", countdown);
    Int64Field(io, "ownerAccountId", ownerAccountId);
    io.Int("changeNumber", changeNumber);
}

DEFINE_READ_WRITE_THROUGH_VISIT(Lobby)

void Lobby::SetupForOfflineGame(const LobbyParams& newParams, const PlayerSlots& seats, bool startCountdown)
{
    params = newParams;
    playerSlots = seats;
    initialLobbyState = LobbyState::AvatarSelection;
    state = LobbyState::AvatarSelection;
    // The countdown is handed this lobby, so params, seats and state are set before it starts.
    if (startCountdown)
        countdown.StartAllPick(*this, params.lobbyMode);
    else
        countdown.SetCountdownTypeToNone();
    ++changeNumber;
}

// Puts the lobby straight into None, the one state in which ChangeHumanLoadState takes reports,
// and leaves params, free slots and countdown as they are.
void Lobby::SetupWithoutLobby(const PlayerSlots& seats)
{
    playerSlots = seats;
    ++changeNumber;
    initialLobbyState = LobbyState::None;
    state = LobbyState::None;
}

// Admits a socket in one of two ways. In GameSetup the player goes to the free list and picks a
// seat later through OccupyPlayerSlot; in the other states the account must already have a human
// seat, and the socket is attached to it. changeNumber goes up once the duplicate checks are
// passed, even if the join is then refused.
LobbyJoinResult Lobby::Join(WorldServerLobbyHost& host, const PlayerSlotHumanDetails& details, int32_t socketUid)
{
    if (freeSlots.FindBySocketUid(socketUid) != -1 || playerSlots.FindSlotIndexBySocketUid(socketUid) != -1)
        return LobbyJoinResult::SocketAlreadyJoined;

    // A seat without a socket does not count as joined, which lets a player who dropped out take
    // the seat again.
    const int32_t seatIndex = playerSlots.FindHumanSlotIndex(details.accountId);
    const bool seatIsConnected = seatIndex != -1 && playerSlots.Slot(seatIndex)._serverState._hasSocket;
    if (freeSlots.FindByAccountId(details.accountId) != -1 || seatIsConnected)
    {
        // A second connection of the account replaces the first only in a started game, and only
        // when the first holds a seat. An account that is merely waiting in the free list is
        // refused.
        if (!host.IsGameStarted() || !seatIsConnected)
            return LobbyJoinResult::AccountIdAlreadyJoined;
        PlayerSlot& seat = playerSlots.Slot(seatIndex);
        const int32_t oldSocketUid = seat.GetSocketUid();
        if (!ASSERT_AS(host.HasClient(oldSocketUid), "client != NULL"))
            return LobbyJoinResult::AccountIdAlreadyJoined;
        OUTPUT_PRINT("WARNING : Kicking Client so player with the same AccountId can join game { PlayerIndex:%d , "
                     "SocketUid:%d , AccountId:%lld }",
                     seatIndex, oldSocketUid, AccountText(details.accountId));
        host.KickClient(oldSocketUid, KickReason::AccountIsRejoining);
        // The test further down refuses a seat that still has a socket, so the old one must be
        // gone by then.
        seat.ClearSocket(oldSocketUid);
    }

    ++changeNumber;
    if (state == LobbyState::GameSetup)
    {
        // Each waiting player must be able to get a seat. With 3 unoccupied seats and 3 players
        // already waiting, the next one is refused even though the seats are still empty.
        if (freeSlots.Count() >= playerSlots.CountUnoccupied() || !freeSlots.CanPushBack())
            return LobbyJoinResult::NoAvailableSlots;
        LobbyFreeSlot& slot = freeSlots.PushBack();
        slot.playerDetails = details;
        slot.socketUid = socketUid;
        return LobbyJoinResult::Success;
    }
    const int32_t ownIndex = playerSlots.FindHumanSlotIndex(details.accountId);
    if (ownIndex == -1)
        return LobbyJoinResult::AccountIdNotFound;
    PlayerSlot& seat = playerSlots.Slot(ownIndex);
    if (!seat.IsOccupiedWithHuman())
        return LobbyJoinResult::SlotIsNotOccupiedWithHuman;
    if (seat._serverState._hasSocket)
        return LobbyJoinResult::SlotAlreadyOccupied;
    seat.UpdateHumanDetails(details);
    seat.SetSocket(socketUid);
    return LobbyJoinResult::Success;
}

// The owner is known by account and not by socket, so the socket is first traced to a waiting
// player or a seat. A refusal is printed here, and callers just return.
bool Lobby::IsFromOwner(int32_t socketUid, const char* request) const
{
    // Owner 0 means that the lobby has no owner, and then a request from any socket passes.
    if (ownerAccountId == 0)
        return true;
    const int32_t freeIndex = freeSlots.FindBySocketUid(socketUid);
    if (freeIndex != -1 && freeSlots[freeIndex].playerDetails.accountId == ownerAccountId)
        return true;
    const int32_t seatIndex = playerSlots.FindSlotIndexBySocketUid(socketUid);
    if (seatIndex != -1 && playerSlots.Slot(seatIndex).IsOccupiedWithHuman() &&
        playerSlots.Slot(seatIndex)._coreState._humanDetails.accountId == ownerAccountId)
        return true;
    OUTPUT_PRINT("Ignoring %s request from Socket:%d. Only the lobby owner may ask for it.", request, socketUid);
    return false;
}

// Guards the index that comes with a request, so callers may use the seat without a range test of
// their own once the result is not null.
PlayerSlot* Lobby::FindRequestedSlot(int32_t slotIndex, int32_t socketUid, const char* request)
{
    if (slotIndex >= 0 && slotIndex < playerSlots.Count())
        return &playerSlots.Slot(slotIndex);
    OUTPUT_PRINT("Ignoring %s request from Socket:%d. Requested slot (%d) does not exist.", request, socketUid,
                 slotIndex);
    return nullptr;
}

// Seats an AI player or moves the sender to a seat. A human comes from the free list or from
// another seat, and that place is given up only after the new seat has been filled. Several
// refusals still raise changeNumber, so the lobby counts as changed although no seat did.
void Lobby::OccupyPlayerSlot(int32_t socketUid, int32_t teamIndex, bool isAi, PlayerAiDifficulty aiDifficulty,
                             int32_t slotIndex)
{
    if (state != LobbyState::GameSetup)
    {
        OUTPUT_PRINT("Ignoring OccupyPlayerSlot request from Socket:%d. Not in GameSetup phase.", socketUid);
        return;
    }
    if (isAi && !IsFromOwner(socketUid, "OccupyPlayerSlot"))
        return;
    int32_t targetIndex = -1;
    // A requested seat that is taken or does not exist is no refusal: the search falls back to a
    // free seat of teamIndex.
    if (slotIndex != -1)
    {
        if (slotIndex >= 0 && slotIndex < playerSlots.Count() &&
            playerSlots.Slot(slotIndex)._coreState.status == PlayerSlotStatus::Unoccupied)
            targetIndex = slotIndex;
        else
            OUTPUT_PRINT("OccupyPlayerSlot request from Socket:%d. Requested player slot (%d) but it is not available.",
                         socketUid, slotIndex);
    }
    if (targetIndex == -1)
        targetIndex = playerSlots.FindFreeSlotOnTeam(teamIndex);
    if (targetIndex == -1)
    {
        OUTPUT_PRINT("Ignoring OccupyPlayerSlot request from Socket:%d. Requested team (%d) does not have any "
                     "available slots.",
                     socketUid, teamIndex);
        ++changeNumber;
        return;
    }
    PlayerSlot& target = playerSlots.Slot(targetIndex);
    if (isAi)
    {
        target._coreState.status = PlayerSlotStatus::OccupiedWithAi;
        target._coreState._playerAiDifficulty = aiDifficulty;
        ++changeNumber;
        return;
    }

    const int32_t freeIndex = freeSlots.FindBySocketUid(socketUid);
    const int32_t fromSeatIndex = freeIndex == -1 ? playerSlots.FindSlotIndexBySocketUid(socketUid) : -1;
    if (freeIndex == -1 && fromSeatIndex == -1)
    {
        OUTPUT_PRINT("Ignoring OccupyPlayerSlot request from Socket:%d. Has not joined the lobby yet.", socketUid);
        ++changeNumber;
        return;
    }
    PlayerSlotHumanDetails details;
    if (freeIndex != -1)
        details = freeSlots[freeIndex].playerDetails;
    else
    {
        const PlayerSlot& from = playerSlots.Slot(fromSeatIndex);
        details = from._coreState._humanDetails;
        // Compared with the requested teamIndex: a player who asks for the team they already sit
        // in is left in place.
        if (from.GetTeamIndex() == teamIndex)
        {
            OUTPUT_PRINT("Ignoring OccupyPlayerSlot request from Socket:%d. %s is already on requested team(%d).",
                         socketUid, static_cast<const char*>(details.playerName), teamIndex);
            ++changeNumber;
            return;
        }
    }
    target.SetSocket(socketUid);
    target.OccupyWithHuman(details);
    // Leaves one place holding the socket: the waiting entry goes, or the old seat gives up its
    // socket and its occupant.
    if (freeIndex != -1)
        freeSlots.Erase(freeSlots.Begin() + freeIndex);
    else
    {
        PlayerSlot& from = playerSlots.Slot(fromSeatIndex);
        from.ClearSocket(socketUid);
        from.Unoccupy();
    }
    ++changeNumber;
}

// Sends a seated human back to the free list, or simply clears an AI seat. Players may free their
// own seat; freeing another one has to pass IsFromOwner.
void Lobby::UnoccupyPlayerSlot(int32_t socketUid, int32_t slotIndex)
{
    if (state != LobbyState::GameSetup)
    {
        OUTPUT_PRINT("Ignoring UnoccupyPlayerSlot request from Socket:%d. Not in GameSetup phase.", socketUid);
        return;
    }
    PlayerSlot* slot = FindRequestedSlot(slotIndex, socketUid, "UnoccupyPlayerSlot");
    if (slot == nullptr)
        return;
    if (slot->_coreState.status == PlayerSlotStatus::Unoccupied)
    {
        OUTPUT_PRINT("Ignoring UnoccupyPlayerSlot request from Socket:%d. Requested slot (%d) is already unoccupied.",
                     socketUid, slotIndex);
        return;
    }
    const bool isOwnSeat = slot->_serverState._hasSocket && slot->_serverState._socketUid == socketUid;
    if (!isOwnSeat && !IsFromOwner(socketUid, "UnoccupyPlayerSlot"))
        return;
    if (slot->IsOccupiedWithAi())
    {
        slot->Unoccupy();
        ++changeNumber;
        return;
    }
    // A human seat without a socket has nobody to put back into the free list, so it stays as it
    // is.
    if (!slot->_serverState._hasSocket)
    {
        OUTPUT_PRINT("Ignoring UnoccupyPlayerSlot %d request from Socket:%d. There is No player in slot.", slotIndex,
                     socketUid);
        ++changeNumber;
        return;
    }
    const int32_t seatSocketUid = slot->GetSocketUid();
    if (ASSERT(freeSlots.CanPushBack()))
    {
        LobbyFreeSlot& freeSlot = freeSlots.PushBack();
        freeSlot.playerDetails = slot->_coreState._humanDetails;
        freeSlot.socketUid = seatSocketUid;
    }
    slot->ClearSocket(seatSocketUid);
    slot->Unoccupy();
    ++changeNumber;
}

void Lobby::ChangeAiHero(int32_t slotIndex, int32_t socketUid, const EntityDefId& heroDefId)
{
    if (state != LobbyState::GameSetup)
    {
        OUTPUT_PRINT("Ignoring ChangeAiHero request from Socket:%d. Not in GameSetup phase.", socketUid);
        return;
    }
    PlayerSlot* slot = FindRequestedSlot(slotIndex, socketUid, "ChangeAiHero");
    if (slot == nullptr || !IsFromOwner(socketUid, "ChangeAiHero"))
        return;
    if (slot->IsOccupiedWithHuman())
    {
        OUTPUT_PRINT("Ignoring ChangeAiHero request from Socket:%d. Requested slot (%d) is occupied by a human.",
                     socketUid, slotIndex);
        ++changeNumber;
        return;
    }
    if (!slot->IsOccupiedWithAi())
    {
        OUTPUT_PRINT("Ignoring ChangeAiHero request from Socket:%d. Requested slot (%d) is currently unoccupied.",
                     socketUid, slotIndex);
        ++changeNumber;
        return;
    }
    // An invalid id skips the team test: several AI seats may be without a hero at once, and
    // AutoPickAiHeroes fills such seats.
    if (heroDefId.IsValid() && playerSlots.FindSlotIndexWithHeroOnTeam(slot->GetTeamIndex(), heroDefId) != -1)
    {
        OUTPUT_PRINT("Ignoring ChangeAiHero request from Socket:%d. Requested hero (%s) is not available to team.",
                     socketUid, heroDefId.GetName());
        ++changeNumber;
        return;
    }
    slot->SetAiHero(heroDefId);
    ++changeNumber;
}

// Shared gate of the requests that alter the sender's own seat during AvatarSelection. It takes
// two names because ChangeHero prints "ChangeHero" for a wrong phase but "ChangeAvatar" for a
// missing seat. A seat that is not human trips the assertion and is returned all the same.
PlayerSlot* Lobby::FindSenderSlot(int32_t socketUid, const char* request, const char* phaseRequest)
{
    if (state != LobbyState::AvatarSelection)
    {
        OUTPUT_PRINT("Ignoring %s request from Socket:%d. Not in AvatarSelection phase.", phaseRequest, socketUid);
        return nullptr;
    }
    const int32_t slotIndex = playerSlots.FindSlotIndexBySocketUid(socketUid);
    if (slotIndex == -1)
    {
        OUTPUT_PRINT("Ignoring %s request from Socket:%d. No player slot found.", request, socketUid);
        return nullptr;
    }
    PlayerSlot& slot = playerSlots.Slot(slotIndex);
    ASSERT_AS(slot.IsOccupiedWithHuman(), "playerSlot.IsOccupiedWithHuman()");
    return &slot;
}

void Lobby::ChangeHero(int32_t socketUid, const EntityDefId& heroDefId)
{
    if (state != LobbyState::AvatarSelection)
    {
        OUTPUT_PRINT("Ignoring ChangeHero request from Socket:%d. Not in AvatarSelection phase.", socketUid);
        return;
    }
    // Once the countdown has reached StartGame, hero choices are frozen although the state is
    // still AvatarSelection.
    if (countdown.countdownType == LobbyCountdownType::StartGame)
    {
        OUTPUT_PRINT("Ignoring ChangeHero request from Socket:%d. Countdown is starting game.", socketUid);
        return;
    }
    PlayerSlot* slot = FindSenderSlot(socketUid, "ChangeAvatar", "ChangeHero");
    if (slot == nullptr)
        return;
    if (slot->_heroState._isLocked)
    {
        OUTPUT_PRINT("Ignoring ChangeHero request from Socket:%d. Hero is locked.", socketUid);
        return;
    }
    if (!IsHeroAvailable(playerSlots.FindSlotIndexBySocketUid(socketUid), heroDefId))
    {
        OUTPUT_PRINT("Ignoring ChangeHero request from Socket:%d. Hero is not available.", socketUid);
        return;
    }
    OUTPUT_PRINT("Changing Hero { SocketUid:%d , Hero:%s }", socketUid, heroDefId.GetName());
    slot->SetHero(heroDefId);
    ++changeNumber;
}

// Unlike ChangeHero, this looks at neither the lock nor the countdown, so the skin can still
// change after the hero is locked. The same goes for the familiar item and the kit.
void Lobby::ChangeHeroSkin(int32_t socketUid, const EntityDefId& skinDefId)
{
    PlayerSlot* slot = FindSenderSlot(socketUid, "ChangeHeroSkin", "ChangeHeroSkin");
    if (slot == nullptr)
        return;
    if (IsStringEmpty(slot->_heroState._heroDefId.GetName()))
    {
        OUTPUT_PRINT("Ignoring ChangeHeroSkin request from Socket:%d. No hero found.", socketUid);
        return;
    }
    OUTPUT_PRINT("Changing HeroSkin { SocketUid:%d , HeroSkin:%s }", socketUid, skinDefId.GetName());
    slot->SetHeroSkin(skinDefId);
    ++changeNumber;
}

void Lobby::ChangeFamiliarItem(int32_t socketUid, const EntityDefId& familiarItemDefId)
{
    PlayerSlot* slot = FindSenderSlot(socketUid, "ChangeFamiliarItem", "ChangeFamiliarItem");
    if (slot == nullptr)
        return;
    if (IsStringEmpty(slot->_heroState._heroDefId.GetName()))
    {
        OUTPUT_PRINT("Ignoring ChangeFamiliarItem request from Socket:%d. No hero found.", socketUid);
        return;
    }
    OUTPUT_PRINT("Changing FamiliarItem { SocketUid:%d , FamiliarItem:%s }", socketUid, familiarItemDefId.GetName());
    slot->SetFamiliarItem(familiarItemDefId);
    ++changeNumber;
}

void Lobby::ChangeHeroKit(int32_t socketUid, const PlayerSlotHeroKit& kit)
{
    PlayerSlot* slot = FindSenderSlot(socketUid, "ChangeHeroKit", "ChangeHeroKit");
    if (slot == nullptr)
        return;
    if (!slot->_heroState._heroDefId.IsValid())
    {
        OUTPUT_PRINT("Ignoring ChangeHeroKit request from Socket:%d. No hero found.", socketUid);
        return;
    }
    OUTPUT_PRINT("Changing HeroKit { SocketUid:%d }", socketUid);
    slot->SetHeroKit(kit);
    ++changeNumber;
}

// Sets the lock and does not release it on a second request. changeNumber rises as soon as the
// state fits, even when the request is then ignored for want of a seat or a hero.
void Lobby::ToggleIsHeroLocked(int32_t socketUid)
{
    if (state != LobbyState::AvatarSelection)
    {
        OUTPUT_PRINT("Ignoring ToggleIsHeroLocked request from Socket:%d. Not in AvatarSelection phase.", socketUid);
        return;
    }
    ++changeNumber;
    const int32_t slotIndex = playerSlots.FindSlotIndexBySocketUid(socketUid);
    if (slotIndex == -1)
    {
        OUTPUT_PRINT("Ignoring ToggleIsHeroLocked request from Socket:%d. No player slot found.", socketUid);
        return;
    }
    PlayerSlot& slot = playerSlots.Slot(slotIndex);
    // A lock without a hero would shut out ChangeHero and leave the seat without one until the
    // automatic pick.
    if (!slot._heroState._heroDefId.IsValid())
    {
        OUTPUT_PRINT("Ignoring ToggleIsHeroLocked request from Socket:%d. No hero selected yet.", socketUid);
        return;
    }
    slot._heroState._isLocked = true;
}

void Lobby::ChangeHumanLoadState(int32_t socketUid, const PlayerSlotHumanLoadState& loadState)
{
    // Loading belongs after the lobby phases, so a report is taken only in None.
    if (state != LobbyState::None)
    {
        OUTPUT_PRINT("Ignoring ChangeHumanLoadState request from Socket:%d. Still in valid lobby phase.", socketUid);
        return;
    }
    const int32_t slotIndex = playerSlots.FindSlotIndexBySocketUid(socketUid);
    if (slotIndex == -1)
    {
        OUTPUT_PRINT("Ignoring ChangeHumanLoadState request from Socket:%d. No player slot found.", socketUid);
        return;
    }
    PlayerSlot& slot = playerSlots.Slot(slotIndex);
    ASSERT(slot.IsOccupiedWithHuman());
    slot._humanLoadState.worldTick = loadState.worldTick;
    slot._humanLoadState.worldLoadProgress = loadState.worldLoadProgress;
    ++changeNumber;
}

// Moves the lobby from GameSetup to AvatarSelection. Players without a seat cannot follow: their
// sockets are added to kickedSockets for the caller to deal with, and the free list is emptied.
void Lobby::FinishGameSetup(int32_t socketUid, SocketUids& kickedSockets)
{
    if (state != LobbyState::GameSetup)
    {
        OUTPUT_PRINT("*** FinishGameSetup ignored because LobbyState = %s", ToString(state));
        return;
    }
    if (!IsFromOwner(socketUid, "FinishGameSetup"))
        return;
    for (const LobbyFreeSlot& slot : freeSlots)
    {
        if (ASSERT(kickedSockets.CanPushBack()))
            kickedSockets.PushBack(slot.socketUid);
    }
    freeSlots.Clear();
    playerSlots.KeepTeamsContiguous();
    state = LobbyState::AvatarSelection;
    countdown.StartAllPick(*this, params.lobbyMode);
    ++changeNumber;
}

// Accepted in any state. The reason is kept on the seat and survives the disconnect, as
// OnSocketDisconnected puts it back after clearing the socket.
void Lobby::SetQuitGameReason(int32_t socketUid, QuitGameReason reason)
{
    const int32_t slotIndex = playerSlots.FindSlotIndexBySocketUid(socketUid);
    if (slotIndex == -1)
    {
        OUTPUT_PRINT("WARNING *** Ignoring SetQuitGameReason from socketUid:%d. Has no PlayerIndex. Most likely in a "
                     "custom game setup lobby when a match was found.",
                     socketUid);
        return;
    }
    PlayerSlot& slot = playerSlots.Slot(slotIndex);
    ASSERT(slot.IsOccupiedWithHuman());
    slot._humanPlayState.quitGameReason = reason;
    ++changeNumber;
}

// Passes the lobby on when the leaver owned it. The first connected human in seat order is
// preferred, then the first waiting player. With nobody left, the old owner id stays.
void Lobby::ReassignOwner(int64_t leavingAccountId)
{
    if (ownerAccountId != leavingAccountId)
        return;
    OUTPUT_PRINT("Reassigning Lobby Owner. OldOwner = %lld", AccountText(ownerAccountId));
    int64_t newOwner = 0;
    for (int32_t i = 0; i < playerSlots.Count(); ++i)
    {
        const PlayerSlot& slot = playerSlots.Slot(i);
        // The leaver still holds a place, because OnSocketDisconnected calls this before removing
        // it, so the account has to be skipped by id. A seat without a socket is passed over too,
        // as nobody there could act as owner.
        if (slot.IsOccupiedWithHuman() && slot._serverState._hasSocket &&
            slot._coreState._humanDetails.accountId != leavingAccountId)
        {
            newOwner = slot._coreState._humanDetails.accountId;
            break;
        }
    }
    if (newOwner == 0)
    {
        for (const LobbyFreeSlot& slot : freeSlots)
        {
            if (slot.playerDetails.accountId != leavingAccountId)
            {
                newOwner = slot.playerDetails.accountId;
                break;
            }
        }
    }
    if (newOwner != 0)
    {
        ownerAccountId = newOwner;
        OUTPUT_PRINT("New Lobby Owner found. NewOwner = %lld", AccountText(newOwner));
    }
    else
        OUTPUT_PRINT("New Lobby Owner not found. No players available.");
    ++changeNumber;
}

// Removes the socket from whichever list holds it and hands back who it was. playerIndex is -1 for
// a waiting player. For an unknown socket it returns false and leaves accountId and playerName as
// the caller set them.
bool Lobby::OnSocketDisconnected(int32_t socketUid, int64_t& accountId, PlayerName& playerName, int32_t& playerIndex)
{
    playerIndex = -1;
    const int32_t freeIndex = freeSlots.FindBySocketUid(socketUid);
    if (freeIndex != -1)
    {
        // A copy, because erasing the entry below would leave a reference pointing at something
        // else.
        const PlayerSlotHumanDetails details = freeSlots[freeIndex].playerDetails;
        accountId = details.accountId;
        playerName = static_cast<const char*>(details.playerName);
        ReassignOwner(details.accountId);
        freeSlots.Erase(freeSlots.Begin() + freeIndex);
        ++changeNumber;
        return true;
    }
    const int32_t slotIndex = playerSlots.FindSlotIndexBySocketUid(socketUid);
    if (slotIndex == -1)
        return false;
    PlayerSlot& slot = playerSlots.Slot(slotIndex);
    const PlayerSlotHumanDetails details = slot._coreState._humanDetails;
    accountId = details.accountId;
    playerName = static_cast<const char*>(details.playerName);
    playerIndex = slotIndex;
    ReassignOwner(details.accountId);
    // Clearing the socket forgets the play state; the quit reason given before and the
    // disconnects so far decide the idle and reward rules, so they stay.
    const PlayerSlotHumanPlayState playState = slot._humanPlayState;
    slot.ClearSocket(socketUid);
    slot._humanPlayState.quitGameReason = playState.quitGameReason;
    // Stops at INT32_MAX, since adding 1 there would overflow a signed integer.
    slot._humanPlayState.disconnectCount =
        playState.disconnectCount < INT32_MAX ? playState.disconnectCount + 1 : playState.disconnectCount;
    // Outside GameSetup the seat stays occupied without a socket, which is what lets Join give it
    // back to the same account.
    if (state == LobbyState::GameSetup)
        slot.Unoccupy();
    ++changeNumber;
    return true;
}

// Reopens the setup, from AvatarSelection and from no other state. Seats kept for disconnected
// humans are given up here, and assigning a new LobbyCountdown drops the running one.
void Lobby::ReturnToGameSetup()
{
    if (state != LobbyState::AvatarSelection)
        return;
    OUTPUT_PRINT("Changing LobbyState back to GameSetup!");
    state = LobbyState::GameSetup;
    playerSlots.ResetHumanHeroes();
    playerSlots.UnoccupyDisconnectedHumans();
    countdown = LobbyCountdown();
    ++changeNumber;
}

void Lobby::SetIsAfk(int32_t playerIndex, bool isAfk)
{
    if (!ASSERT(playerIndex != -1) || !ASSERT(playerIndex >= 0 && playerIndex < playerSlots.Count()))
        return;
    PlayerSlot& slot = playerSlots.Slot(playerIndex);
    if (!ASSERT(slot.IsOccupiedWithHuman()))
        return;
    slot._humanPlayState.isAfk = isAfk;
    ++changeNumber;
}

// Looks only at the team of the seat, so both teams may have the same hero. A seat index out of
// range makes no hero available.
bool Lobby::IsHeroAvailable(int32_t slotIndex, const EntityDefId& heroDefId) const
{
    if (slotIndex < 0 || slotIndex >= playerSlots.Count())
        return false;
    return playerSlots.FindSlotIndexWithHeroOnTeam(playerSlots.Slot(slotIndex).GetTeamIndex(), heroDefId) == -1;
}

// Takes in AI and unoccupied seats as well. A seat still without a hero is unlocked again when an
// automatic pick fills it.
void Lobby::LockAllHeroes()
{
    for (int32_t i = 0; i < playerSlots.Count(); ++i)
        playerSlots.Slot(i)._heroState._isLocked = true;
    ++changeNumber;
}

// Each pick is written to its seat before the next seat is drawn, so the availability test sees it
// and two seats of a team do not get the same hero. Seats that already have a valid hero keep it
// and take no draw.
void Lobby::AutoPickHumanHeroes(RandomStream& randomStream)
{
    for (int32_t i = 0; i < playerSlots.Count(); ++i)
    {
        PlayerSlot& slot = playerSlots.Slot(i);
        if (!slot.IsOccupiedWithHuman() || slot._heroState._heroDefId.IsValid())
            continue;
        OUTPUT_PRINT("Auto Picking Human Avatar for Player:%d ...", i);
        const EntityDefId pick = ChooseRandomHero(randomStream, kRandomHeroForHuman, i);
        if (!pick.IsValid())
            REPORT_ERROR("AutoPick Human hero failed for Player:%d", i);
        // A locked seat without a hero (locked by a client's copy) still takes the pick.
        slot._heroState._isLocked = false;
        slot.SetHero(pick);
        ++changeNumber;
    }
}

// Later seats are chosen against the picks made for earlier ones, as ChooseRandomHero counts the
// team's mid, frontline and support heroes from the seats. If the human picks are made first, the
// AI picks fill in around them.
void Lobby::AutoPickAiHeroes(RandomStream& randomStream)
{
    for (int32_t i = 0; i < playerSlots.Count(); ++i)
    {
        PlayerSlot& slot = playerSlots.Slot(i);
        if (!slot.IsOccupiedWithAi() || slot._heroState._heroDefId.IsValid())
            continue;
        OUTPUT_PRINT("Auto Picking AI Avatar for Player:%d ...", i);
        const EntityDefId pick = ChooseRandomHero(randomStream, kRandomHeroForAi, i);
        if (!pick.IsValid())
            REPORT_ERROR("AutoPick AI avatar failed for Player:%d", i);
        slot._heroState._isLocked = false;
        slot.SetAiHero(pick);
        ++changeNumber;
    }
}

bool Lobby::IsHeroCandidate(const EntityDefId& heroDefId, int32_t slotIndex) const
{
    return HeroUnitDef(heroDefId) != nullptr && IsHeroAvailable(slotIndex, heroDefId);
}

// Gathers the heroes that are not marked isPreRelease, have a unit definition and are free for the
// seat's team. For a human, one of them is drawn at random. For an AI the team's needs come first:
// a mid hero if it has none, otherwise a draw that does not make a third frontline hero or a
// second support.
EntityDefId Lobby::ChooseRandomHero(RandomStream& randomStream, int32_t mode, int32_t slotIndex) const
{
    if (mode != kRandomHeroForAi && mode != kRandomHeroForHuman)
    {
        ASSERT(false);
        return EntityDefId();
    }
    HeroCandidates candidates;
    if (g_worldConst != nullptr)
    {
        for (const HeroEntry& entry : g_worldConst->hero.hero)
        {
            if (!entry.isPreRelease && IsHeroCandidate(entry.id, slotIndex))
                candidates.PushBack(entry.id);
        }
    }
    if (mode == kRandomHeroForHuman)
    {
        if (candidates.Count() == 0)
            return EntityDefId();
        return candidates[DrawIndex(randomStream, candidates.Count())];
    }

    const int32_t teamIndex = playerSlots.Slot(slotIndex).GetTeamIndex();
    bool teamHasMid = false;
    int32_t teamFrontlineCount = 0;
    bool teamHasSupport = false;
    for (int32_t i = 0; i < playerSlots.Count(); ++i)
    {
        const PlayerSlot& slot = playerSlots.Slot(i);
        const IUnitDef* def = slot.IsOccupiedWithHumanOrAi() && slot.GetTeamIndex() == teamIndex
                                  ? HeroUnitDef(slot._heroState._heroDefId)
                                  : nullptr;
        if (def == nullptr)
            continue;
        teamHasMid = teamHasMid || IsMid(*def);
        teamFrontlineCount += IsFrontline(*def) ? 1 : 0;
        teamHasSupport = teamHasSupport || IsSupport(*def);
    }
    // Taken without the frontline and support limits below, so the first mid hero may exceed them.
    // When no mid hero is among the candidates, the general draw goes on.
    if (!teamHasMid)
    {
        HeroCandidates mids;
        for (const EntityDefId& id : candidates)
        {
            if (IsMid(*HeroUnitDef(id)))
                mids.PushBack(id);
        }
        if (mids.Count() > 0)
            return mids[DrawIndex(randomStream, mids.Count())];
    }
    // Drawing without putting back ends the loop after at most one turn per candidate. With two
    // frontline heroes already on the team, a drawn melee hero that is no support is dropped and
    // the next one is drawn from the rest.
    while (candidates.Count() > 0)
    {
        const int32_t index = DrawIndex(randomStream, candidates.Count());
        const EntityDefId drawn = candidates[index];
        candidates.Erase(candidates.Begin() + index);
        const IUnitDef& def = *HeroUnitDef(drawn);
        if ((IsFrontline(def) && teamFrontlineCount >= 2) || (IsSupport(def) && teamHasSupport))
            continue;
        return drawn;
    }
    // Reached when there were no candidates or the limits ruled out every one; the caller then
    // gets an empty id.
    ASSERT_AS(false, "randomHeroDefId.IsValid()");
    return EntityDefId();
}

// Narrows the draw to heroes that match the text, without regard to team roles. No match gives an
// empty id, not a draw from all heroes.
EntityDefId Lobby::ChooseRandomHeroMatching(RandomStream& randomStream, int32_t slotIndex, const char* searchText) const
{
    if (IsStringEmpty(searchText))
        return ChooseRandomHero(randomStream, kRandomHeroForHuman, slotIndex);
    HeroCandidates candidates;
    if (g_worldConst != nullptr)
    {
        for (const HeroEntry& entry : g_worldConst->hero.hero)
        {
            // IsHeroCandidate comes before the text match because it proves that the proxy unit
            // exists.
            if (!entry.isPreRelease && IsHeroCandidate(entry.id, slotIndex) &&
                IUnit::MatchesSearchText(entry.id.GetProxyUnit(), searchText))
                candidates.PushBack(entry.id);
        }
    }
    if (candidates.Count() == 0)
        return EntityDefId();
    return candidates[DrawIndex(randomStream, candidates.Count())];
}

bool Lobby::FindPlayerNameBySocketUid(int32_t socketUid, PlayerName& name) const
{
    const int32_t freeIndex = freeSlots.FindBySocketUid(socketUid);
    if (freeIndex != -1)
    {
        name = static_cast<const char*>(freeSlots[freeIndex].playerDetails.playerName);
        return true;
    }
    const int32_t slotIndex = playerSlots.FindSlotIndexBySocketUid(socketUid);
    if (slotIndex == -1 || !playerSlots.Slot(slotIndex).IsOccupiedWithHuman())
        return false;
    name = playerSlots.Slot(slotIndex).PlayerName();
    return true;
}

// Finds a seated human even after the socket is gone, which the lookup by socket cannot do.
bool Lobby::FindPlayerNameByAccountId(int64_t accountId, PlayerName& name) const
{
    const int32_t freeIndex = freeSlots.FindByAccountId(accountId);
    if (freeIndex != -1)
    {
        name = static_cast<const char*>(freeSlots[freeIndex].playerDetails.playerName);
        return true;
    }
    const int32_t slotIndex = playerSlots.FindHumanSlotIndex(accountId);
    if (slotIndex == -1)
        return false;
    name = playerSlots.Slot(slotIndex).PlayerName();
    return true;
}

// 0 stands for a seat held by a human or an AI, and -1 both for an empty seat and for an index out
// of range.
int32_t Lobby::SlotOccupancyCode(int32_t slotIndex) const
{
    if (slotIndex >= 0 && slotIndex < playerSlots.Count() && playerSlots.Slot(slotIndex).IsOccupiedWithHumanOrAi())
        return 0;
    return -1;
}

// On the server the countdown is handed the host and this lobby; on a client it gets only the
// elapsed seconds, and a new lobby state comes through ApplyDelta.
void Lobby::UpdateOnServer(WorldServerLobbyHost& host, float seconds)
{
    ProfilerScope scope("Lobby::UpdateOnServer");
    countdown.UpdateOnServer(host, *this, seconds);
}

void Lobby::UpdateOnClient(float seconds)
{
    ProfilerScope scope("Lobby::UpdateOnClient");
    countdown.Update(seconds);
}

namespace
{
// This and the comparisons below decide what GenerateDelta records. A field left out of them can
// change without that change producing an entry of its own.
bool IsSameFreeSlot(const LobbyFreeSlot& a, const LobbyFreeSlot& b)
{
    return a.playerDetails.accountId == b.playerDetails.accountId &&
           AreStringsEqual(a.playerDetails.playerName, b.playerDetails.playerName) &&
           a.playerDetails.playerLevel == b.playerDetails.playerLevel &&
           a.playerDetails.unitAiEnabled == b.playerDetails.unitAiEnabled && a.socketUid == b.socketUid;
}

bool IsSameCoreState(const PlayerSlotCoreState& a, const PlayerSlotCoreState& b)
{
    const PlayerSlotHumanDetails& x = a._humanDetails;
    const PlayerSlotHumanDetails& y = b._humanDetails;
    const PlayerSlotHumanServerDetails& p = a.humanServerDetails;
    const PlayerSlotHumanServerDetails& q = b.humanServerDetails;
    return a.status == b.status && a._playerAiDifficulty == b._playerAiDifficulty && a.teamIndex == b.teamIndex &&
           x.accountId == y.accountId && AreStringsEqual(x.playerName, y.playerName) &&
           x.playerLevel == y.playerLevel && x.unitAiEnabled == y.unitAiEnabled && p.warningLevel == q.warningLevel &&
           p.canBeRewardedChest == q.canBeRewardedChest && p.rewardPoints == q.rewardPoints;
}

bool IsSameLoadState(const PlayerSlotHumanLoadState& a, const PlayerSlotHumanLoadState& b)
{
    return a.worldTick == b.worldTick && a.worldLoadProgress == b.worldLoadProgress;
}

bool IsSamePlayState(const PlayerSlotHumanPlayState& a, const PlayerSlotHumanPlayState& b)
{
    return a.quitGameReason == b.quitGameReason && a.disconnectCount == b.disconnectCount && a.isAfk == b.isAfk;
}

// Walks the kit point by point and gear by gear, so one changed attribute point is enough to send
// the whole hero state.
bool IsSameHeroState(const PlayerSlotHeroState& a, const PlayerSlotHeroState& b)
{
    if (a._isLocked != b._isLocked || a._heroDefId != b._heroDefId || a._heroSkinDefId != b._heroSkinDefId ||
        a._familiarItemDefId != b._familiarItemDefId)
        return false;
    for (int32_t i = 0; i < PlayerSlotHeroKit::kAttributePointCount; ++i)
    {
        if (a._heroKit._attributePoints[i] != b._heroKit._attributePoints[i])
            return false;
    }
    for (int32_t i = 0; i < PlayerSlotHeroKit::kGearCount; ++i)
    {
        if (a._heroKit._gearDefIds[i] != b._heroKit._gearDefIds[i])
            return false;
    }
    return true;
}

bool IsSameServerState(const PlayerSlotServerState& a, const PlayerSlotServerState& b)
{
    return a._hasSocket == b._hasSocket && a._socketUid == b._socketUid;
}

// Adds the whole current record with its seat index, not just the fields that changed. A full list
// trips the assertion, and the change is left out.
template <typename Record, typename IsSame>
void AddChangeIfDifferent(LobbyDeltaList<LobbySlotChange<Record>>& changes, int32_t playerIndex, const Record& previous,
                          const Record& current, IsSame&& isSame)
{
    if (isSame(previous, current) || !ASSERT(changes.CanPushBack()))
        return;
    LobbySlotChange<Record>& change = changes.PushBack();
    change.playerIndex = playerIndex;
    change.data = current;
}

template <typename Record>
bool AreIndicesInside(const LobbyDeltaList<LobbySlotChange<Record>>& changes, int32_t count)
{
    return std::all_of(changes.begin(), changes.end(), [count](const LobbySlotChange<Record>& change) {
        return change.playerIndex >= 0 && change.playerIndex < count;
    });
}

// Whether the load and play states go to seats that are human once the delta's core states are
// taken.
bool AreHumanStatesForHumans(const Lobby& lobby, const LobbyDelta& delta)
{
    // Indexed below by the delta's playerIndex values without a test, so DeltaFitsLobby checks
    // their ranges before calling this.
    PlayerSlotStatus statuses[PlayerSlots::kMaxSlotCount] = {};
    for (int32_t i = 0; i < lobby.playerSlots.Count(); ++i)
        statuses[i] = lobby.playerSlots.Slot(i)._coreState.status;
    // Laid over the present statuses, so a delta that seats a human and sends that human's load
    // state together is judged by the new status.
    for (const LobbySlotChange<PlayerSlotCoreState>& change : delta.changedCoreStates)
        statuses[change.playerIndex] = change.data.status;
    const auto isHuman = [&statuses](int32_t index) { return statuses[index] == PlayerSlotStatus::OccupiedWithHuman; };
    // A seat freed by the delta brings its load and play states back to their first values; only
    // those may come for a seat that is not human.
    const PlayerSlotHumanLoadState freshLoad;
    for (const LobbySlotChange<PlayerSlotHumanLoadState>& change : delta.changedHumanLoadStates)
    {
        // Say the delta frees seat 2. A load state equal to a new PlayerSlotHumanLoadState passes,
        // while one with other progress has the whole delta refused.
        if (!isHuman(change.playerIndex) && !IsSameLoadState(change.data, freshLoad))
            return false;
    }
    const PlayerSlotHumanPlayState freshPlay;
    for (const LobbySlotChange<PlayerSlotHumanPlayState>& change : delta.changedHumanPlayStates)
    {
        if (!isHuman(change.playerIndex) && !IsSamePlayState(change.data, freshPlay))
            return false;
    }
    return true;
}

// Decides on the whole delta before ApplyDelta writes to the lobby, as those writes index the
// lists without checks of their own.
bool DeltaFitsLobby(const Lobby& lobby, const LobbyDelta& delta)
{
    const int32_t freeCount = lobby.freeSlots.Count();
    if (delta.changedFreeSlotsIndices.Count() != delta.changedFreeSlots.Count())
        return false;
    for (const int32_t index : delta.changedFreeSlotsIndices)
    {
        if (index < 0 || index >= freeCount)
            return false;
    }
    // The additions are in the list before the removals, so the sum itself must fit: 7 waiting and
    // 2 added need room for 9, whatever is removed.
    if (freeCount + delta.addedFreeSlots.Count() > lobby.freeSlots.MaxCount())
        return false;
    // A negative count, as GenerateDelta gives for a list that grew, passes and later removes
    // nothing.
    if (delta.removedFreeSlotCount > freeCount + delta.addedFreeSlots.Count())
        return false;
    const int32_t seatCount = lobby.playerSlots.Count();
    if (!AreIndicesInside(delta.changedCoreStates, seatCount) ||
        !AreIndicesInside(delta.changedHumanLoadStates, seatCount) ||
        !AreIndicesInside(delta.changedHumanPlayStates, seatCount) ||
        !AreIndicesInside(delta.changedHeroStates, seatCount) ||
        !AreIndicesInside(delta.changedServerStates, seatCount))
        return false;
    return AreHumanStatesForHumans(lobby, delta);
}
}

// Compares two copies of a lobby and records what must be written over previous to reach current.
// Both must share params, initial state and number of seats, for none of these is carried by the
// delta.
LobbyDelta Lobby::GenerateDelta(const Lobby& previous, const Lobby& current)
{
    ASSERT_AS(current.changeNumber != previous.changeNumber, "changeNumber != otherLobby.changeNumber");
    ASSERT_AS(current.params == previous.params, "params == otherLobby.params");
    ASSERT_AS(current.initialLobbyState == previous.initialLobbyState,
              "initialLobbyState == otherLobby.initialLobbyState");
    LobbyDelta delta;
    delta.changeNumber = previous.changeNumber;
    // State, countdown and owner travel together: a change in one sends all three. The countdown
    // is compared with HasSameStage rather than as a whole.
    if (current.state != previous.state || !current.countdown.HasSameStage(previous.countdown) ||
        current.ownerAccountId != previous.ownerAccountId)
    {
        delta.hasNonSlotData = true;
        delta.state = current.state;
        delta.countdown = current.countdown;
        delta.ownerAccountId = current.ownerAccountId;
    }

    const int32_t previousFreeCount = previous.freeSlots.Count();
    const int32_t currentFreeCount = current.freeSlots.Count();
    // Compared by position and not by player. When the first of [A, B, C] leaves, the result is
    // [B, C]: entries 0 and 1 are sent as changed and one is removed from the end.
    for (int32_t i = 0; i < previousFreeCount && i < currentFreeCount; ++i)
    {
        if (IsSameFreeSlot(previous.freeSlots[i], current.freeSlots[i]))
            continue;
        delta.changedFreeSlotsIndices.PushBack(i);
        delta.changedFreeSlots.PushBack(current.freeSlots[i]);
    }
    for (int32_t i = previousFreeCount; i < currentFreeCount; ++i)
        delta.addedFreeSlots.PushBack(current.freeSlots[i]);
    // Negative when the list grew: going from 1 to 3 waiting players gives two additions and -2
    // here, which ApplyDelta's loop treats as nothing to remove.
    delta.removedFreeSlotCount = previousFreeCount - currentFreeCount;

    const int32_t seatCount = std::min(previous.playerSlots.Count(), current.playerSlots.Count());
    for (int32_t i = 0; i < seatCount; ++i)
    {
        const PlayerSlot& before = previous.playerSlots.Slot(i);
        const PlayerSlot& after = current.playerSlots.Slot(i);
        AddChangeIfDifferent(delta.changedCoreStates, i, before._coreState, after._coreState, IsSameCoreState);
        AddChangeIfDifferent(delta.changedHumanLoadStates, i, before._humanLoadState, after._humanLoadState,
                             IsSameLoadState);
        AddChangeIfDifferent(delta.changedHumanPlayStates, i, before._humanPlayState, after._humanPlayState,
                             IsSamePlayState);
        AddChangeIfDifferent(delta.changedHeroStates, i, before._heroState, after._heroState, IsSameHeroState);
        AddChangeIfDifferent(delta.changedServerStates, i, before._serverState, after._serverState, IsSameServerState);
    }
    ASSERT_AS(current.playerSlots.Count() == previous.playerSlots.Count(),
              "playerSlots->Count() == otherLobby.playerSlots->Count()");
    return delta;
}

// All or nothing: a delta that does not fit is refused before the first write, so the lobby stays
// as it was. changedPlayers is cleared in either case and afterwards lists the seats whose quit
// reason changed, each once.
bool Lobby::ApplyDelta(Lobby& lobby, const LobbyDelta& delta, PlayerIndices& changedPlayers)
{
    changedPlayers.Clear();
    if (!DeltaFitsLobby(lobby, delta))
    {
        OUTPUT_PRINT("Ignoring LobbyDelta { ChangeNumber:%d } as it does not fit the lobby.", delta.changeNumber);
        return false;
    }
    if (delta.hasNonSlotData)
    {
        lobby.state = delta.state;
        lobby.countdown = delta.countdown;
        // A client runs the time down from here; a time that is no number of seconds left is none.
        if (!(lobby.countdown.remainingTime >= 0.0f))
            lobby.countdown.remainingTime = 0.0f;
        lobby.ownerAccountId = delta.ownerAccountId;
    }
    // Change, add, remove is the order that DeltaFitsLobby counts on; removing first could take
    // away entries that the changed indices refer to.
    for (int32_t i = 0; i < delta.changedFreeSlots.Count(); ++i)
        lobby.freeSlots[delta.changedFreeSlotsIndices[i]] = delta.changedFreeSlots[i];
    for (const LobbyFreeSlot& slot : delta.addedFreeSlots)
        lobby.freeSlots.PushBack(slot);
    for (int32_t i = 0; i < delta.removedFreeSlotCount; ++i)
        lobby.freeSlots.PopBack();

    for (const LobbySlotChange<PlayerSlotCoreState>& change : delta.changedCoreStates)
        lobby.playerSlots.Slot(change.playerIndex)._coreState = change.data;
    for (const LobbySlotChange<PlayerSlotHumanLoadState>& change : delta.changedHumanLoadStates)
        lobby.playerSlots.Slot(change.playerIndex)._humanLoadState = change.data;
    for (const LobbySlotChange<PlayerSlotHumanPlayState>& change : delta.changedHumanPlayStates)
    {
        PlayerSlot& slot = lobby.playerSlots.Slot(change.playerIndex);
        // Compared before the state is overwritten, or the old reason would be gone. Other play
        // state changes, such as isAfk, are stored without being listed.
        if (slot._humanPlayState.quitGameReason != change.data.quitGameReason &&
            !changedPlayers.Contains(change.playerIndex))
            changedPlayers.PushBack(change.playerIndex);
        slot._humanPlayState = change.data;
    }
    for (const LobbySlotChange<PlayerSlotHeroState>& change : delta.changedHeroStates)
        lobby.playerSlots.Slot(change.playerIndex)._heroState = change.data;
    for (const LobbySlotChange<PlayerSlotServerState>& change : delta.changedServerStates)
        lobby.playerSlots.Slot(change.playerIndex)._serverState = change.data;
    lobby.changeNumber = delta.changeNumber;
    return true;
}
