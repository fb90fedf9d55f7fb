// One of the at most 16 seats of a match: who sits in it, the human's loading
// and playing state, the hero chosen, and on the host the connection of the
// client seated here. A plain value record, copied whole into lobbies, packets
// and saved games; its archive layout is a wire and file format.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/FixedString.h"
#include "Game/World/PlayerSlots/PlayerSlotCoreState.h"
#include "Game/World/PlayerSlots/PlayerSlotHeroState.h"
#include "Game/World/PlayerSlots/PlayerSlotHumanLoadState.h"
#include "Game/World/PlayerSlots/PlayerSlotHumanPlayState.h"
#include "Game/World/PlayerSlots/PlayerSlotServerState.h"

#include <cstdint>

class IUnitDef;
class UnitSkinGroupDef;

class PlayerSlot : public Archivable
{
public:
    // The five records under "coreState", "humanLoadState", "humanPlayState", "heroState" and
    // "serverState".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    bool IsOccupiedWithHuman() const { return _coreState.status == PlayerSlotStatus::OccupiedWithHuman; }
    bool IsOccupiedWithAi() const { return _coreState.status == PlayerSlotStatus::OccupiedWithAi; }
    bool IsOccupiedWithHumanOrAi() const { return IsOccupiedWithHuman() || IsOccupiedWithAi(); }
    int32_t GetTeamIndex() const { return _coreState.teamIndex; }

    // The host's connection of the client seated here. A seat takes one socket at a time: a second
    // one, or clearing one the seat does not hold, is reported and changes nothing. Clearing also
    // forgets how far the client had loaded and played.
    void SetSocket(int32_t socketUid);
    int32_t GetSocketUid() const;
    void ClearSocket(int32_t socketUid);

    // Seats a human (who plays at the Hard level when the unit AI steers its units); the host's
    // notes about an earlier human are reset.
    void OccupyWithHuman(const PlayerSlotHumanDetails& details);
    // Frees the seat: no human, no hero, nothing loaded or played. The team, the host's notes and
    // the socket stay (a caller clears a socket first).
    void Unoccupy();
    // Require a human seat.
    const PlayerSlotHumanDetails& HumanDetails() const;
    const char* PlayerName() const;
    // A rejoining player's current name, level and unit AI choice; the account must be the seat's.
    void UpdateHumanDetails(const PlayerSlotHumanDetails& newDetails);

    // A computer seat's name: its hero's AI name, or the random-hero text while it has no hero.
    const char* AiName() const;
    // The hero's name, or the unassigned-hero text while the seat has no hero.
    const char* HeroName() const;
    // The skin group of the seat's skin: the hero's first group while no skin is chosen; null
    // without a hero.
    const UnitSkinGroupDef* HeroSkinGroupDef() const;
    // The skin group's display name, "" without a group.
    const char* HeroSkinName() const;

    // On an occupied, unlocked seat: the hero, with no skin; familiar item and kit stay.
    void SetHero(const EntityDefId& heroDefId);
    // A computer seat's hero, with the hero's own kit for computer players.
    void SetAiHero(const EntityDefId& heroDefId);
    // Only a skin of one of the hero's skin groups; another is warned about and ignored.
    void SetHeroSkin(const EntityDefId& skinDefId);
    void SetFamiliarItem(const EntityDefId& familiarItemDefId);
    // Stores the kit cut to what the seat may bring (BuildHeroKit).
    void SetHeroKit(const PlayerSlotHeroKit& kit);
    // A computer seat takes kit as it is; a human seat gets it cut to the attribute and gear
    // budgets of the player's level, logged when anything was cut.
    PlayerSlotHeroKit BuildHeroKit(const PlayerSlotHeroKit& kit) const;

    // The human's level + 1, and that held to the kits' attribute cap: the attribute points the
    // player may put into a kit.
    int32_t LevelPlusOne() const;
    int32_t AttributeBudget() const;

    // "{ Status:%s , Name:%s , Hero:%s , Skin:%s , TeamIndex:%d , HasSocket:%s , SocketUid:%d }".
    FixedString<512> ToText() const;

    PlayerSlotCoreState _coreState;
    PlayerSlotHumanLoadState _humanLoadState;
    PlayerSlotHumanPlayState _humanPlayState;
    PlayerSlotHeroState _heroState;
    PlayerSlotServerState _serverState;

private:
    template <typename Io>
    void Visit(Io& io);
};
