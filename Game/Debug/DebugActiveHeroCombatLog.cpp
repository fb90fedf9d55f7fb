/*
 * Adds up what the active player's hero does and suffers in a match and writes it out as one JSON
 * file. Events enter through OnCombatLogEvent, which hands the kinds it knows to their handlers;
 * those for damage, healing, levels and purchases first ask whether the active hero is concerned.
 * The handlers fill shared totals, per-level arrays and lists, which Export reads without changing
 * them. OnLevelGained calls Export when the level set for automatic export is reached. Clear sets
 * the starting state and must have emptied the lists before the object is destroyed.
 */
#include "Game/Debug/DebugActiveHeroCombatLog.h"

#include "Core/File/File.h"
#include "Core/File/FileSystem.h"
#include "Core/Json/RapidJsonHelper.h"
#include "Core/Json/RapidJsonStringBuilder.h"
#include "Core/Utility/Output.h"
#include "Game/Core/Game.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Buff/IBuffDef.h"
#include "Game/Entity/Damage/DamageInfo.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/CombatLog/WorldCombatLogEvent.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldClient/WorldClientActivePlayerView.h"
#include "Game/WorldClient/WorldClientRoles.h"

#include <cstring>

namespace
{
// Negative so that it cannot be taken for a real time: OnLevelGained treats a time from 0 up as
// already recorded, and levels not reached are exported as -1.
constexpr float kCombatLogUnreachedLevelTime = -1.0f;

// Null for a null entity or one without a world, so callers can pass an event's source or target
// unchecked.
WorldClientRoles* ClientOf(const Entity* entity)
{
    if (entity == nullptr || entity->World() == nullptr)
        return nullptr;
    return entity->World()->GetWorldClient();
}

const char* DefName(const Entity* entity)
{
    return entity != nullptr && entity->Def() != nullptr ? entity->Def()->entityDefId.GetName() : "";
}

const char* DefName(const EntityDef* def)
{
    return def != nullptr ? def->entityDefId.GetName() : "";
}

template <typename Values>
float SumOf(const Values& values)
{
    // Single precision, as the totals were accumulated.
    float sum = 0.0f;
    for (int32_t i = 0; i < values.Count(); ++i)
        sum += values[i];
    return sum;
}

// Writes one object with a member per index, named by nameOf, so an index into values must equal
// the enum value it stands for.
template <typename Values>
void AddNamedTotals(RapidJsonStringBuilder& builder, const char* name, const Values& values,
                    const char* (*nameOf)(int32_t))
{
    rapidjson::Value object(rapidjson::kObjectType);
    for (int32_t i = 0; i < values.Count(); ++i)
        RapidJsonHelper::AddFloat(object, builder.GetAllocator(), nameOf(i), values[i]);
    builder.AddValue(name, object);
}

const char* DamageTypeName(int32_t index)
{
    return ToString(static_cast<DamageType>(index));
}

const char* DamageSourceTypeName(int32_t index)
{
    return ToString(static_cast<DamageSourceType>(index));
}

// The position in the array is the zero-based level index. Levels not reached stay in it, which
// keeps the three per-level arrays aligned.
void AddNumbers(RapidJsonStringBuilder& builder, const char* name, const DebugActiveHeroCombatLog::PerLevel& values)
{
    rapidjson::Value array(rapidjson::kArrayType);
    for (int32_t i = 0; i < values.Count(); ++i)
        array.PushBack(static_cast<double>(values[i]), builder.GetAllocator());
    builder.AddValue(name, array);
}

// The text is copied into the builder's allocator, so a caller may pass a buffer that ends sooner,
// as Export does for the route.
void AddString(rapidjson::Value& array, RapidJsonStringBuilder& builder, const char* text)
{
    rapidjson::Value value(text, builder.GetAllocator());
    array.PushBack(value, builder.GetAllocator());
}

template <typename Entries>
void AddTimedDefs(RapidJsonStringBuilder& builder, const char* name, const Entries& entries, const char* defLabel,
                  const char* timeLabel)
{
    rapidjson::Value array(rapidjson::kArrayType);
    for (int32_t i = 0; i < entries.Count(); ++i)
    {
        rapidjson::Value entry(rapidjson::kObjectType);
        RapidJsonHelper::AddString(entry, builder.GetAllocator(), defLabel, DefName(entries[i].def));
        RapidJsonHelper::AddFloat(entry, builder.GetAllocator(), timeLabel, entries[i].time);
        array.PushBack(entry, builder.GetAllocator());
    }
    builder.AddValue(name, array);
}

void AddItemNames(RapidJsonStringBuilder& builder, const char* name, const EntityList& items)
{
    rapidjson::Value array(rapidjson::kArrayType);
    for (const Entity* item : items)
        AddString(array, builder, DefName(item));
    builder.AddValue(name, array);
}

template <typename SlotMap>
void AddSlotItemNames(RapidJsonStringBuilder& builder, const char* name, const SlotMap& items, int32_t slotCount)
{
    rapidjson::Value array(rapidjson::kArrayType);
    for (int32_t i = 0; i < slotCount; ++i)
    {
        // Empty slots are left out, so a name's position is not its slot: items in slots 0 and 3
        // come out at 0 and 1.
        if (const Entity* item = items.ItemAt(i))
            AddString(array, builder, DefName(item));
    }
    builder.AddValue(name, array);
}
}

DebugActiveHeroCombatLog::DebugActiveHeroCombatLog(const Setting<int32_t>& autoExportLevel)
    : autoExportLevel(autoExportLevel)
{
    Clear();
}

// Only checks that the lists are empty; it does not empty them itself.
DebugActiveHeroCombatLog::~DebugActiveHeroCombatLog()
{
    ASSERT_AS(junglingRouteCreepCampSpawners.Count() == 0, "junglingRouteCreepCampSpawners.Count() == 0");
    ASSERT_AS(neutralBuffs.Count() == 0, "neutralBuffs.Count() == 0");
    ASSERT_AS(purchasedItems.Count() == 0, "purchasedItems.Count() == 0");
}

void DebugActiveHeroCombatLog::Clear()
{
    for (int32_t i = 0; i < kDamageTypeCount; ++i)
    {
        totalDamageDealtByType[i] = 0.0f;
        totalDamageTakenByType[i] = 0.0f;
    }
    for (int32_t i = 0; i < kDamageSourceTypeCount; ++i)
    {
        totalDamageDealtBySource[i] = 0.0f;
        totalDamageTakenBySource[i] = 0.0f;
    }
    totalDamageDealtFromPets = 0.0f;
    basicAttackCount = 0;
    damageBlocked = 0.0f;
    totalHealingReceived = 0.0f;
    totalHealthRegeneration = 0.0f;
    for (int32_t i = 0; i < kLevelCount; ++i)
    {
        timeToLevel[i] = kCombatLogUnreachedLevelTime;
        healthAtLevelUp[i] = 0.0f;
        healthPercentageAtLevelUp[i] = 0.0f;
    }
    junglingRouteCreepCampSpawners.Clear();
    lastCreepCampId = -1;
    neutralBuffs.Clear();
    purchasedItems.Clear();
}

bool DebugActiveHeroCombatLog::IsActiveHero(const Entity* entity)
{
    WorldClientRoles* client = ClientOf(entity);
    // The hero is compared only once a client is known, so a null entity never equals a missing
    // hero.
    return client != nullptr && client->GetActivePlayer().HeroUnit() == entity;
}

bool DebugActiveHeroCombatLog::IsOwnedByActivePlayer(const Entity* entity)
{
    // ClientOf comes first because it rejects a null entity before the pointer is followed.
    return ClientOf(entity) != nullptr && entity->IUnit() != nullptr &&
           entity->IUnit()->ownership.IsOwnedByActivePlayer();
}

void DebugActiveHeroCombatLog::OnCombatLogEvent(const WorldCombatLogEvent& event)
{
    switch (event._kind)
    {
    case CombatLogEventKind::Damage:
        OnDamage(event);
        break;
    case CombatLogEventKind::Heal:
        OnHeal(event);
        break;
    case CombatLogEventKind::LevelGained:
        OnLevelGained(event);
        break;
    case CombatLogEventKind::BuffActivated:
        OnBuffActivated(event);
        break;
    case CombatLogEventKind::ItemPurchased:
        OnItemPurchased(event);
        break;
    default:
        break;
    }
}

void DebugActiveHeroCombatLog::OnDamage(const WorldCombatLogEvent& event)
{
    if (event._damageInfo == nullptr)
        return;
    // A damage type outside the arrays drops the whole event, while a source type outside its
    // range only skips the by-source total. For 100 damage of the second sort the by-type sum
    // grows by 100 and the by-source sum does not.
    const int32_t type = static_cast<int32_t>(event._damageInfo->damageType);
    if (type < 0 || type >= kDamageTypeCount)
        return;
    const int32_t source = static_cast<int32_t>(event._damageInfo->damageSourceType);
    const bool hasSourceType = source >= 0 && source < kDamageSourceTypeCount;
    // The target is tested first and the branch returns, so damage the hero does to itself counts
    // as taken and not as dealt.
    if (IsActiveHero(event._target))
    {
        totalDamageTakenByType[type] += event._damageDealt;
        if (hasSourceType)
            totalDamageTakenBySource[source] += event._damageDealt;
        damageBlocked += event._damageBlocked;
        return;
    }
    if (event._source == nullptr)
        return;
    if (IsActiveHero(event._source))
    {
        totalDamageDealtByType[type] += event._damageDealt;
        if (hasSourceType)
            totalDamageDealtBySource[source] += event._damageDealt;
        // Counts damage events, not attacks started: an attack that raises two events adds 2.
        if (event._damageInfo->damageSourceType == DamageSourceType::AttackAbility)
            ++basicAttackCount;
        AddCreepCampOf(event._target);
        return;
    }
    // Reached only when the source is not the hero itself, so pet damage stays out of the hero's
    // dealt totals.
    if (IsOwnedByActivePlayer(event._source))
        totalDamageDealtFromPets += event._damageDealt;
}

void DebugActiveHeroCombatLog::AddCreepCampOf(const Entity* target)
{
    if (target == nullptr || target->IUnit() == nullptr)
        return;
    const Entity* camp = target->IUnit()->creep.CreepCamp();
    // Repeated hits on one camp add one entry, but coming back after another camp adds a new one:
    // hits on camps 7, 7, 9, 7 give the route 7, 9, 7.
    if (camp == nullptr || camp->IUnit() == nullptr || camp->GetId() == lastCreepCampId)
        return;
    // Remembered before the spawner is looked up, so a camp without one adds no entry but still
    // separates the camps hit before and after it.
    lastCreepCampId = camp->GetId();
    const Entity* spawner = camp->IUnit()->creepCamp.CreepCampSpawner();
    if (spawner == nullptr)
        return;
    // Name and id are taken now, so Export needs no spawner entity.
    RouteEntry& entry = junglingRouteCreepCampSpawners.PushBack();
    entry.spawnerName = DefName(spawner);
    entry.spawnerId = spawner->GetId();
}

void DebugActiveHeroCombatLog::OnHeal(const WorldCombatLogEvent& event)
{
    if (!IsActiveHero(event._target))
        return;
    if (event._healContext == HealContext::PassiveRegeneration)
        totalHealthRegeneration += event._healAmount;
    else
        totalHealingReceived += event._healAmount;
}

void DebugActiveHeroCombatLog::OnLevelGained(const WorldCombatLogEvent& event)
{
    // The index is one below the level that the export setting counts. A level already timed is
    // ignored, so the first arrival stands.
    const int32_t index = event._level;
    if (!IsActiveHero(event._target) || index < 0 || index >= kLevelCount || timeToLevel[index] >= 0.0f)
        return;
    const UnitDamage& health = event._target->IUnit()->damage;
    const float maxHitPoints = health.MaxHitPoints();
    timeToLevel[index] = event._time;
    // Health is read as it stands when the event arrives. The percentage stored next is a
    // fraction, not a number out of 100: 450 of 600 hit points give 0.75.
    healthAtLevelUp[index] = health.CurrentHitPoints();
    // A unit without hit points has no fraction of them.
    healthPercentageAtLevelUp[index] = maxHitPoints > 0.0f ? health.CurrentHitPoints() / maxHitPoints : 0.0f;
    // Done last, so the file holds this level's numbers too. With the setting at 6 it runs when
    // _level is 5. IsActiveHero has already shown that ClientOf is not null here.
    if (autoExportLevel.GetValue() == index + 1)
        Export(*ClientOf(event._target));
}

void DebugActiveHeroCombatLog::OnBuffActivated(const WorldCombatLogEvent& event)
{
    // Once the list is full, later buffs are dropped.
    if (event._buff == nullptr || event._buff->IBuff() == nullptr || !neutralBuffs.CanPushBack())
        return;
    if (!event._buff->IBuff()->Def().HasBuffTrait(BuffTrait::NeutralMonsterBuff))
        return;
    // The definition and the time are kept, not the buff, which may end long before the export.
    neutralBuffs.PushBack(TimedDef{event._buff->Def(), event._time});
}

void DebugActiveHeroCombatLog::OnItemPurchased(const WorldCombatLogEvent& event)
{
    // A purchase that stacked onto a held item made none to name.
    if (!IsActiveHero(event._target) || event._item == nullptr || !purchasedItems.CanPushBack())
        return;
    purchasedItems.PushBack(TimedDef{event._item->Def(), event._time});
}

void DebugActiveHeroCombatLog::Export(WorldClientRoles& client) const
{
    // The early returns leave no file behind, for instance when there is no active hero or no
    // player owns it.
    Entity* hero = client.GetActivePlayer().HeroUnit();
    if (hero == nullptr || hero->IUnit() == nullptr)
        return;
    Entity* player = hero->IUnit()->ownership.GetPlayer();
    if (player == nullptr || player->IPlayer() == nullptr || !ASSERT(g_fileSystem != NULL))
        return;
    const IPlayer& owner = *player->IPlayer();
    RapidJsonStringBuilder builder;
    builder.AddString("heroName", DefName(hero));
    builder.AddInt("level", hero->IUnit()->experience.Level());
    rapidjson::Value attributePoints(rapidjson::kObjectType);
    // Without the constants the attribute names are unknown, so attributePoints is written as an
    // empty object; the key is there either way.
    if (g_worldConst != nullptr)
    {
        for (int32_t i = 0; i < HeroKitsConstData::kAttributeCount; ++i)
            RapidJsonHelper::AddInt(attributePoints, builder.GetAllocator(),
                                    NameOrEmpty(g_worldConst->heroKits.attribute[i].type),
                                    owner.attributes.Points()[i]);
    }
    builder.AddValue("attributePoints", attributePoints);
    builder.AddInt("lowLevelPlayerPoints", owner.attributes.LowLevelPlayerPoints());
    AddItemNames(builder, "gearNames", owner.items.gearItems);
    AddSlotItemNames(builder, "glyphNames", owner.items.glyphItems, PlayerItems::kMaxGlyphItemSlotsPerPlayer);
    AddTimedDefs(builder, "purchasedItems", purchasedItems, "item", "purchaseTime");
    // The total is summed from the by-type array, and pet damage is a separate number: 300 and 200
    // of two types with 50 from pets give 500 and 50.
    builder.AddFloat("totalDamageDealt", SumOf(totalDamageDealtByType));
    AddNamedTotals(builder, "totalDamageDealtByType", totalDamageDealtByType, DamageTypeName);
    AddNamedTotals(builder, "totalDamageDealtBySource", totalDamageDealtBySource, DamageSourceTypeName);
    builder.AddFloat("totalDamageDealtFromPets", totalDamageDealtFromPets);
    builder.AddInt("basicAttackCount", basicAttackCount);
    builder.AddFloat("totalDamageTaken", SumOf(totalDamageTakenByType));
    AddNamedTotals(builder, "totalDamageTakenByType", totalDamageTakenByType, DamageTypeName);
    AddNamedTotals(builder, "totalDamageTakenBySource", totalDamageTakenBySource, DamageSourceTypeName);
    builder.AddFloat("damageBlocked", damageBlocked);
    builder.AddFloat("totalHealingReceived", totalHealingReceived);
    builder.AddFloat("totalHealthRegeneration", totalHealthRegeneration);
    AddNumbers(builder, "timeToLevel", timeToLevel);
    AddNumbers(builder, "healthAtLevelUp", healthAtLevelUp);
    AddNumbers(builder, "healthPercentageAtLevelUp", healthPercentageAtLevelUp);
    rapidjson::Value route(rapidjson::kArrayType);
    for (const RouteEntry& entry : junglingRouteCreepCampSpawners)
    {
        FixedString<kRouteEntryCapacity> text;
        // The id tells spawners of the same definition apart, as in "name:12".
        if (entry.spawnerId != -1)
            text.Format("%s:%d", entry.spawnerName.GetBuffer(), entry.spawnerId);
        else
            text = entry.spawnerName;
        AddString(route, builder, text.GetBuffer());
    }
    builder.AddValue("jungleRoute", route);
    AddTimedDefs(builder, "neutralBuffs", neutralBuffs, "buffName", "startTime");
    builder.Finalize();

    const FilePath path = Game::MakeUniqueFilePath(kExportFolderName, client.GetGameId(), kExportExtension);
    FilePath folder;
    g_fileSystem->GetDirectory(folder, path.GetBuffer());
    if (!g_fileSystem->DirectoryExists(folder.GetBuffer()))
        g_fileSystem->CreateDirectory(folder.GetBuffer());
    // Byte for byte: a text file of this file system would begin with a byte-order mark, which JSON
    // must not carry.
    File* dataFile = g_fileSystem->OpenFile(path.GetBuffer(), FileAccess::Write, FileTranslation::Binary);
    if (!ASSERT(dataFile != NULL))
        return;
    const char* text = builder.GetString();
    // The length leaves out the closing zero, so the file ends with the JSON text itself.
    dataFile->WriteBytes(text, static_cast<int32_t>(std::strlen(text)));
    g_fileSystem->CloseFile(dataFile);
}
