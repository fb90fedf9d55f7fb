// A summary, for balancing, of how the hero of the match client's active player fares: damage dealt
// and taken by damage type and source, damage of the player's other units, healing, the time and
// health at each level reached, the route through the creep camps, the neutral-monster buffs
// received and the items bought. It listens to the combat log of the client's world while a match
// is set up (the client attaches it at set-up and detaches and clears it at teardown). When the hero
// reaches the level "autoExportActiveHeroCombatLogLevel" names (counted from 1; -1 never), the
// summary is written as JSON into "Diagnostics/ActiveHeroCombatLog". Main thread only.
#pragma once

#include "Core/String/FixedString.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/FixedArray.h"
#include "Core/Type/FixedVector.h"
#include "Core/Utility/Setting.h"
#include "Game/Entity/Damage/DamageEnums.h"
#include "Game/World/CombatLog/WorldCombatLogListener.h"

#include <cstdint>

class Entity;
class EntityDef;
class WorldClientRoles;

class DebugActiveHeroCombatLog : public WorldCombatLogListener
{
public:
    static constexpr int32_t kLevelCount = 15;
    static constexpr int32_t kMaxNeutralBuffCount = 10;
    static constexpr int32_t kMaxPurchasedItemCount = 10;
    static constexpr int32_t kRouteEntryCapacity = 256;
    static constexpr const char* kExportFolderName = "Diagnostics/ActiveHeroCombatLog";
    static constexpr const char* kExportExtension = ".json";

    // A creep camp the hero fought in: its spawner as it was at the hit. The spawner itself may be
    // released long before an export, so only its name and id are kept.
    struct RouteEntry
    {
        FixedString<kRouteEntryCapacity> spawnerName;
        int32_t spawnerId = -1;
    };
    // A neutral buff applied or an item bought, and the world time (seconds) it happened at.
    struct TimedDef
    {
        const EntityDef* def = nullptr;
        float time = 0.0f;
    };
    using DamageByType = FixedArray<float, kDamageTypeCount>;
    using DamageBySource = FixedArray<float, kDamageSourceTypeCount>;
    using PerLevel = FixedArray<float, kLevelCount>;

    // autoExportLevel: the level whose first reaching exports; it must outlive the recorder.
    explicit DebugActiveHeroCombatLog(const Setting<int32_t>& autoExportLevel);
    // Cleared by now: route, buffs and purchases are empty (reported otherwise).
    virtual ~DebugActiveHeroCombatLog();
    DebugActiveHeroCombatLog(const DebugActiveHeroCombatLog&) = delete;
    DebugActiveHeroCombatLog& operator=(const DebugActiveHeroCombatLog&) = delete;

    void OnCombatLogEvent(const WorldCombatLogEvent& event) override;
    // Everything back to its start: totals 0, levels unreached, route, buffs and purchases empty.
    void Clear();

    // The entity is the hero of the active player of the client that drives its world.
    static bool IsActiveHero(const Entity* entity);
    // The entity is a unit of the active player of the client that drives its world.
    static bool IsOwnedByActivePlayer(const Entity* entity);

    const DamageByType& TotalDamageDealtByType() const { return totalDamageDealtByType; }
    const DamageBySource& TotalDamageDealtBySource() const { return totalDamageDealtBySource; }
    float TotalDamageDealtFromPets() const { return totalDamageDealtFromPets; }
    int32_t BasicAttackCount() const { return basicAttackCount; }
    const DamageByType& TotalDamageTakenByType() const { return totalDamageTakenByType; }
    const DamageBySource& TotalDamageTakenBySource() const { return totalDamageTakenBySource; }
    float DamageBlocked() const { return damageBlocked; }
    float TotalHealingReceived() const { return totalHealingReceived; }
    float TotalHealthRegeneration() const { return totalHealthRegeneration; }
    const PerLevel& TimeToLevel() const { return timeToLevel; }
    const PerLevel& HealthAtLevelUp() const { return healthAtLevelUp; }
    const PerLevel& HealthPercentageAtLevelUp() const { return healthPercentageAtLevelUp; }
    const DynamicVector<RouteEntry>& JunglingRoute() const { return junglingRouteCreepCampSpawners; }
    const FixedVector<TimedDef, kMaxNeutralBuffCount>& NeutralBuffs() const { return neutralBuffs; }
    const FixedVector<TimedDef, kMaxPurchasedItemCount>& PurchasedItems() const { return purchasedItems; }

private:
    void OnDamage(const WorldCombatLogEvent& event);
    void OnHeal(const WorldCombatLogEvent& event);
    void OnLevelGained(const WorldCombatLogEvent& event);
    void OnBuffActivated(const WorldCombatLogEvent& event);
    void OnItemPurchased(const WorldCombatLogEvent& event);
    // The route's next camp, when the hit creep belongs to another camp than the last one.
    void AddCreepCampOf(const Entity* target);
    // The summary of the client's active hero, written to a new file; nothing without that hero.
    void Export(WorldClientRoles& client) const;

    const Setting<int32_t>& autoExportLevel;
    DamageByType totalDamageDealtByType;
    DamageBySource totalDamageDealtBySource;
    float totalDamageDealtFromPets = 0.0f;
    int32_t basicAttackCount = 0;
    DamageByType totalDamageTakenByType;
    DamageBySource totalDamageTakenBySource;
    float damageBlocked = 0.0f;
    float totalHealingReceived = 0.0f;
    float totalHealthRegeneration = 0.0f;
    // Seconds of world time; negative while the level has not been reached.
    PerLevel timeToLevel;
    PerLevel healthAtLevelUp;
    // Current over maximum health.
    PerLevel healthPercentageAtLevelUp;
    DynamicVector<RouteEntry> junglingRouteCreepCampSpawners;
    // The camp entity last added to the route; -1 for none.
    int32_t lastCreepCampId = -1;
    FixedVector<TimedDef, kMaxNeutralBuffCount> neutralBuffs;
    FixedVector<TimedDef, kMaxPurchasedItemCount> purchasedItems;
};
