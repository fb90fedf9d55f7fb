// One damage or one heal on its way to a unit: who deals it and for which side, from which
// abilities, how the hit may be treated, the amounts and scalars taken from the dealer when it
// was queued, and the world time from which it lands. Queued in the receiving unit's damage
// part until then, so it is archived with the world state and counts in its checksum.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/List.h"
#include "Core/Type/ListNodeFactory.h"
#include "Game/Entity/Ability/AbilityAmplifiedUseStates.h"
#include "Game/Entity/Damage/DamageInfo.h"
#include "Game/Entity/Unit/Ownership.h"
#include "Game/Entity/Unit/PerLevelUnitValueQuery.h"

#include <cstdint>

class Entity;
class World;

class PendingDamage : public Archivable, public Checksummable
{
public:
    static constexpr uint32_t kNodeFactoryCapacity = 1000;

    // The keys in their order; entity references go through the world's registry, which is the
    // archive's tag during a state read or write, and proxies by their definition's id.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Ids and definition indices (0 for none), the ownership, the damage info, each float's
    // Fletcher-32 term, the flags as 0 or 1, the two penetration queries, the amplified-use
    // states and the heal context, summed with 32-bit wrap-around.
    void GetChecksum(int32_t& checksum) const override;

    // A damage of amount from now on; damageInfo must name a damage type.
    void SetDamage(const DamageInfo& info, float amount, const World& world);
    // A heal of amount from now on.
    void SetHeal(const World& world, float amount, HealContext context, bool sourceScalars, bool targetScalars);
    // The dealer and, when there is one, its side, which the record keeps once the dealer is gone.
    void SetDealer(Entity* unit);
    void SetAmplifiedUseStates(const AbilityAmplifiedUseStates& states);
    // Only for a damage: the attack was critical and the hit may be critical.
    bool IsCriticalDamage() const;
    // The dealer's player, else the world's player at the dealer's seat; null for none.
    Entity* GetDealerPlayer(const World& world) const;
    // Read from the dealer as the damage is queued; nothing without a dealer. A critical hit takes
    // the dealer's critical strike damage; the damage type picks the dealer's damage scalar and
    // armour penetration, the source its attack or ability scalars.
    void ApplyDealerModifiers();
    // The healer's HealingGivenScalar; nothing without a healer.
    void ApplyHealerModifiers();

    Entity* rootTriggerEventAbility = nullptr;
    Entity* proxyRootTriggerEventAbility = nullptr;
    Entity* damageDealer = nullptr;
    Entity* abilityUsed = nullptr;
    Entity* proxyAbilityUsed = nullptr;
    Ownership damageDealerOwnership;
    DamageInfo damageInfo;
    // For a heal: the base heal.
    float baseDamageDealt = 0.0f;
    // For a heal: the healer's HealingGivenScalar.
    float buffDamageScalar = 0.0f;
    float buffDamageReductionScalar = 0.0f;
    bool isCriticalAttack = false;
    float criticalDamageScalar = 0.0f;
    float postCriticalStrikeBonusDamage = 0.0f;
    PerLevelUnitValueQuery additiveArmorPenetration;
    PerLevelUnitValueQuery scalarArmorPenetration;
    AbilityAmplifiedUseStates abilityAmplifiedUseStates;
    // World seconds; the entry waits in its unit's queue until then.
    float timeOfDamageStart = 0.0f;
    bool isDamage = true;
    bool registerForStats = false;
    bool registerForAssists = false;
    bool showFeedbackText = false;
    bool includeHealSourceScalars = false;
    bool includeHealTargetScalars = false;
    HealContext healContext = HealContext::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};

using PendingDamageList = List<PendingDamage>;

// The node factory "PendingDamagePoolListNodeFactory", created at program start-up.
extern ListNodeFactory* g_pendingDamageListNodeFactory;
ListNodeFactory* CreatePendingDamageListNodeFactory();
