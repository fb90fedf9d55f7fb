// The active hero's combat log fed the events of a client world of the package "Fen" whose active
// player is seat 3 with its hero: what each kind of event adds, the summary it exports at the level the setting
// names, and its attachment to the client world's combat log for the length of a match.
#include "Game/Debug/DebugActiveHeroCombatLog.h"

#include "Core/Utility/Setting.h"
#include "Game/Entity/Buff/IBuffDef.h"
#include "Game/Entity/Damage/DamageInfo.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/CombatLog/WorldCombatLogEvent.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Support/FakeMatchClient.h"
#include "Support/FenUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedPlatformSystems.h"
#include "Support/TestWorldClient.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <rapidjson/document.h>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Fixture that hands events straight to the recorder instead of going through the world's combat
// log, so a test decides every field of an event. The recorder learns who the hero is from the
// client set up here. Exporting is off until a test raises exportLevel.
class DebugActiveHeroCombatLogTest : public FenUnitWorld
{
protected:
    DebugActiveHeroCombatLogTest()
    {
        player = AddPlayer(3, 1);
        AddPlayer(0, 0);
        hero = CreateUnit("Hero_Marrowind", 3);
        // Owned by the hero's seat but not the hero: this separates damage by pets from the hero's
        // own.
        pet = CreateUnit("Minion_Fenguard", 3);
        // The same definition as the hero's, so the recorder cannot tell the two apart by name,
        // only by entity.
        enemy = CreateUnit("Hero_Marrowind", 0);
        client.activePlayerIndex = 3;
        client.activeTeamIndex = 1;
        client.heroUnit = hero;
        client.isSetup = true;
        client.setupParams.GameId = kGameId;
        world.SetWorldClient(&client, nullptr);
    }

    // The world goes while its client still lives.
    ~DebugActiveHeroCombatLogTest() override
    {
        // What the recorder holds is dropped first, while the entities still exist.
        recorder.Clear();
        // A camp made here is linked to its spawner one way only: the link goes before either does.
        for (Entity* camp : camps)
        {
            // A test may have cut the link already, as the one that releases its spawner does.
            if (camp->IUnit()->creepCamp.CreepCampSpawner() != nullptr)
                camp->IUnit()->creepCamp.SetCreepCampSpawner(nullptr);
        }
        OutputCapture capture;
        // Done in this body because the client is a member of this class: it would be destroyed
        // before the base class's destructor runs, with the world still pointing to it.
        world.TeardownState();
        world.Teardown();
    }

    // Gives the proxy entity of a definition, enough for events that need an item or a buff
    // without one being created in the world.
    static Entity* ProxyOf(const char* name)
    {
        EntityDefId id;
        id.SetName(name);
        return id.GetProxyEntity();
    }

    // The DamageInfo is a local whose address goes into the event, so it is valid only during the
    // call: the recorder has to take its numbers there and then. Dealt and blocked amounts are
    // independent, and neither is derived from the other.
    void Damage(Entity* target, Entity* source, DamageType type, DamageSourceType sourceType, float amount,
                float blocked = 0.0f)
    {
        DamageInfo info;
        info.damageType = type;
        info.damageSourceType = sourceType;
        WorldCombatLogEvent event(CombatLogEventKind::Damage, target);
        event._source = source;
        event._damageInfo = &info;
        event._damageDealt = amount;
        event._damageBlocked = blocked;
        recorder.OnCombatLogEvent(event);
    }

    void Heal(Entity* target, HealContext context, float amount)
    {
        WorldCombatLogEvent event(CombatLogEventKind::Heal, target);
        event._healContext = context;
        event._healAmount = amount;
        recorder.OnCombatLogEvent(event);
    }

    // Levels in events count from 0: level 0 here is what the setting and the messages call level
    // 1.
    void LevelGained(Entity* unit, int32_t level)
    {
        WorldCombatLogEvent event(CombatLogEventKind::LevelGained, unit);
        event._level = level;
        recorder.OnCombatLogEvent(event);
    }

    // The event is about the enemy, yet a neutral buff sent this way is recorded: in these tests
    // the buff's traits decide, not the unit.
    void Buff(Entity* buff)
    {
        WorldCombatLogEvent event(CombatLogEventKind::BuffActivated, enemy);
        event._buff = buff;
        recorder.OnCombatLogEvent(event);
    }

    // Takes a null item as well, which the recorder must pass over without an assertion.
    void Purchase(Entity* unit, Entity* item)
    {
        WorldCombatLogEvent event(CombatLogEventKind::ItemPurchased, unit);
        event._item = item;
        recorder.OnCombatLogEvent(event);
    }

    // A camp of the shipped spawner with one creep.
    struct Camp
    {
        Entity* spawner;
        Entity* camp;
        Entity* creep;
    };
    // Links creep to camp and camp to spawner, the chain that leads from a creep that was hit to
    // the spawner named in the route. The camp is remembered so that the destructor can undo its
    // link.
    Camp MakeCamp()
    {
        Camp made{CreateUnit("CreepCampSpawner_Bogwolf"), CreateUnit("CreepCamp_Bogwolf"), CreateUnit("Creep_Bogwolf")};
        made.camp->IUnit()->creepCamp.SetCreepCampSpawner(made.spawner);
        made.creep->IUnit()->creep.SetCreepCamp(made.camp);
        camps.push_back(made.camp);
        return made;
    }

    // Writes an entry as name:id, the form the export uses too. The id is needed because camps
    // made here share one spawner name.
    std::vector<std::string> Route() const
    {
        std::vector<std::string> route;
        for (const DebugActiveHeroCombatLog::RouteEntry& entry : recorder.JunglingRoute())
            route.push_back(std::string(entry.spawnerName.GetBuffer()) + ":" + std::to_string(entry.spawnerId));
        return route;
    }

    // Becomes the start of the export's file name, 812_ followed by the time stamp.
    static constexpr int64_t kGameId = 812;

    FakeMatchClient client;
    // -1 stands for never. Declared before the recorder, which is constructed with it; a value set
    // later in a test still takes effect.
    Setting<int32_t> exportLevel{"autoExportActiveHeroCombatLogLevel", "Debug", -1};
    DebugActiveHeroCombatLog recorder{exportLevel};
    Entity* player = nullptr;
    Entity* hero = nullptr;
    Entity* pet = nullptr;
    Entity* enemy = nullptr;
    std::vector<Entity*> camps;
};

// The enum's value is the slot in the array, so this must not be called with a type that has no
// slot.
float Index(const DebugActiveHeroCombatLog::DamageByType& values, DamageType type)
{
    return values[static_cast<int32_t>(type)];
}

float Index(const DebugActiveHeroCombatLog::DamageBySource& values, DamageSourceType type)
{
    return values[static_cast<int32_t>(type)];
}

// Lists whatever lies in the export folder, directories included, in no particular order.
std::vector<std::string> ExportedFiles(ScopedPlatformSystems& systems)
{
    std::vector<std::string> files;
    const std::filesystem::path folder(systems.UserFolder("Diagnostics/ActiveHeroCombatLog"));
    // Nothing exported may mean that the folder was never made, and iterating over a missing one
    // would throw.
    if (!std::filesystem::is_directory(folder))
        return files;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder))
        files.push_back(entry.path().string());
    return files;
}

std::string ReadWhole(const std::string& path)
{
    // Binary mode keeps the text exactly as written, without translating line ends.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}
} // namespace

TEST_F(DebugActiveHeroCombatLogTest, DamageCountsByWhoDealtAndWhoTookIt)
{
    OutputCapture capture;
    struct Case
    {
        const char* name;
        Entity* target;
        Entity* source;
        DamageType type;
        DamageSourceType sourceType;
    };
    // The amounts double from case to case: 1, 2, 4, 8, 16, 32, 64, 128, 256. Every sum therefore
    // tells which cases went into it, and a wrongly counted hit shows by its own number. They are
    // powers of two, so the float sums are exact.
    const Case cases[] = {
        {"the hero hits an enemy with an attack", enemy, hero, DamageType::Physical, DamageSourceType::AttackAbility},
        {"the hero hits with an item", enemy, hero, DamageType::Magic, DamageSourceType::Item},
        {"the hero hits itself: only taken", hero, hero, DamageType::SelfInflicted, DamageSourceType::SpecialAbility},
        {"an enemy hits the hero", hero, enemy, DamageType::Pure, DamageSourceType::AttackProc},
        {"the hero's pet hits an enemy", enemy, pet, DamageType::Physical, DamageSourceType::AttackAbility},
        {"an enemy hits the pet: nobody's", pet, enemy, DamageType::Physical, DamageSourceType::AttackAbility},
        {"a hit of no type counts nowhere", enemy, hero, DamageType::Invalid, DamageSourceType::AttackAbility},
        {"a hit without a source is nobody's", enemy, nullptr, DamageType::Physical, DamageSourceType::Item},
        {"a hit of no source type counts by type only", enemy, hero, DamageType::Pure, DamageSourceType::Invalid},
    };
    float amount = 1.0f;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Damage(c.target, c.source, c.type, c.sourceType, amount, amount / 2.0f);
        amount *= 2.0f;
    }
    EXPECT_FLOAT_EQ(Index(recorder.TotalDamageDealtByType(), DamageType::Physical), 1.0f);
    EXPECT_FLOAT_EQ(Index(recorder.TotalDamageDealtByType(), DamageType::Magic), 2.0f);
    // The last case alone: a hit without a source type is still added by type. The 64 of the hit
    // without a type is missing from every total.
    EXPECT_FLOAT_EQ(Index(recorder.TotalDamageDealtByType(), DamageType::Pure), 256.0f);
    EXPECT_FLOAT_EQ(Index(recorder.TotalDamageDealtByType(), DamageType::SelfInflicted), 0.0f);
    // 1 and not 65: a hit of no type is left out by source as well, and does not count as a basic
    // attack below.
    EXPECT_FLOAT_EQ(Index(recorder.TotalDamageDealtBySource(), DamageSourceType::AttackAbility), 1.0f);
    EXPECT_FLOAT_EQ(Index(recorder.TotalDamageDealtBySource(), DamageSourceType::Item), 2.0f);
    EXPECT_FLOAT_EQ(Index(recorder.TotalDamageDealtBySource(), DamageSourceType::SpecialAbility), 0.0f);
    EXPECT_EQ(recorder.BasicAttackCount(), 1);
    // The hit on itself appears here with 4 and as 0 among the damage dealt, so it is not counted
    // twice.
    EXPECT_FLOAT_EQ(Index(recorder.TotalDamageTakenByType(), DamageType::SelfInflicted), 4.0f);
    EXPECT_FLOAT_EQ(Index(recorder.TotalDamageTakenByType(), DamageType::Pure), 8.0f);
    EXPECT_FLOAT_EQ(Index(recorder.TotalDamageTakenBySource(), DamageSourceType::SpecialAbility), 4.0f);
    EXPECT_FLOAT_EQ(Index(recorder.TotalDamageTakenBySource(), DamageSourceType::AttackProc), 8.0f);
    // (4 + 8) / 2: what the enemy and the pet's target blocked is not included.
    EXPECT_FLOAT_EQ(recorder.DamageBlocked(), 6.0f) << "half of each hit the hero took";
    // Kept in a total of its own; the 16 is in neither of the hero's tables above.
    EXPECT_FLOAT_EQ(recorder.TotalDamageDealtFromPets(), 16.0f);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(DebugActiveHeroCombatLogTest, HealingLevelsBuffsAndPurchasesAreRecordedOnceAndUpToTheirLimits)
{
    OutputCapture capture;
    Heal(hero, HealContext::PassiveRegeneration, 3.0f);
    Heal(hero, HealContext::WorldAction, 5.0f);
    Heal(hero, HealContext::DamageVamp, 7.0f);
    Heal(enemy, HealContext::WorldAction, 100.0f);
    EXPECT_FLOAT_EQ(recorder.TotalHealthRegeneration(), 3.0f);
    // 5 + 7. The regeneration of 3 is counted separately and not added here, and the enemy's 100
    // is ignored.
    EXPECT_FLOAT_EQ(recorder.TotalHealingReceived(), 12.0f);

    // A hundred ticks make a second, so tick 250 is recorded as 2.5.
    world.SetTick(250);
    const float health = hero->IUnit()->damage.CurrentHitPoints();
    LevelGained(hero, 1);
    world.SetTick(900);
    // The same level again at tick 900: were the first time not kept, the entry would read 9.0.
    LevelGained(hero, 1);
    LevelGained(enemy, 2);
    // One past the last slot, as levels run from 0 to 14. It has to be dropped without an
    // assertion, which the final IsClean confirms.
    LevelGained(hero, 15);
    EXPECT_FLOAT_EQ(recorder.TimeToLevel()[1], 2.5f) << "the first time the level was reached";
    EXPECT_FLOAT_EQ(recorder.HealthAtLevelUp()[1], health);
    // A fraction of the maximum, not a number out of 100.
    EXPECT_FLOAT_EQ(recorder.HealthPercentageAtLevelUp()[1], health / hero->IUnit()->damage.MaxHitPoints());
    EXPECT_FLOAT_EQ(recorder.TimeToLevel()[2], -1.0f) << "another unit's level";
    // -1 marks a level that was not reached; 0 would be a valid time.
    EXPECT_FLOAT_EQ(recorder.TimeToLevel()[0], -1.0f);

    Entity* neutral = ProxyOf("Buff_Slow");
    // The trait is put on the definition, so Buff_Slow counts as a neutral buff while Buff_Stun,
    // sent next, does not.
    IBuffDef::FromDef(neutral->Def())->buffTraits.PushBack(BuffTrait::NeutralMonsterBuff);
    Buff(ProxyOf("Buff_Stun"));
    Entity* item = ProxyOf("Item_IronBlade");
    Purchase(enemy, item);
    Purchase(hero, nullptr);
    // Eleven rounds against a limit of ten. The ticks run from 1000 to 1010, so the tenth entry is
    // from tick 1009, or 10.09 seconds, and the round at 1010 is lost. The same item and buff are
    // sent each time, which shows that repeats are recorded.
    for (int32_t i = 0; i < 11; ++i)
    {
        world.SetTick(1000 + i);
        Buff(neutral);
        Purchase(hero, item);
    }
    ASSERT_EQ(recorder.NeutralBuffs().Count(), 10) << "the eleventh buff is ignored, as is a buff of no trait";
    EXPECT_EQ(recorder.NeutralBuffs()[0].def, neutral->Def());
    EXPECT_FLOAT_EQ(recorder.NeutralBuffs()[9].time, 10.09f);
    ASSERT_EQ(recorder.PurchasedItems().Count(), 10) << "the eleventh purchase is ignored, as are others' purchases";
    EXPECT_EQ(recorder.PurchasedItems()[0].def, item->Def());
    // The first entry is from the loop's first round, so neither the enemy's purchase nor the null
    // item took a place.
    EXPECT_FLOAT_EQ(recorder.PurchasedItems()[0].time, 10.0f);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(DebugActiveHeroCombatLogTest, TheRouteNamesEachCampTheHeroFoughtInWhenItChanges)
{
    OutputCapture capture;
    const Camp a = MakeCamp();
    const Camp b = MakeCamp();
    // Hits on a, a, b, a, a become the route a, b, a: a camp is compared with the last entry only,
    // so returning to an earlier one adds it again.
    for (const Camp* camp : {&a, &a, &b, &a, &a})
        Damage(camp->creep, hero, DamageType::Physical, DamageSourceType::AttackAbility, 1.0f);
    // The last hero hit was in camp a, so if a pet's hit counted, this one in b would add a fourth
    // entry.
    Damage(b.creep, pet, DamageType::Physical, DamageSourceType::AttackAbility, 1.0f);
    // The enemy hero belongs to no camp and leaves the route alone.
    Damage(enemy, hero, DamageType::Physical, DamageSourceType::AttackAbility, 1.0f);
    const std::string nameA = std::string("CreepCampSpawner_Bogwolf:") + std::to_string(a.spawner->GetId());
    const std::string nameB = std::string("CreepCampSpawner_Bogwolf:") + std::to_string(b.spawner->GetId());
    EXPECT_EQ(Route(), (Strings{nameA, nameB, nameA})) << "only the hero's own hits, one entry per change of camp";
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(DebugActiveHeroCombatLogTest, NothingIsWrittenWhileTheSettingIsNever)
{
    ScopedPlatformSystems systems;
    OutputCapture capture;
    // Goes through every level there is, so no level triggers an export while the setting is -1.
    for (int32_t level = 0; level < DebugActiveHeroCombatLog::kLevelCount; ++level)
        LevelGained(hero, level);
    EXPECT_TRUE(ExportedFiles(systems).empty());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(DebugActiveHeroCombatLogTest, TheFirstLevelExportsOnceMemberByMemberWithASpawnerAlreadyReleased)
{
    ScopedPlatformSystems systems;
    // The setting counts levels from 1 and the event from 0, so the value 1 is met by
    // LevelGained(hero, 0).
    exportLevel.SetValue(1);
    OutputCapture capture;
    const Camp camp = MakeCamp();
    Damage(camp.creep, hero, DamageType::Magic, DamageSourceType::SpecialAbility, 2.5f);
    Damage(hero, enemy, DamageType::Physical, DamageSourceType::AttackAbility, 4.0f, 1.0f);
    Purchase(hero, ProxyOf("Item_IronBlade"));
    // Read now, because the spawner's pointer must not be used once the entity is released below.
    const std::string routeEntry = std::string("CreepCampSpawner_Bogwolf:") + std::to_string(camp.spawner->GetId());
    // The spawner goes before the export, which reads only what was kept at the hit.
    camp.camp->IUnit()->creepCamp.SetCreepCampSpawner(nullptr);
    // The unit is prepared for its release before the entity itself is released.
    world.Entities().PrepareUnitRelease(camp.spawner);
    world.Entities().ReleaseEntity(camp.spawner);
    world.SetTick(4200);
    // The first call writes the file. The two after it must not write again: the file still shows
    // -1 for the second level, although the recorder was told of it by the third call.
    LevelGained(hero, 0);
    LevelGained(hero, 0);
    LevelGained(hero, 1);
    const std::vector<std::string> files = ExportedFiles(systems);
    ASSERT_EQ(files.size(), 1u) << "one export, at the first reaching of level 1";
    EXPECT_EQ(std::filesystem::path(files[0]).filename().string(),
              "812_" + std::string(systems.coreApp.GetTimeStamp()) + ".json");

    rapidjson::Document document;
    const std::string text = ReadWhole(files[0]);
    ASSERT_FALSE(document.Parse(text.c_str()).HasParseError()) << text;
    Strings members;
    for (auto i = document.MemberBegin(); i != document.MemberEnd(); ++i)
        members.emplace_back(i->name.GetString());
    // Compares the order as well as the names, since the parsed document keeps its members in file
    // order. A member added to the export has to be added here at the same place.
    EXPECT_EQ(members, (Strings{"heroName",
                                "level",
                                "attributePoints",
                                "lowLevelPlayerPoints",
                                "gearNames",
                                "glyphNames",
                                "purchasedItems",
                                "totalDamageDealt",
                                "totalDamageDealtByType",
                                "totalDamageDealtBySource",
                                "totalDamageDealtFromPets",
                                "basicAttackCount",
                                "totalDamageTaken",
                                "totalDamageTakenByType",
                                "totalDamageTakenBySource",
                                "damageBlocked",
                                "totalHealingReceived",
                                "totalHealthRegeneration",
                                "timeToLevel",
                                "healthAtLevelUp",
                                "healthPercentageAtLevelUp",
                                "jungleRoute",
                                "neutralBuffs"}));
    EXPECT_STREQ(document["heroName"].GetString(), "Hero_Marrowind");
    // Taken from the hero's experience, not from the event, which was sent without the hero really
    // gaining a level.
    EXPECT_EQ(document["level"].GetInt(), hero->IUnit()->experience.Level());
    EXPECT_EQ(document["attributePoints"].MemberCount(), 9u);
    ASSERT_EQ(document["purchasedItems"].Size(), 1u);
    EXPECT_STREQ(document["purchasedItems"][0]["item"].GetString(), "Item_IronBlade");
    EXPECT_DOUBLE_EQ(document["totalDamageDealt"].GetDouble(), 2.5);
    EXPECT_DOUBLE_EQ(document["totalDamageDealtByType"]["Magic"].GetDouble(), 2.5);
    EXPECT_DOUBLE_EQ(document["totalDamageDealtBySource"]["SpecialAbility"].GetDouble(), 2.5);
    // Only one type and one source were dealt, so the count shows that entries without damage are
    // written too.
    EXPECT_EQ(document["totalDamageDealtByType"].MemberCount(), 4u);
    EXPECT_EQ(document["totalDamageDealtBySource"].MemberCount(), 5u);
    // The hero's one hit was a special ability, so it was not a basic attack.
    EXPECT_EQ(document["basicAttackCount"].GetInt(), 0);
    // The full 4 that was dealt; the blocked 1 stands beside it and is not subtracted.
    EXPECT_DOUBLE_EQ(document["totalDamageTaken"].GetDouble(), 4.0);
    EXPECT_DOUBLE_EQ(document["totalDamageTakenBySource"]["AttackAbility"].GetDouble(), 4.0);
    EXPECT_DOUBLE_EQ(document["damageBlocked"].GetDouble(), 1.0);
    const rapidjson::Value& times = document["timeToLevel"];
    ASSERT_EQ(times.Size(), 15u);
    // Tick 4200 at a hundred ticks a second.
    EXPECT_DOUBLE_EQ(times[0].GetDouble(), 42.0);
    // For levels not reached the defaults differ: -1 for the time, but 0 for both health values.
    for (rapidjson::SizeType level = 1; level < 15; ++level)
    {
        EXPECT_DOUBLE_EQ(times[level].GetDouble(), -1.0) << level;
        EXPECT_DOUBLE_EQ(document["healthAtLevelUp"][level].GetDouble(), 0.0) << level;
        EXPECT_DOUBLE_EQ(document["healthPercentageAtLevelUp"][level].GetDouble(), 0.0) << level;
    }
    EXPECT_GT(document["healthAtLevelUp"][0].GetDouble(), 0.0);
    ASSERT_EQ(document["jungleRoute"].Size(), 1u);
    // The spawner is gone by the time of the export, so its name and id must have been copied at
    // the hit.
    EXPECT_EQ(std::string(document["jungleRoute"][0].GetString()), routeEntry);
    // An empty list is still written as an array, so that readers need not check whether the
    // member exists.
    EXPECT_EQ(document["neutralBuffs"].Size(), 0u);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

// Uses a client that builds its own world, without the fixture, to test the attachment that the
// other tests bypass by calling the recorder directly.
TEST(DebugActiveHeroCombatLogClientTest, AClientAttachesTheRecorderForAMatchAndDetachesAndClearsItAtTeardown)
{
    ClientMatchSystems systems;
    Setting<int32_t> exportLevel{"autoExportActiveHeroCombatLogLevel", "Debug", -1};
    // Declared before the client and so destroyed after it, as the client keeps a pointer to it.
    DebugActiveHeroCombatLog recorder{exportLevel};
    TestWorldClient client;
    // Given before Setup, which is where the recorder gets attached to the new world's combat log.
    client.SetCombatLogRecorder(&recorder);
    WorldClientSetupParams params;
    params.SetupType = WorldClientSetupType::Tool;
    params.ShouldSendGameSignals = false;
    OutputCapture capture;
    client.Setup(params);
    ASSERT_NE(client.GetWorld(), nullptr);
    const int32_t attached = client.GetWorld()->CombatLog().CallbackCount();
    EXPECT_EQ(attached, 2) << "the statistics and the recorder";
    client.Teardown("test");
    // The world can still be asked after Teardown. Exactly one callback has left.
    EXPECT_EQ(client.GetWorld()->CombatLog().CallbackCount(), attached - 1);
    client.Setup(params);
    // The same count as in the first match: a recorder left attached or attached twice would raise
    // it.
    EXPECT_EQ(client.GetWorld()->CombatLog().CallbackCount(), attached) << "attached again for the next match";
    client.Teardown("test");
    client.SetCombatLogRecorder(nullptr);
    // The message reads the first assertion only when the check fails, and then there is at least
    // one.
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts()[0];
}

TEST_F(DebugActiveHeroCombatLogTest, AnExportThatCannotBeOpenedIsReportedAndWritesNothing)
{
    ScopedPlatformSystems systems;
    exportLevel.SetValue(1);
    // A folder where the file would go.
    const std::string taken = systems.UserFolder("Diagnostics/ActiveHeroCombatLog") + "/812_" +
                              std::string(systems.coreApp.GetTimeStamp()) + ".json";
    // A directory of exactly the export's name makes opening the file for writing fail.
    std::filesystem::create_directories(taken);
    OutputCapture capture;
    LevelGained(hero, 0);
    EXPECT_EQ(capture.Asserts(), Strings{"dataFile != NULL"});
    EXPECT_TRUE(std::filesystem::is_directory(taken));
    // The count of one is the blocking directory itself, which ExportedFiles lists like a file; an
    // export under another name would make it two.
    EXPECT_EQ(ExportedFiles(systems).size(), 1u) << "nothing beside the folder";
    // The tick was not moved, so the time is 0, which differs from the -1 of a level not reached.
    EXPECT_FLOAT_EQ(recorder.TimeToLevel()[0], 0.0f) << "the level is recorded all the same";
}
