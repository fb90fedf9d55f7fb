// The seats of one match, in player-index order: the slot index is the player
// index everywhere (world players, commands, packets). Seats made from a
// configuration come team 0 first.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/Player/PlayerEnums.h"
#include "Game/World/PlayerSlots/PlayerSlot.h"
#include "Game/World/PlayerSlots/PlayerSlotConfiguration.h"

#include <cstdint>

class Entity;
namespace Qor
{
class HeroKit;
}

class PlayerSlots : public Archivable
{
public:
    static constexpr int32_t kMaxSlotCount = 16;

    // "slotCount" bounded to 0 .. 16, then each seat as "slot". A stored count above 16 is reported
    // and reads nothing: the seats stay as they were.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // On an empty set only: the configuration's seats, free ones for its open runs and computer
    // players of aiDifficulty for its computer runs. An invalid configuration is reported and adds
    // none.
    void Setup(PlayerSlotConfiguration configuration, PlayerAiDifficulty aiDifficulty);

    // The offline modes' seats, set up with the configuration of the mode being started. Try-hero:
    // the human with the hero, skin and kit at seat 0, the hero's try-hero ally (when it has one)
    // and enemy as Hard computer players; a configuration whose seat count does not fit the hero's
    // ally rule is reported and seats no computer player.
    void SetupForTryHero(PlayerSlotConfiguration configuration, const Entity* proxyHero,
                         const PlayerSlotHumanDetails& humanDetails, const EntityDefId& skinDefId,
                         const Qor::HeroKit& qorKit);
    // The local human (socket 0) at the first free seat, computer players at the others: Hard on
    // the human's team, Easy against it.
    void SetupForTutorial(PlayerSlotConfiguration configuration, const PlayerSlotHumanDetails& humanDetails);
    // The local human with the hero (and its skin) at the first free seat; later seats stay free.
    void SetupForLastHitChallenge(PlayerSlotConfiguration configuration, const PlayerSlotHumanDetails& humanDetails,
                                  const EntityDefId& heroDefId, const EntityDefId& skinDefId);

    int32_t CountUnoccupied() const;
    int32_t CountHumans() const;
    // Human seats with a socket.
    int32_t CountConnectedHumans() const;
    int32_t CountAi() const;
    // The first seat of each kind, -1 for none.
    int32_t FindHumanSlotIndex(int64_t accountId) const;
    int32_t FindSlotIndexBySocketUid(int32_t socketUid) const;
    // The n-th seat (from 0) of the team in seat order.
    int32_t FindSlotIndexOnTeam(int32_t teamIndex, int32_t n) const;
    int32_t FindFreeSlotOnTeam(int32_t teamIndex) const;
    bool HasFreeSlotOnTeam(int32_t teamIndex) const { return FindFreeSlotOnTeam(teamIndex) != -1; }
    // An occupied seat of the team whose hero is that definition; an id naming none matches none.
    int32_t FindSlotIndexWithHeroOnTeam(int32_t teamIndex, const EntityDefId& heroDefId) const;

    // True without humans.
    bool AreAllHumanHeroesLocked() const;
    // Every human seat unlocked, without hero, skin or kit; the familiar item stays.
    void ResetHumanHeroes();
    void UnoccupyDisconnectedHumans();
    // Within each team the occupied seats come first, in their order: each free seat takes the
    // first later occupied seat of its team, logged.
    void KeepTeamsContiguous();
    // The attribute points the seat's hero gets on top of its kit, so that every kit weighs as
    // much as the strongest allowed: 0 for a free seat.
    int32_t BonusAttributePoints(int32_t slotIndex) const;

    int32_t Count() const { return slots.Count(); }
    // The seat at a valid index; another is reported and gives a scratch seat.
    PlayerSlot& Slot(int32_t slotIndex) { return slots[slotIndex]; }
    const PlayerSlot& Slot(int32_t slotIndex) const { return slots[slotIndex]; }

private:
    FixedVector<PlayerSlot, kMaxSlotCount> slots;

    template <typename Io>
    void Visit(Io& io);
};
