// The player kind's part: everything the match knows about one seat. The name shown to others,
// the team and seat indices, the pauses left, the gold, the AI switches, the hero, the hero kit's
// attributes, the items, the minions, what the client's player last saw of the hero, the pets and
// familiars, the change log, the match rewards, the shop history and the bounty point changes.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/DynamicString.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/KeptPartsChecksum.h"
#include "Game/Entity/Player/PlayerAi.h"
#include "Game/Entity/Player/PlayerAttributes.h"
#include "Game/Entity/Player/PlayerAvatar.h"
#include "Game/Entity/Player/PlayerBountyPointChanges.h"
#include "Game/Entity/Player/PlayerChangeLog.h"
#include "Game/Entity/Player/PlayerEconomy.h"
#include "Game/Entity/Player/PlayerFamiliars.h"
#include "Game/Entity/Player/PlayerGameRewardState.h"
#include "Game/Entity/Player/PlayerItems.h"
#include "Game/Entity/Player/PlayerLastDetectedState.h"
#include "Game/Entity/Player/PlayerPets.h"
#include "Game/Entity/Player/PlayerShopTransactionHistory.h"
#include "Game/Entity/Player/PlayerUnits.h"

#include <cstdint>

class Entity;
class IPlayerDef;

class IPlayer : public Archivable, public Checksummable
{
public:
    static constexpr int32_t kInitialPauseAvailableCount = 3;

    IPlayer(Entity* thisEntity, IPlayerDef* def);
    virtual ~IPlayer();
    IPlayer(const IPlayer&) = delete;
    IPlayer& operator=(const IPlayer&) = delete;

    // The keys in the save, recording and checksum order.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The indices and the sub-records; the name and the pauses left do not count.
    void GetChecksum(int32_t& checksum) const override;

    Entity* ThisEntity() const { return thisEntity; }
    IPlayerDef* Def() const { return def; }

    DynamicString name;
    // 0 or 1; -1 before the player joins a team.
    int32_t teamIndex = -1;
    // 0 to 15, the seat in the world's player slots.
    int32_t playerIndex = -1;
    int32_t playerIndexOnTeam = -1;
    // Neither archived nor in the checksum.
    int32_t pauseAvailableCount = kInitialPauseAvailableCount;

private:
    // The kept sums of the parts that change only at a hero's coming, a kill, a purchase or the
    // match's start and end (the avatar, the attributes, the minions, the pets, the familiars, the
    // rewards and the shop history), beside the indices every checksum reads: a checksum of a
    // player none of them changed for reads their total from this line.
    KeptPartsChecksum<7> keptPartsSum;

public:
    PlayerEconomy economy;
    PlayerAi ai;
    PlayerAvatar avatar;
    PlayerAttributes attributes;
    PlayerItems items;
    PlayerUnits units;
    // What the client's active player last saw of this player's hero; client worlds only, neither
    // archived nor in the checksum.
    PlayerLastDetectedState lastDetectedState;
    PlayerPets pets;
    PlayerFamiliars familiars;
    PlayerChangeLog changeLog;
    PlayerGameRewardState gameRewardState;
    PlayerShopTransactionHistory shopTransactionHistory;
    // Neither archived nor in the checksum.
    PlayerBountyPointChanges bountyPointChanges;

private:
    Entity* thisEntity;
    IPlayerDef* def;

    template <typename Io>
    void Visit(Io& io);
};
