// The pre-game state of a match: who has joined, who sits in which seat, which hero each seat has
// chosen, who owns the lobby, the phase and its countdown. The host holds the lobby that decides
// and turns client requests into the operations below, which check the phase and the sender;
// every change moves the change number on, and the host sends the difference to the clients
// (LobbyDelta). A client keeps a copy, received whole on joining and then kept up by deltas.
// Every request is logged when refused; a client learns the outcome only from the next delta.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/FixedString.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/Player/PlayerEnums.h"
#include "Game/Network/Packets/QuitGameReason.h"
#include "Game/World/Lobby/LobbyCountdown.h"
#include "Game/World/Lobby/LobbyFreeSlots.h"
#include "Game/World/Lobby/LobbyJoinResult.h"
#include "Game/World/Lobby/LobbyParams.h"
#include "Game/World/Lobby/LobbyState.h"
#include "Game/World/PlayerSlots/PlayerSlots.h"

#include <cstdint>

class LobbyDelta;
class RandomStream;
class WorldServerLobbyHost;

class Lobby : public Archivable
{
public:
    static constexpr int32_t kMaxSocketCount = 16;
    using SocketUids = FixedVector<int32_t, kMaxSocketCount>;
    using PlayerIndices = FixedVector<int32_t, PlayerSlots::kMaxSlotCount>;
    using PlayerName = FixedString<256>;

    // The hero choice of ChooseRandomHero: one for a computer player that fills out its team's
    // composition, or any free hero for a human.
    enum RandomHeroMode : int32_t
    {
        kRandomHeroForAi = 0,
        kRandomHeroForHuman = 1,
    };

    // "params", "initialLobbyState", "state" (bounded -1 .. 2), "freeSlots", "playerSlots",
    // "countdown", "ownerAccountId", "changeNumber".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Offline lobbies: params and seats copied; hero selection with or without countdown, or no
    // lobby phase at all.
    void SetupForOfflineGame(const LobbyParams& newParams, const PlayerSlots& seats, bool startCountdown);
    void SetupWithoutLobby(const PlayerSlots& seats);

    // The host's requests, each with the sender's socket.
    LobbyJoinResult Join(WorldServerLobbyHost& host, const PlayerSlotHumanDetails& details, int32_t socketUid);
    void OccupyPlayerSlot(int32_t socketUid, int32_t teamIndex, bool isAi, PlayerAiDifficulty aiDifficulty,
                          int32_t slotIndex);
    void UnoccupyPlayerSlot(int32_t socketUid, int32_t slotIndex);
    void ChangeAiHero(int32_t slotIndex, int32_t socketUid, const EntityDefId& heroDefId);
    void ChangeHero(int32_t socketUid, const EntityDefId& heroDefId);
    void ChangeHeroSkin(int32_t socketUid, const EntityDefId& skinDefId);
    void ChangeFamiliarItem(int32_t socketUid, const EntityDefId& familiarItemDefId);
    void ChangeHeroKit(int32_t socketUid, const PlayerSlotHeroKit& kit);
    void ToggleIsHeroLocked(int32_t socketUid);
    void ChangeHumanLoadState(int32_t socketUid, const PlayerSlotHumanLoadState& loadState);
    // Ends a custom game's setup; the sockets of the players left without a seat are appended to
    // kickedSockets for the host to remove.
    void FinishGameSetup(int32_t socketUid, SocketUids& kickedSockets);
    void SetQuitGameReason(int32_t socketUid, QuitGameReason reason);

    // The host's disconnect handling; whether the socket belonged to the lobby, with the player who
    // left (playerIndex -1 for a free slot).
    bool OnSocketDisconnected(int32_t socketUid, int64_t& accountId, PlayerName& playerName, int32_t& playerIndex);
    // From hero selection back to a custom game's setup.
    void ReturnToGameSetup();
    // The idle tracker's verdict on a human seat; index -1 changes nothing.
    void SetIsAfk(int32_t playerIndex, bool isAfk);
    // Whether no occupied seat of that seat's team (itself included) has the hero; false for a
    // seat index outside the seats.
    bool IsHeroAvailable(int32_t slotIndex, const EntityDefId& heroDefId) const;
    void LockAllHeroes();
    // A hero for every human, then every computer seat without one.
    void AutoPickHumanHeroes(RandomStream& randomStream);
    void AutoPickAiHeroes(RandomStream& randomStream);
    // A hero of the world constants' list for the seat; an empty id when none fits.
    EntityDefId ChooseRandomHero(RandomStream& randomStream, int32_t mode, int32_t slotIndex) const;
    // A free hero matching the search text (any free hero for an empty text).
    EntityDefId ChooseRandomHeroMatching(RandomStream& randomStream, int32_t slotIndex, const char* searchText) const;
    // The free slots first, then the human seats.
    bool FindPlayerNameBySocketUid(int32_t socketUid, PlayerName& name) const;
    bool FindPlayerNameByAccountId(int64_t accountId, PlayerName& name) const;
    // 0 for an occupied seat, -1 otherwise (also for an index outside the seats).
    int32_t SlotOccupancyCode(int32_t slotIndex) const;

    // The countdown's steps; the host runs the first every 10 ms step before the game starts.
    void UpdateOnServer(WorldServerLobbyHost& host, float seconds);
    void UpdateOnClient(float seconds);

    // The host's difference between the lobby last sent and the current one.
    static LobbyDelta GenerateDelta(const Lobby& previous, const Lobby& current);
    // Applies a delta checked whole first: one that names a free slot or seat the lobby does not
    // have, or gives a load or play state to a seat that is not human after its core states, is
    // logged and dropped without changing anything (false). changedPlayers names, once each, the
    // seats whose quit reason changed.
    static bool ApplyDelta(Lobby& lobby, const LobbyDelta& delta, PlayerIndices& changedPlayers);

    LobbyParams params;
    LobbyState initialLobbyState = LobbyState::None;
    LobbyState state = LobbyState::None;
    LobbyFreeSlots freeSlots;
    PlayerSlots playerSlots;
    LobbyCountdown countdown;
    int64_t ownerAccountId = 0;
    int32_t changeNumber = 0;

private:
    template <typename Io>
    void Visit(Io& io);
    // Whether the sender may change what only the owner may: always while the lobby has no owner.
    bool IsFromOwner(int32_t socketUid, const char* request) const;
    void ReassignOwner(int64_t leavingAccountId);
    // The seat of index from a peer; null, logged, outside the seats.
    PlayerSlot* FindRequestedSlot(int32_t slotIndex, int32_t socketUid, const char* request);
    // The human seat of the sender for the hero requests; null, logged, when none.
    PlayerSlot* FindSenderSlot(int32_t socketUid, const char* request, const char* phaseRequest);
    bool IsHeroCandidate(const EntityDefId& heroDefId, int32_t slotIndex) const;
};
