// The client's copy of the match lobby: received whole with the join reply and kept up by the
// host's deltas online, built by the client itself for the offline modes. It follows which seat is
// the local player's, tells the user interface when the lobby changes and plays the lobby's
// countdown sounds. The local player's hero choices go to the host online and straight into seat 0
// offline. It also keeps the player's feedbacks on the other players until the client is torn
// down, when they go to the online service.
#pragma once

#include "Core/Type/FixedVector.h"
#include "Game/Core/GameSignalType.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Qor/Generated/AccountFeedback.h"
#include "Game/World/Lobby/Lobby.h"

#include <cstdint>

class LobbyDelta;
class SoundId;
class WorldClient;
namespace Qor
{
class HeroKit;
}

class WorldClientLobby
{
public:
    static constexpr int32_t kMaxFeedbackCount = 16;
    static constexpr int32_t kMaxPositiveFeedbackCount = 3;

    explicit WorldClientLobby(WorldClient& worldClient);
    // Every feedback has been sent and dropped by now.
    ~WorldClientLobby();
    WorldClientLobby(const WorldClientLobby&) = delete;
    WorldClientLobby& operator=(const WorldClientLobby&) = delete;

    // Copies the whole lobby, finds the local player's seat again and signals LobbyChanged.
    void SetLobby(const Lobby& newLobby);
    // A delta the lobby refuses changes nothing (logged by the lobby). Otherwise the seats whose
    // quit reason changed, the lobby, a new state and a new countdown stage are told in that order.
    void ApplyDelta(const LobbyDelta& delta);
    // Every client step: the lobby's countdown runs down; the end of the start-game run-down is heard.
    void Update(float seconds);

    // The local player's choices. The kit is the online service's; it goes into the seat as a seat
    // kit. Online they go to the host, which answers with a delta; offline seat 0 takes them at once.
    void ChangeHero(const EntityDefId& heroDefId, const EntityDefId& skinDefId, const EntityDefId& familiarItemDefId,
                    const Qor::HeroKit& heroKit);
    void ChangeHeroKit(const Qor::HeroKit& heroKit);
    void ChangeHeroSkin(const EntityDefId& skinDefId);
    // Locks the hero, or unlocks it when locked.
    void ChangeHeroLocked();

    // The player is done with the offline hero selection: heroes are picked for whoever has none
    // and the prepared loading starts with the lobby's seats.
    void FinishOfflineSetup();
    // The feedbacks, when there are any, to the online service with the match's game id.
    void SendAccountFeedbacks();
    // Back to an empty lobby, without a local seat or feedbacks.
    void Reset();

    // Whether the local account owns the lobby.
    bool IsLocalPlayerOwner() const;
    // The local seat's team for WorldClientActivePlayer::kOwnTeam, the other team for kOtherTeam;
    // -1 without a local seat or team, or for another relation.
    int32_t ActiveSlotTeamIndex(int32_t relation) const;
    // -1 without a local seat.
    int32_t ActiveSlotTeam() const;
    // A hero the lobby's random pick for a human would give the local seat, drawn from the
    // program's random stream; an empty id without a local seat.
    EntityDefId HeroForActiveSlot() const;

    // One feedback per account, at most kMaxFeedbackCount: another is reported and not stored.
    // Whether it was stored.
    bool AddAccountFeedback(int64_t accountId, const Qor::AccountFeedback& feedback);
    // Null when the account has none.
    const Qor::AccountFeedback* FindAccountFeedback(int64_t accountId) const;
    // kMaxPositiveFeedbackCount minus the positive feedbacks stored.
    int32_t RemainingPositiveFeedbackCount() const;

    const Lobby& GetLobby() const { return lobby; }
    // The seat of the local player's account; -1 for none.
    int32_t GetActivePlayerSlotIndex() const { return activePlayerSlotIndex; }
    // The page of the hero kit the local player last chose; -1 for none.
    int32_t GetActiveHeroKitIndex() const { return activeHeroKitIndex; }

private:
    void RefreshActiveSlot();
    void SendSignal(GameSignalType type, int32_t value = -1) const;
    // Whether the choice goes to the host; false offline.
    bool HasConnection() const;
    // The socket of seat 0, through which the lobby's operations take the offline choices; false
    // without seats.
    bool FindOfflineSocket(int32_t& socketUid) const;
    // After an offline choice went into seat 0.
    void OnOfflineChoiceApplied();
    static void PlayLobbySound(SoundId& sound);

    WorldClient& worldClient;
    Lobby lobby;
    int32_t activePlayerSlotIndex = -1;
    EntityDefId activePlayerHeroDefId;
    EntityDefId activePlayerSkinDefId;
    int32_t activeHeroKitIndex = -1;
    FixedVector<Qor::AccountFeedback, kMaxFeedbackCount> feedbacks;
};
