// A unit that died and waits for its death to be processed by the simulation's dead-unit pass:
// who died and why, who dealt the blow and for which player, how the blow was dealt and which
// abilities it came from. Kept in the world state until processed.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/List.h"
#include "Core/Type/ListNodeFactory.h"
#include "Game/Entity/Damage/DamageInfo.h"
#include "Game/Entity/Death/DeathType.h"

#include <cstdint>

class Entity;

class DeadUnit : public Archivable, public Checksummable
{
public:
    static constexpr uint32_t kNodeFactoryCapacity = 150;

    // "deadUnit", "deathType", "damageDealer", "damageDealerOwnerIndex", "damageInfo",
    // "proxyRootSourceAbility", "proxySourceAbility"; entity references go through the world's
    // registry, which is the archive's tag during a state read or write.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The ids, the death type, the owner index, the damage info's checksum and the definition
    // indices of the two abilities (0 for none).
    void GetChecksum(int32_t& checksum) const override;

    Entity* deadUnit = nullptr;
    DeathType deathType = DeathType::Invalid;
    Entity* damageDealer = nullptr;
    // The dealer's player, 0 to 15, or -1.
    int32_t damageDealerOwnerIndex = -1;
    DamageInfo damageInfo;
    Entity* proxyRootSourceAbility = nullptr;
    Entity* proxySourceAbility = nullptr;

private:
    template <typename Io>
    void Visit(Io& io);
};

using DeadUnitList = List<DeadUnit>;

// The node factory "DeadUnitPoolListNodeFactory", created at program start-up.
extern ListNodeFactory* g_deadUnitListNodeFactory;
ListNodeFactory* CreateDeadUnitListNodeFactory();
