// A player's gold, and the only way it changes: additions and removals carry a reason, are
// written to the world event log and feed the gold statistics. Gold never goes below 0 through a
// removal; zero amounts change nothing and log nothing.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Game/Entity/Player/Assets.h"
#include "Game/Entity/Player/PlayerEnums.h"

#include <cstdint>

class Entity;

class PlayerEconomy : public Archivable, public Checksummable
{
public:
    explicit PlayerEconomy(Entity* thisEntity);

    // "assets": the gold as one float.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The checksum of the assets.
    void GetChecksum(int32_t& checksum) const override;

    // True when gold was added. A negative increment is reported; it and 0 change nothing. The
    // reason's gold statistic takes the increment when the game mode counts the reason.
    bool AddAssets(EconomyReason reason, const Assets& increment);
    // Takes at most the gold there is. A negative decrement is reported; it and 0 change nothing.
    void RemoveAssets(EconomyReason reason, const Assets& decrement);
    // The shop's payment and the undo of a sale. A price beyond the gold is reported unless the
    // debug switch or the game mode waives costs; the price is taken either way, down to 0.
    void SpendForPurchase(const Assets& price, EconomyReason reason);
    // Whether the gold covers price, or the debug switch or the game mode waives costs.
    bool CanPay(const Assets& price) const;
    // The world's pass "UpdatePlayerEconomy": the hero's PassiveGoldIncome for the elapsed
    // seconds, once the game mode's passive income has started.
    void AddPassiveIncome(float elapsedSeconds);
    // Income from kills, assists, abilities, captures and objectives: the game mode's script
    // decides whether and how it is given (sourceUnit may be null); nothing without a script.
    void GiveIncome(const Assets& amount, EconomyReason reason, Entity* sourceUnit, bool showEffect);

    const Assets& GetAssets() const { return assets; }
    float GetGold() const { return assets.GetGold(); }

private:
    int32_t PlayerIndex() const;

    Entity* thisEntity;
    Assets assets;

    template <typename Io>
    void Visit(Io& io);
};
