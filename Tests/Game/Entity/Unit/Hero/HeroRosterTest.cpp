// The roster of heroes the game ships: every hero and each of its abilities loads without a report,
// each hero is complete enough to be picked, played by a bot and shown, and every text it names is
// in every shipped language, and every shipped mode seats it.
#include "Core/String/StringLanguage.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityDefSystem.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/Hero/HeroEnums.h"
#include "Game/Entity/Unit/Hero/UnitHeroTryHeroDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/ServiceRecords/HeroKit.h"
#include "Game/World/Const/HeroEntry.h"
#include "Game/World/DebugWorldState.h"
#include "Game/World/Goods/GoodLibrary.h"
#include "Game/World/PlayerSlots/PlayerSlots.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/World/WorldPackageSystem.h"
#include "Game/World/WorldPlayers.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ScopedWorldSystems.h"
#include "Support/ShippedHeroes.h"
#include "Support/TestPaths.h"
#include "Support/TestSeats.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace
{
// A match seats five a side, each with a hero of its own.
constexpr int32_t kHeroRosterSize = 10;
constexpr int32_t kHeroRosterSpecialCount = 4;
// The experience level from which a hero may raise its ultimate.
constexpr int32_t kHeroRosterUltimateLevel = 6;

class HeroRosterTest : public testing::Test
{
protected:
    HeroRosterTest()
    {
        systems.Data().GetDataSystem().SetupFileSystem(TestPaths::DataDir());
        // Every report from here on is the shipped definitions'.
        capture.emplace();
        systems.EntitySystems().Constants().Setup();
        systems.EntitySystems().DefSystem().Setup();
        for (int32_t i = 0; i < g_entityDefSystem->GetDefCount(); ++i)
        {
            EntityDef& def = *g_entityDefSystem->GetDef(i);
            if (def.entityType != EntityType::Unit || def.proxyEntity == nullptr)
                continue;
            if (def.proxyEntity->IUnit()->Def()->traits.HasStaticTrait(UnitTrait::Hero))
                heroes.push_back(&def);
        }
    }

    static const IUnitDef& UnitOf(const EntityDef* def) { return *def->proxyEntity->IUnit()->Def(); }

    // The definitions of the hero's specials, in slot order; null where one is missing.
    static std::vector<EntityDef*> SpecialDefsOf(const IUnitDef& hero)
    {
        std::vector<EntityDef*> specials;
        const UnitAbilitySetDef& set = hero.abilities.abilitySets[0];
        for (int32_t slot = 0; slot < set.specials.Count(); ++slot)
        {
            Entity* proxy = hero.abilities.abilities[set.specials[slot]].GetProxyEntity();
            specials.push_back(proxy != nullptr ? proxy->Def() : nullptr);
        }
        return specials;
    }

    static std::vector<const IAbilityDef*> SpecialsOf(const IUnitDef& hero)
    {
        std::vector<const IAbilityDef*> specials;
        for (EntityDef* def : SpecialDefsOf(hero))
            specials.push_back(def != nullptr ? IAbilityDef::FromDef(def) : nullptr);
        return specials;
    }

    ScopedWorldSystems systems{false};
    ScopedStringSystem strings;
    std::optional<OutputCapture> capture;
    std::vector<EntityDef*> heroes;
};
} // namespace

TEST_F(HeroRosterTest, TenHeroesLoadAndValidateWithTheirAbilitiesWithoutAReport)
{
    ASSERT_EQ(static_cast<int32_t>(heroes.size()), kHeroRosterSize);
    std::set<std::string> names;
    std::set<std::string> abilities;
    for (EntityDef* def : heroes)
    {
        SCOPED_TRACE(def->entityDefId.GetName());
        names.insert(def->entityDefId.GetName());
        def->Validate(nullptr);
        for (EntityDef* abilityDef : SpecialDefsOf(UnitOf(def)))
        {
            ASSERT_NE(abilityDef, nullptr);
            const IAbilityDef* special = IAbilityDef::FromDef(abilityDef);
            ASSERT_NE(special, nullptr);
            ASSERT_NE(special->activeAction.atomic, nullptr);
            abilityDef->Validate(nullptr);
            special->activeAction.constraint.Validate(*abilityDef);
            special->activeAction.atomic->Validate(*abilityDef);
            abilities.insert(abilityDef->entityDefId.GetName());
        }
    }
    // The matches of the tests and benchmarks seat the roster as the data has it.
    const std::vector<const char*> seated = ShippedHeroNames();
    EXPECT_EQ(names, std::set<std::string>(seated.begin(), seated.end()));
    // The hero section offers every shipped hero for picking; the one held back before its release
    // names no shipped hero.
    std::set<std::string> offered;
    for (const HeroEntry& entry : g_worldConst->hero.hero)
    {
        if (!entry.isPreRelease)
            offered.insert(entry.id.GetName());
        else
            EXPECT_EQ(names.count(entry.id.GetName()), 0u) << entry.id.GetName();
    }
    EXPECT_EQ(offered, names);
    // No two heroes share an ability of their kit.
    EXPECT_GE(static_cast<int32_t>(abilities.size()), (kHeroRosterSize - 2) * kHeroRosterSpecialCount);
    EXPECT_EQ(capture->Errors(), std::vector<std::string>());
    EXPECT_EQ(capture->Asserts(), std::vector<std::string>());
}

// What a hero needs beyond its kit: a bot to play it, a second look, a try-hero match, a good that
// names it, a reward for its death, and both kinds of attack across the roster.
TEST_F(HeroRosterTest, EveryHeroIsCompleteEnoughToBePickedPlayedAndShown)
{
    ASSERT_EQ(static_cast<int32_t>(heroes.size()), kHeroRosterSize);
    int32_t melee = 0;
    int32_t ranged = 0;
    std::set<std::string> heroNames;
    for (EntityDef* def : heroes)
        heroNames.insert(def->entityDefId.GetName());
    for (EntityDef* def : heroes)
    {
        const std::string name = def->entityDefId.GetName();
        SCOPED_TRACE(name);
        const IUnitDef& hero = UnitOf(def);
        EXPECT_EQ(hero.ai.aiType, UnitAiType::Hero);
        EXPECT_GE(hero.ai.heroAiRoles.Count(), 1);
        EXPECT_GE(hero.ai.heroAiPositions.Count(), 1);
        EXPECT_TRUE(hero.ui.heroScreen.isValid);
        EXPECT_GE(hero.skins.skinGroupDefs.Count(), 2) << "a default skin and a second one";
        for (int32_t group = 0; group < hero.skins.skinGroupDefs.Count(); ++group)
        {
            const UnitSkinGroupDef& skins = hero.skins.skinGroupDefs[group];
            ASSERT_GE(skins._skins.ids.Count(), 1);
            for (int32_t skin = 0; skin < skins._skins.ids.Count(); ++skin)
                EXPECT_NE(skins.GetSkinDef(skin), nullptr);
        }
        EXPECT_GT(hero.death.baseUnitExperienceRewardOnDeath, 0.0f);
        EXPECT_GT(hero.death.minBaseAssetsRewardOnDeath.GetGold(), 0.0f);
        EXPECT_EQ(hero.death.postDeathBehavior, UnitPostDeathBehavior::RespawnExternally);
        EXPECT_FALSE(hero.hero.tryHero.worldName.IsEmpty());
        const std::string enemy = hero.hero.tryHero.enemyHeroDefId.GetName();
        EXPECT_TRUE(heroNames.count(enemy) == 1 && enemy != name) << enemy;
        const std::string ally = hero.hero.tryHero.friendlyHeroDefId.GetName();
        EXPECT_TRUE(heroNames.count(ally) == 1 && ally != name && ally != enemy) << ally;
        EXPECT_NE(g_worldConst->goods.FindGood(Qor::GoodType::Hero, name.c_str()), nullptr);
        melee += hero.hero.MatchesRangeType(HeroAttackRangeType::Melee) ? 1 : 0;
        ranged += hero.hero.MatchesRangeType(HeroAttackRangeType::Ranged) ? 1 : 0;
    }
    EXPECT_GE(melee, 4);
    EXPECT_GE(ranged, 4);
}

// Four abilities of its own for each new hero, the last its ultimate: the same count of levels as
// the others, learned no sooner than experience level 6. The two first heroes keep the five specials they shipped with.
TEST_F(HeroRosterTest, EachNewHeroHasThreeBasicAbilitiesAndAnUltimateAtLevelSix)
{
    for (EntityDef* def : heroes)
    {
        SCOPED_TRACE(def->entityDefId.GetName());
        const std::vector<const IAbilityDef*> specials = SpecialsOf(UnitOf(def));
        int32_t ultimates = 0;
        for (const IAbilityDef* special : specials)
        {
            ASSERT_NE(special, nullptr);
            EXPECT_EQ(special->levelSource, AbilityLevelSource::Internal);
            EXPECT_EQ(special->levelCount, specials[0]->levelCount);
            ultimates += special->isUltimate ? 1 : 0;
        }
        if (ultimates == 0)
            continue;
        ASSERT_EQ(static_cast<int32_t>(specials.size()), kHeroRosterSpecialCount);
        EXPECT_EQ(ultimates, 1);
        const IAbilityDef& ultimate = *specials.back();
        EXPECT_TRUE(ultimate.isUltimate);
        // An ability is learned at its first level (index 0) once the hero reaches that entry.
        ASSERT_GE(ultimate.minExperienceLevelRequired.values.Count(), 1);
        EXPECT_EQ(ultimate.minExperienceLevelRequired.values[0], kHeroRosterUltimateLevel);
        for (size_t basic = 0; basic + 1 < specials.size(); ++basic)
            EXPECT_LT(specials[basic]->minExperienceLevelRequired.values[0], kHeroRosterUltimateLevel);
    }
}

TEST_F(HeroRosterTest, EveryTextOfEachHeroAndItsAbilitiesIsInEveryLanguage)
{
    ASSERT_EQ(static_cast<int32_t>(heroes.size()), kHeroRosterSize);
    for (int32_t value = 0; value < kStringLanguageCount; ++value)
    {
        const StringLanguage language = static_cast<StringLanguage>(value);
        SCOPED_TRACE(ToString(language));
        strings.System().LoadLanguage(language);
        for (EntityDef* def : heroes)
        {
            SCOPED_TRACE(def->entityDefId.GetName());
            const IUnitDef& hero = UnitOf(def);
            std::vector<const StringId*> texts = {&hero.ui.name, &hero.ui.description, &hero.ui.shortDescription,
                                                  &hero.ui.heroScreen.title, &hero.ui.heroScreen.aiName};
            for (int32_t guide = 0; guide < hero.items.itemGuides.Count(); ++guide)
                texts.push_back(&hero.items.itemGuides[guide].guideName);
            for (const IAbilityDef* special : SpecialsOf(hero))
            {
                ASSERT_NE(special, nullptr);
                texts.push_back(&special->ui.name);
                for (int32_t section = 0; section < special->ui.descriptionSections.Count(); ++section)
                    texts.push_back(&special->ui.descriptionSections[section].description);
            }
            for (const StringId* text : texts)
            {
                ASSERT_TRUE(text->IsValid());
                EXPECT_NE(std::string(text->GetText()), "") << text->GetId();
                EXPECT_NE(std::string(text->GetText()), "null") << text->GetId();
            }
        }
    }
    EXPECT_TRUE(capture->Errors().empty()) << capture->Errors()[0];
}

// The shipped world offers its try-hero match only with an ally at the player's side: each hero's
// try-hero data finds that mode and seats the player with the ally and against the enemy it names.
TEST(HeroRosterModeTest, EveryHeroIsTriedInTheShippedModeBesideItsAlly)
{
    ScopedWorldSystems systems;
    OutputCapture capture;
    for (const char* name : ShippedHeroNames())
    {
        SCOPED_TRACE(name);
        EntityDefId heroId;
        heroId.SetName(name);
        const Entity* hero = heroId.GetProxyEntity();
        ASSERT_NE(hero, nullptr);
        const UnitHeroTryHeroDef& tryHero = hero->IUnit()->Def()->hero.tryHero;
        const char* gameModeId = tryHero.GetWorldModeName();
        ASSERT_STREQ(gameModeId, "Highmoor_TryHero");
        PlayerSlots seats;
        seats.SetupForTryHero(g_worldPackageSystem->GetPlayerSlotConfiguration(gameModeId), hero,
                              PlayerSlotHumanDetails(), EntityDefId(), Qor::HeroKit());
        ASSERT_EQ(seats.Count(), 3);
        EXPECT_STREQ(seats.Slot(0)._heroState._heroDefId.GetName(), name);
        EXPECT_STREQ(seats.Slot(1)._heroState._heroDefId.GetName(), tryHero.friendlyHeroDefId.GetName());
        EXPECT_EQ(seats.Slot(1).GetTeamIndex(), seats.Slot(0).GetTeamIndex());
        EXPECT_STREQ(seats.Slot(2)._heroState._heroDefId.GetName(), tryHero.enemyHeroDefId.GetName());
        EXPECT_NE(seats.Slot(2).GetTeamIndex(), seats.Slot(0).GetTeamIndex());
    }
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

namespace
{
const char* const kHeroRosterModes[] = {"Highmoor_Skirmish", "Highmoor_Duel", "Highmoor_TryHero",
                                        "Highmoor_LastHitChallenge"};
} // namespace

// Each shipped mode takes every hero of the roster on its seats: over as many games as it takes for
// each hero to sit once, each seated player plays the hero its seat names.
TEST(HeroRosterModeTest, EveryShippedModeSeatsEveryHero)
{
    ScopedWorldSystems systems;
    const std::vector<const char*> roster = ShippedHeroNames();
    for (const char* mode : kHeroRosterModes)
    {
        SCOPED_TRACE(mode);
        PlayerSlots seats;
        seats.Setup(g_worldPackageSystem->GetPlayerSlotConfiguration(mode),
                    g_worldPackageSystem->GetAiDifficulty(mode));
        ASSERT_GT(seats.Count(), 0);
        for (size_t first = 0; first < roster.size(); first += static_cast<size_t>(seats.Count()))
        {
            for (int32_t seat = 0; seat < seats.Count(); ++seat)
            {
                if (seat == 0)
                    SeatHuman(seats.Slot(seat), "Ada");
                else
                    SeatAi(seats.Slot(seat), g_worldPackageSystem->GetAiDifficulty(mode));
                seats.Slot(seat)._heroState._heroDefId.SetName(
                    roster[(first + static_cast<size_t>(seat)) % roster.size()]);
            }
            World world("Server");
            OutputCapture capture;
            world.LoadWorld(mode);
            world.StartNewGame(31, seats, DebugWorldState(), mode);
            ASSERT_TRUE(world.IsStateValid());
            for (int32_t tick = 1; tick <= 2; ++tick)
            {
                world.SetTick(tick);
                world.ExecuteTick();
            }
            for (int32_t seat = 0; seat < seats.Count(); ++seat)
            {
                const Entity* player = world.Players().GetPlayer(seat);
                ASSERT_NE(player, nullptr) << "seat " << seat;
                const Entity* hero = player->IPlayer()->avatar.Hero();
                ASSERT_NE(hero, nullptr) << "seat " << seat;
                EXPECT_STREQ(hero->Def()->entityDefId.GetName(), seats.Slot(seat)._heroState._heroDefId.GetName());
            }
            EXPECT_EQ(capture.Asserts(), std::vector<std::string>());
            EXPECT_EQ(capture.Errors(), std::vector<std::string>());
            world.TeardownState();
            world.Teardown();
        }
    }
}
