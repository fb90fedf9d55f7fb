/*
 * Tests the abilities a unit owns: how they are created from its definition, found by set, slot or
 * proxy, switched between ability sets, paid for with resources, checksummed, archived and
 * released. A test creates a unit in a world, often after editing an ability or unit definition,
 * then calls UnitAbilities directly or runs world ticks and reads the result. Much of it rests on
 * one unit, Test_TwoSets, whose two sets share some abilities. Definitions are reached through
 * proxies and edited in place, so an edit meant for new units has to come before the unit is
 * created.
 */
#include "Game/Entity/Unit/UnitAbilities.h"

#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Support/AbilityUnitWorld.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FakeUnitAttributeSources.h"
#include "Support/OutputCapture.h"
#include "Support/TestWorldActionAtomic.h"
#include "Support/WorldStateRecord.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace
{
// A game mode's script that names a recall ability.
class RecallScript : public WorldScript
{
public:
    // Keeps the pointer as given and answers it for every call, so a test decides the recall of
    // units created afterwards by replacing the script.
    explicit RecallScript(Entity* recall)
        : recall(recall)
    {
    }
    Entity* GetRecallAbility() const override { return recall; }

    Entity* recall;
};

class UnitAbilitiesTest : public AbilityUnitWorld
{
protected:
    // Casts away const to reach the definition held by the unit's proxy. An edit through it lasts
    // beyond the statement that made it, which is why the recall test puts its flag back.
    static UnitAbilitiesDef& AbilitiesDefOf(const char* unitName)
    {
        return const_cast<UnitAbilitiesDef&>(Proxy(unitName)->IUnit()->abilities.Def());
    }

    // Turns a list into names in list order, so a failed comparison prints which abilities were
    // there and in which order.
    static std::vector<std::string> NamesOf(const EntityList& list)
    {
        std::vector<std::string> names;
        for (EntityList::ConstIterator i = list.Begin(); i != list.End(); ++i)
            names.push_back((*i)->Def()->entityDefId.GetName());
        return names;
    }
};
} // namespace

TEST_F(UnitAbilitiesTest, AUnitIsCreatedWithItsAbilitiesInDefinitionOrder)
{
    // Set 0 holds Attack, the specials Strike and Blast, and the emote Wave; set 1 holds Attack
    // and the specials Blast and Surge. Grab is a capture and belongs to no set.
    Entity* unit = CreateUnit("Test_TwoSets");
    const UnitAbilities& abilities = unit->IUnit()->abilities;
    const char* names[] = {"Test_Attack", "Test_Strike", "Test_Blast", "Test_Wave", "Test_Grab", "Test_Surge"};
    ASSERT_EQ(abilities.AbilityCount(), 6);
    for (int32_t i = 0; i < 6; ++i)
    {
        const Entity* ability = abilities.AbilityAt(i);
        ASSERT_NE(ability, nullptr);
        EXPECT_STREQ(ability->Def()->entityDefId.GetName(), names[i]);
        // The ids follow the unit's own without a gap, so a unit with id 10 has abilities 11 to
        // 16. Another entity created in between would break this.
        EXPECT_EQ(ability->GetId(), unit->GetId() + 1 + i);
        EXPECT_EQ(ability->IAbility()->OwnerUnit(), unit);
    }
    EXPECT_EQ(NamesOf(server.Entities().EntitiesOfType(EntityType::Ability)),
              std::vector<std::string>(std::begin(names), std::end(names)));
    // New abilities wait in the created list and become updatable with the first tick, so the
    // second count is taken only after one has run.
    EXPECT_EQ(server.Simulation().CreatedAbilities().Count(), 6);
    RunTick(server);
    EXPECT_EQ(server.Simulation().UpdatableAbilities().Count(), 6);
    EXPECT_EQ(abilities.RecallAbility(), nullptr);
    EXPECT_EQ(abilities.DynamicAbility(), nullptr);
}

TEST_F(UnitAbilitiesTest, EveryLookupOfTwoSets)
{
    Entity* unit = CreateUnit("Test_TwoSets");
    // The indices below are positions in the definition's ability list, not slots: Surge is
    // ability 5 but special slot 1 of set 1.
    UnitAbilities& abilities = unit->IUnit()->abilities;
    Entity* attack = abilities.AbilityAt(0);
    Entity* strike = abilities.AbilityAt(1);
    Entity* blast = abilities.AbilityAt(2);
    Entity* wave = abilities.AbilityAt(3);
    Entity* grab = abilities.AbilityAt(4);
    Entity* surge = abilities.AbilityAt(5);

    EXPECT_EQ(abilities.AttackAbility(), attack);
    // Both sets name the same attack, so asking by set gives the same entity and not a second
    // copy.
    EXPECT_EQ(abilities.AttackAbilityOfSet(1), attack);
    EXPECT_EQ(abilities.AttackAbilityDef(), Proxy("Test_Attack"));
    EXPECT_EQ(abilities.SpecialAbility(0), strike);
    EXPECT_EQ(abilities.SpecialAbility(1), blast);
    // A slot past the end of a set is a normal question and answers null without an assert, unlike
    // a set index out of range further down.
    EXPECT_EQ(abilities.SpecialAbility(2), nullptr);
    EXPECT_EQ(abilities.SpecialAbilityOfSet(1, 1), surge);
    EXPECT_EQ(abilities.SpecialCount(1), 2);
    EXPECT_EQ(abilities.EmoteAbility(0), wave);
    EXPECT_EQ(abilities.EmoteCount(1), 0);
    EXPECT_EQ(abilities.CaptureAbility(0), grab);
    EXPECT_EQ(abilities.CaptureAbility(1), nullptr);
    EXPECT_EQ(abilities.FindCaptureAbilityForProxy(Proxy("Test_Grab")), grab);
    EXPECT_EQ(abilities.SpawnAbility(), nullptr);
    EXPECT_EQ(abilities.BuffRewardAbility(), nullptr);
    // Slots are searched over all sets: Surge only stands in set 1.
    EXPECT_EQ(abilities.SpecialSlotOfProxy(Proxy("Test_Blast")), 1);
    EXPECT_EQ(abilities.SpecialSlotOfProxy(Proxy("Test_Surge")), 1);
    // A proxy and the unit's own entity of the same ability lead to the same slot.
    EXPECT_EQ(abilities.SpecialSlotOfProxy(surge), 1);
    EXPECT_EQ(abilities.SpecialSlotOfProxy(Proxy("Test_Wave")), -1);
    EXPECT_EQ(abilities.EmoteSlotOfProxy(Proxy("Test_Wave")), 0);
    EXPECT_EQ(abilities.SetAbilityForProxy(1, Proxy("Test_Attack")), attack);
    // Finds the slot in which the proxy stands in any set, then answers what the asked set has
    // there. Surge stands in slot 1, and slot 1 of set 0 is Blast.
    EXPECT_EQ(abilities.SetAbilityForProxy(0, Proxy("Test_Surge")), blast);
    EXPECT_EQ(abilities.SetAbilityForProxy(0, Proxy("Test_Wave")), wave);

    EXPECT_TRUE(abilities.IsInActiveSet(strike));
    EXPECT_FALSE(abilities.IsInActiveSet(surge));
    // A capture counts as active whichever set is chosen, because it lies outside the sets.
    EXPECT_TRUE(abilities.IsInActiveSet(grab));
    // Specials are found even when their set is not active; Surge is in set 1 while set 0 is
    // active.
    EXPECT_EQ(abilities.FindAbilityByProxy(Proxy("Test_Surge")), surge);
    EXPECT_EQ(abilities.FindAbilityByProxy(Proxy("Test_Grab")), grab);
    EXPECT_EQ(abilities.FindAbilityByProxy(Proxy("Test_Wave")), wave);
    // The attack is not part of this search, although the unit owns it, so null here does not
    // prove that an ability is missing.
    EXPECT_EQ(abilities.FindAbilityByProxy(Proxy("Test_Attack")), nullptr);
    EXPECT_EQ(abilities.FindAbilityByProxy(Proxy("Test_Boon")), nullptr);
    // From here on set 1 is active. It has no emotes, so Wave can no longer be found although the
    // entity still exists.
    abilities.SetActiveAbilitySet(1);
    EXPECT_TRUE(abilities.IsInActiveSet(surge));
    EXPECT_FALSE(abilities.IsInActiveSet(strike));
    EXPECT_EQ(abilities.EmoteAbility(0), nullptr);
    // The emotes of the active set only.
    EXPECT_EQ(abilities.FindAbilityByProxy(Proxy("Test_Wave")), nullptr);

    OutputCapture capture;
    // Each of these three calls raises one assert and still returns a harmless answer: null, 0 and
    // null. The order of the calls is the order of the expected texts.
    EXPECT_EQ(abilities.AbilityAt(6), nullptr);
    EXPECT_EQ(abilities.SpecialCount(2), 0);
    EXPECT_EQ(abilities.SetAbilityForProxy(0, Proxy("Test_Grab")), nullptr);
    EXPECT_EQ(capture.Asserts(),
              (std::vector<std::string>{"abilities.IsIndexValid(index)", "def->abilitySets.IsIndexValid(setIndex)",
                                        "AbilityContext::IsInAbilitySet(context)"}));
}

TEST_F(UnitAbilitiesTest, TheRecallComesFromTheWorldScript)
{
    // The flag only says that the unit wants a recall; which ability it gets is asked of the
    // world's script.
    AbilitiesDefOf("Test_Plain").hasRecall = true;
    {
        // The base script's mode has no recall: the unit has none, and that is no fault.
        OutputCapture capture;
        Entity* unit = CreateUnit("Test_Plain");
        EXPECT_EQ(unit->IUnit()->abilities.RecallAbility(), nullptr);
        EXPECT_TRUE(capture.IsClean());
    }
    server.ReplaceScript(new RecallScript(Proxy("Test_Recall")));
    // A new unit is needed after each change of script, since the recall is made along with the
    // unit's other abilities.
    Entity* unit = CreateUnit("Test_Plain");
    const UnitAbilities& abilities = unit->IUnit()->abilities;
    ASSERT_NE(abilities.RecallAbility(), nullptr);
    EXPECT_EQ(abilities.RecallAbility()->Def(), Def("Test_Recall"));
    EXPECT_EQ(abilities.RecallAbility()->IAbility()->OwnerUnit(), unit);
    EXPECT_EQ(abilities.FindAbilityByProxy(Proxy("Test_Recall")), abilities.RecallAbility());
    // The recall takes part in the search for the ability in use, though it stands outside the
    // sets.
    abilities.RecallAbility()->IAbility()->useState.isUsingAbility = true;
    EXPECT_EQ(abilities.GetAbilityBeingUsed(), abilities.RecallAbility());

    // A script naming an ability of another context.
    server.ReplaceScript(new RecallScript(Proxy("Test_Strike")));
    OutputCapture capture;
    // Strike is a special, so the context check asserts and the unit is left without a recall
    // instead of with a wrong one.
    EXPECT_EQ(CreateUnit("Test_Plain")->IUnit()->abilities.RecallAbility(), nullptr);
    EXPECT_EQ(capture.Asserts(),
              std::vector<std::string>{"proxyRecall->IAbility()->Def()->context == AbilityContext::Recall"});
    AbilitiesDefOf("Test_Plain").hasRecall = false;
}

TEST_F(UnitAbilitiesTest, AnExtraAbilityBecomesTheDynamicAbility)
{
    CreateUnitParams params(Proxy("Test_Plain"), Vector3(), Matrix33());
    params.extraAbility = Proxy("Test_Boon");
    // The test calls the world's CreateUnit itself, because the extra ability travels in the
    // parameters, and so it opens the scope itself too.
    World::RandModifiableScope simulating(server);
    Entity* unit = server.Entities().CreateUnit(params);
    Entity* dynamic = unit->IUnit()->abilities.DynamicAbility();
    ASSERT_NE(dynamic, nullptr);
    EXPECT_EQ(dynamic->Def(), Def("Test_Boon"));
    EXPECT_EQ(dynamic->IAbility()->OwnerUnit(), unit);
}

// The abilities' ids are summed where abilities are created, set and released, not at every
// checksum: each of those moves the checksum by the ids that came or went.
TEST_F(UnitAbilitiesTest, EachCreationSettingAndReleaseMovesTheChecksumByTheIdsThatCameOrWent)
{
    Entity* unit = CreateUnit("Test_TwoSets");
    UnitAbilities& abilities = unit->IUnit()->abilities;
    World::RandModifiableScope simulating(server);
    // Boon is created for the unit but put in no slot, so it counts for the checksum only once
    // SetDynamicAbility has taken it.
    Entity* boon = server.Entities().CreateAbility(Def("Test_Boon"), nullptr, unit);
    ASSERT_NE(boon, nullptr);
    // Adds up the ids in the slots alone; the dynamic ability is left out and has to be added by
    // hand where it matters.
    const auto slotIds = [&abilities] {
        uint32_t sum = 0;
        for (int32_t i = 0; i < abilities.AbilityCount(); ++i)
            sum += static_cast<uint32_t>(abilities.AbilityAt(i)->GetId());
        return sum;
    };
    // The six ids are the unit's id plus 1 to 6, and 1 + 2 + 3 + 4 + 5 + 6 = 21.
    EXPECT_EQ(slotIds(), 6u * static_cast<uint32_t>(unit->GetId()) + 21u);
    // The cases build on each other and cannot be reordered: the release needs Boon to be set, and
    // the creation needs the slots to be empty.
    const struct
    {
        const char* writer;
        // Makes the change and answers how far it moves the checksum.
        std::function<uint32_t()> change;
    } cases[] = {
        {"SetDynamicAbility",
         [&] {
             abilities.SetDynamicAbility(boon);
             return static_cast<uint32_t>(boon->GetId());
         }},
        {"ReleaseAbilities",
         [&] {
             // The sum has to be taken before the release, as the abilities cannot be asked for
             // their ids afterwards.
             const uint32_t gone = slotIds() + static_cast<uint32_t>(boon->GetId());
             abilities.ReleaseAbilities();
             // The checksum falls, which unsigned arithmetic expresses by wrapping: with 100 gone
             // this is 2^32 - 100, the same as after minus before.
             return 0u - gone;
         }},
        {"CreateAbilities",
         [&] {
             // The new entities need not have the old ids, so the expected change is read from the
             // slots after they are filled.
             abilities.CreateAbilities();
             return slotIds();
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.writer);
        int32_t before = 0;
        abilities.GetChecksum(before);
        const uint32_t moved = c.change();
        int32_t after = 0;
        abilities.GetChecksum(after);
        // Both sides are compared as unsigned, so a fall below zero or an overflow wraps in the
        // same way on each.
        EXPECT_EQ(static_cast<uint32_t>(after) - static_cast<uint32_t>(before), moved);
    }
    // The release dropped Boon, and CreateAbilities fills only what the definition names, so the
    // dynamic ability does not come back.
    EXPECT_EQ(abilities.DynamicAbility(), nullptr);
}

TEST_F(UnitAbilitiesTest, ASecondaryAbilityIsCreatedAndReleasedWithItsPrimary)
{
    // The definition must be changed before the unit exists, because the secondary is created
    // together with its primary.
    IAbilityDef& strike = AbilityDef("Test_Strike");
    strike.hasSecondaryAction = true;
    strike.secondaryAbility.SetName("Test_Boon");
    Entity* unit = CreateUnit("Test_TwoSets");
    Entity* primary = unit->IUnit()->abilities.AbilityAt(1);
    Entity* secondary = primary->IAbility()->SecondaryAbility();
    ASSERT_NE(secondary, nullptr);
    EXPECT_EQ(secondary->Def(), Def("Test_Boon"));
    EXPECT_EQ(secondary->IAbility()->PrimaryAbility(), primary);
    EXPECT_EQ(secondary->IAbility()->OwnerUnit(), unit);
    // Six abilities of the unit and the one secondary.
    EXPECT_EQ(server.Entities().EntitiesOfType(EntityType::Ability).Count(), 7);

    OutputCapture capture;
    // The unit is prepared first and released second. Afterwards no ability may be left in the
    // world, the secondary included.
    server.Entities().PrepareUnitRelease(unit);
    server.Entities().ReleaseEntity(unit);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
    EXPECT_EQ(server.Entities().EntitiesOfType(EntityType::Ability).Count(), 0);
    // No tick has run, so the abilities were still waiting in the created list. The release must
    // take them out of it, or the next tick would meet entities that are gone.
    EXPECT_EQ(server.Simulation().CreatedAbilities().Count(), 0);
    strike.hasSecondaryAction = false;
}

TEST_F(UnitAbilitiesTest, SwitchingSetsCarriesCooldownsOnlyIntoAbilitiesThatInheritThem)
{
    Entity* unit = CreateUnit("Test_TwoSets");
    UnitAbilities& abilities = unit->IUnit()->abilities;
    Entity* strike = abilities.AbilityAt(1);
    Entity* blast = abilities.AbilityAt(2);
    Entity* surge = abilities.AbilityAt(5);
    // Three different numbers, so that the values found after the switch show which ability they
    // came from.
    strike->IAbility()->useState.cooldownProgress.progress = 0.25f;
    strike->IAbility()->passiveCooldownProgress.progress = 0.5f;
    blast->IAbility()->useState.cooldownProgress.progress = 0.75f;
    AbilityDef("Test_Surge").inheritAbilitySetCooldown = true;

    // Choosing the set that is already active must change nothing.
    abilities.SetActiveAbilitySet(0);
    EXPECT_EQ(blast->IAbility()->useState.cooldownProgress.progress, 0.75f);
    {
        OutputCapture capture;
        // The unit has sets 0 and 1, so 2 asserts and the active set stays as it was.
        abilities.SetActiveAbilitySet(2);
        EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"def->abilitySets.IsIndexValid(newSetIndex)"});
        EXPECT_EQ(abilities.ActiveAbilitySetIndex(), 0);
    }
    abilities.SetActiveAbilitySet(1);
    EXPECT_EQ(abilities.ActiveAbilitySetIndex(), 1);
    // Slot 0: Strike gives way to Blast, which does not inherit.
    EXPECT_EQ(blast->IAbility()->useState.cooldownProgress.progress, 0.75f);
    // Slot 1: Blast gives way to Surge, which does.
    EXPECT_EQ(surge->IAbility()->useState.cooldownProgress.progress, 0.75f);
    // Surge takes Blast's passive progress, which is still complete. The 0.5 set on Strike goes
    // nowhere, because Strike's place passes to Blast.
    EXPECT_EQ(surge->IAbility()->passiveCooldownProgress.progress, 1.0f);
}

TEST_F(UnitAbilitiesTest, UsesExecutionTimesAndAutoCastReadTheAbilitiesWithAnActiveAction)
{
    Entity* unit = CreateUnit("Test_TwoSets");
    UnitAbilities& abilities = unit->IUnit()->abilities;
    // With nothing executed the answer is the lowest float, so any real time compares as later.
    EXPECT_EQ(abilities.LastAbilityExecuteTime(), -std::numeric_limits<float>::max());
    EXPECT_EQ(abilities.GetAbilityBeingUsed(), nullptr);

    Entity* blast = abilities.AbilityAt(2);
    Entity* surge = abilities.AbilityAt(5);
    // Gives these three an action type other than Invalid, which is what makes an ability count as
    // active. Strike keeps none and so stays out of the results below.
    for (const char* name : {"Test_Blast", "Test_Surge", "Test_Attack"})
        AbilityDef(name).activeAction.type = static_cast<WorldActionType>(0);
    blast->IAbility()->lastExecuteTime = 4.0f;
    surge->IAbility()->lastExecuteTime = 9.0f;
    abilities.AbilityAt(0)->IAbility()->lastExecuteTime = 20.0f;
    // The attack does not count.
    EXPECT_EQ(abilities.LastAbilityExecuteTime(), 9.0f);
    EntityList autoCast;
    abilities.CollectAutoCastAbilities(autoCast);
    // Strike has no active action and Surge is in the other set, so only Blast remains. The attack
    // has an action but is not collected.
    EXPECT_EQ(NamesOf(autoCast), std::vector<std::string>{"Test_Blast"});
    abilities.SetActiveAbilitySet(1);
    autoCast.Clear();
    abilities.CollectAutoCastAbilities(autoCast);
    EXPECT_EQ(NamesOf(autoCast), (std::vector<std::string>{"Test_Blast", "Test_Surge"}));

    abilities.AbilityAt(4)->IAbility()->useState.isUsingAbility = true;
    surge->IAbility()->useState.isUsingAbility = true;
    // Two abilities are marked as in use, and the capture at index 4 is the one answered, not
    // Surge.
    EXPECT_EQ(abilities.GetAbilityBeingUsed(), abilities.AbilityAt(4));
    // Undoes the edit of the definitions made above.
    for (const char* name : {"Test_Blast", "Test_Surge", "Test_Attack"})
        AbilityDef(name).activeAction.type = WorldActionType::Invalid;
}

TEST_F(UnitAbilitiesTest, ALevelUpCompletesTheCooldownsOfLearnedInternalSpecials)
{
    Entity* unit = CreateUnit("Test_TwoSets");
    UnitAbilities& abilities = unit->IUnit()->abilities;
    // Only abilities that keep their own level are reset, so both specials are switched to that
    // source and differ just in being learned.
    AbilityDef("Test_Strike").levelSource = AbilityLevelSource::Internal;
    AbilityDef("Test_Blast").levelSource = AbilityLevelSource::Internal;
    IAbility& strike = *abilities.AbilityAt(1)->IAbility();
    IAbility& blast = *abilities.AbilityAt(2)->IAbility();
    // Level 0 is the first learned level and not the sign of an unlearned ability.
    strike.internalLevel = 0;
    strike.useState.cooldownProgress.progress = 0.3f;
    strike.passiveCooldownProgress.progress = 0.6f;
    // Not learned yet.
    blast.useState.cooldownProgress.progress = 0.3f;
    abilities.ResetInternalAbilityCooldowns();
    // Progress runs up to 1, which means ready, so a reset sets it to 1 and not to 0.
    EXPECT_EQ(strike.useState.cooldownProgress.progress, 1.0f);
    EXPECT_EQ(strike.passiveCooldownProgress.progress, 1.0f);
    EXPECT_EQ(blast.useState.cooldownProgress.progress, 0.3f);
}

TEST_F(UnitAbilitiesTest, ResourcesAnswerByTypeAndChangeWithinTheirMaximum)
{
    Entity* unit = CreateUnit("Test_TwoSets");
    UnitAbilities& abilities = unit->IUnit()->abilities;
    // Mana starts full, Rage empty.
    EXPECT_EQ(abilities.ResourcePoints(AbilityResourceType::Mana), 100.0f);
    // The unit has Mana and Rage but no Energy. A type it lacks answers 0 points, while Health is
    // passed on to the unit's hit points.
    EXPECT_EQ(abilities.ResourcePoints(AbilityResourceType::Rage), 0.0f);
    EXPECT_EQ(abilities.ResourcePoints(AbilityResourceType::Energy), 0.0f);
    EXPECT_EQ(abilities.ResourcePoints(AbilityResourceType::Health), unit->IUnit()->damage.CurrentHitPoints());
    EXPECT_EQ(abilities.MaxResourcePoints(AbilityResourceType::Health), unit->IUnit()->damage.MaxHitPoints());
    EXPECT_EQ(abilities.MaxResourcePoints(AbilityResourceType::Energy), 0.0f);
    // The maximum is 0 here, so a plain division would be 0 / 0. The fraction answers 0 instead.
    EXPECT_EQ(abilities.ResourceFraction(AbilityResourceType::Energy), 0.0f);
    EXPECT_EQ(abilities.ResourceFraction(AbilityResourceType::Invalid), 0.0f);

    // One change and what must be left afterwards in the resource named by type, with the number
    // of asserts the change may raise.
    struct Case
    {
        const char* what;
        void (*change)(UnitAbilities&);
        AbilityResourceType type;
        float points;
        size_t asserts;
    };
    // The rows run on the same unit and each starts where the last one ended: Mana goes 100, 70,
    // 100, 0, then 1, 100 and 0 again. A row moved or removed shifts the numbers after it.
    const Case cases[] = {
        {"remove", [](UnitAbilities& a) { a.RemoveResourcePoints(AbilityResourceType::Mana, 30.0f); },
         AbilityResourceType::Mana, 70.0f, 0},
        {"add beyond the maximum",
         [](UnitAbilities& a) { a.AddResourcePoints(AbilityResourceType::Mana, 50.0f, true); },
         AbilityResourceType::Mana, 100.0f, 0},
        {"a partial drain stops at 0",
         [](UnitAbilities& a) { a.RemoveResourcePoints(AbilityResourceType::Mana, 250.0f); }, AbilityResourceType::Mana,
         0.0f, 0},
        {"set above the maximum", [](UnitAbilities& a) { a.SetResourcePoints(AbilityResourceType::Rage, 80.0f); },
         AbilityResourceType::Rage, 50.0f, 0},
        {"set negative", [](UnitAbilities& a) { a.SetResourcePoints(AbilityResourceType::Rage, -5.0f); },
         AbilityResourceType::Rage, 0.0f, 1},
        {"a slot outside", [](UnitAbilities& a) { a.SetResourcePointsAtSlot(2, 5.0f); }, AbilityResourceType::Rage,
         0.0f, 1},
        {"passive change", [](UnitAbilities& a) { a.UpdatePassiveAbilityResourceChange(0.5f); },
         AbilityResourceType::Mana, 1.0f, 0},
        {"reset", [](UnitAbilities& a) { a.ResetResourcePoints(); }, AbilityResourceType::Mana, 100.0f, 0},
        {"empty", [](UnitAbilities& a) { a.EmptyResourcePoints(); }, AbilityResourceType::Mana, 0.0f, 0},
        {"an unused type changes nothing",
         [](UnitAbilities& a) { a.AddResourcePoints(AbilityResourceType::Energy, 5.0f, false); },
         AbilityResourceType::Energy, 0.0f, 0},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.what);
        OutputCapture capture;
        // Half a second of passive change yields 1 Mana in its row, a rate of 2 per second.
        each.change(abilities);
        EXPECT_EQ(abilities.ResourcePoints(each.type), each.points);
        EXPECT_EQ(capture.Asserts().size(), each.asserts);
    }
    // Mana stands at 0 after the table, so 25 of a maximum of 100 is a quarter.
    abilities.AddResourcePoints(AbilityResourceType::Mana, 25.0f, false);
    EXPECT_EQ(abilities.ResourceFraction(AbilityResourceType::Mana), 0.25f);
    {
        OutputCapture capture;
        // A negative amount is refused with a print and no change; taking points away is the work
        // of RemoveResourcePoints.
        abilities.AddResourcePoints(AbilityResourceType::Mana, -5.0f, false);
        EXPECT_EQ(abilities.ResourcePoints(AbilityResourceType::Mana), 25.0f);
        EXPECT_EQ(capture.Prints().size(), 1u);
    }
    // The maximum grows with the level; the points follow a level-up by the per-level amount.
    unit->IUnit()->experience.SetLevel(2, false);
    EXPECT_EQ(abilities.MaxResourcePoints(AbilityResourceType::Mana), 120.0f);
    // The maximum rose by 20 and so did the points, 25 to 45. Keeping the fraction instead would
    // have given 30.
    EXPECT_EQ(abilities.ResourcePoints(AbilityResourceType::Mana), 45.0f);
}

TEST_F(UnitAbilitiesTest, NoPassiveGainForTheDeadTheUngainingOrWithRegenerationOff)
{
    Entity* unit = CreateUnit("Test_TwoSets");
    UnitAbilities& abilities = unit->IUnit()->abilities;
    // Starting from 0 makes the smallest gain visible and leaves room below the maximum.
    abilities.EmptyResourcePoints();
    server.GetDebugWorldState().ignorePassiveRegeneration = true;
    abilities.UpdatePassiveAbilityResourceChange(0.5f);
    EXPECT_EQ(abilities.ResourcePoints(AbilityResourceType::Mana), 0.0f);
    server.GetDebugWorldState().ignorePassiveRegeneration = false;

    // The trait stops the gain on its own, since the debug switch has been turned off again.
    unit->IUnit()->traits.AddDynamicTrait(UnitTrait::CannotGainAbilityResource);
    abilities.UpdatePassiveAbilityResourceChange(0.5f);
    EXPECT_EQ(abilities.ResourcePoints(AbilityResourceType::Mana), 0.0f);
    unit->IUnit()->traits.RemoveDynamicTrait(UnitTrait::CannotGainAbilityResource);

    // The world's regeneration step runs every 50th tick with half a second.
    server.SetTick(49);
    RunTick(server);
    RunTick(server);
    EXPECT_EQ(abilities.ResourcePoints(AbilityResourceType::Mana), 1.0f);
}

TEST_F(UnitAbilitiesTest, TwoWorldsKeepEqualChecksumsAndAStateReloadsToTheSameChecksum)
{
    // Entity contents are included, otherwise a difference in points or active set could go
    // unseen.
    WorldChecksumParams params;
    params.includeSystems = true;
    params.includeEntityContents = true;
    // Both worlds get the same calls in the same order, which gives the units equal ids and equal
    // starting states. Mana begins at 100 - 60 = 40.
    for (World* world : {&server, &client})
    {
        Entity* unit = CreateUnit(*world, "Test_TwoSets");
        unit->IUnit()->abilities.RemoveResourcePoints(AbilityResourceType::Mana, 60.0f);
        unit->IUnit()->abilities.SetActiveAbilitySet(1);
    }
    // 120 ticks in a row contain at least two regeneration steps, so the comparison also covers
    // points that change over time. It stops at the first tick where the worlds part.
    for (int32_t tick = 0; tick < 120; ++tick)
    {
        RunTick(server);
        RunTick(client);
        ASSERT_TRUE(HaveEqualChecksums(server, client, params)) << tick;
    }
    const Entity* unit = server.Entities().Units().GetAt(server.Entities().Units().Count() - 1);
    EXPECT_GT(unit->IUnit()->abilities.ResourcePoints(AbilityResourceType::Mana), 40.0f);

    OutputCapture capture;
    // The client must be emptied before the state is read into it, as its own unit would otherwise
    // still be there.
    client.TeardownState();
    WorldStateRecord written(server);
    WorldStateRecord read(client);
    const RoundTrip::ReadResult result =
        RoundTrip::Read(RoundTrip::Form::Binary, RoundTrip::Write(RoundTrip::Form::Binary, written), read);
    ASSERT_TRUE(read.isRead) << testing::PrintToString(result.errors);
    EXPECT_TRUE(HaveEqualChecksums(server, client, params));
    const Entity* copy = client.Entities().FindEntity(unit->GetId(), EntityType::Unit);
    EXPECT_EQ(copy->IUnit()->abilities.ActiveAbilitySetIndex(), 1);
    // The owner has to be the unit in the client's world. A pointer that still led to the server's
    // unit would pass a comparison of ids but not this one.
    EXPECT_EQ(copy->IUnit()->abilities.AbilityAt(5)->IAbility()->OwnerUnit(), copy);
}

TEST_F(UnitAbilitiesTest, ValidationNamesEveryAbilityThatDoesNotFitItsPlace)
{
    UnitAbilitiesDef& def = AbilitiesDefOf("Test_TwoSets");
    EntityDef& unitDef = *Def("Test_TwoSets");
    {
        OutputCapture capture;
        // The untouched definition must be clean, otherwise an error in the cases below could not
        // be put down to what the case spoiled.
        def.Validate(unitDef);
        EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Errors());
    }
    struct Case
    {
        // Changes a copy of the definition in one place.
        const char* what;
        void (*spoil)(UnitAbilitiesDef&);
        const char* message;
    };
    // The unit has six abilities, so the valid indices are 0 to 5 and both 9 and 7 lie outside.
    // Index 1 is valid but names Strike, a special, which does not fit a capture.
    const Case cases[] = {
        {"a resource of Health", [](UnitAbilitiesDef& d) { d.resources[1].type = AbilityResourceType::Health; },
         "Test_TwoSets 's resource at index: 1 has an invalid type: Health"},
        {"a special index outside", [](UnitAbilitiesDef& d) { d.abilitySets[0].specials[1] = 9; },
         "Invalid Special ability index: 9\nEntity: Test_TwoSets"},
        {"a capture of another context", [](UnitAbilitiesDef& d) { d.captureIndices[0] = 1; },
         "Invalid ability "
         "context.\n\nAbilitySource:Test_TwoSets\nAbility:Test_Strike\nRequested:Capture\nActual:Special"},
        {"no sets", [](UnitAbilitiesDef& d) { d.abilitySets.Clear(); }, "Entity: Test_TwoSets has 0 ability sets"},
        {"a spawn index outside", [](UnitAbilitiesDef& d) { d.spawnIndex = 7; },
         "Invalid Spawn ability index: 7\nEntity: Test_TwoSets"},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.what);
        // Spoiling a copy keeps the shared definition intact for the next case and the next test.
        UnitAbilitiesDef spoiled = def;
        each.spoil(spoiled);
        OutputCapture capture;
        spoiled.Validate(unitDef);
        // Looks for the message among all errors and not for it alone, since one spoiled entry may
        // lead to further reports.
        EXPECT_NE(std::find(capture.Errors().begin(), capture.Errors().end(), each.message), capture.Errors().end())
            << testing::PrintToString(capture.Errors());
    }
    {
        // Blast first held by set 0 may not follow set 0; Surge first held by set 1 must.
        AbilityDef("Test_Surge").levelSource = AbilityLevelSource::FixedLevel0;
        OutputCapture capture;
        def.Validate(unitDef);
        // Surge first appears in set 1, so its level has to follow the ability in the same slot of
        // set 0. A fixed level breaks that rule.
        EXPECT_EQ(capture.Errors(),
                  std::vector<std::string>{"Test_Surge has levelSource FixedLevel0 which is incompatible with Entity: "
                                           "Test_TwoSets which has a firstAbilitySetIndex of 1"});
        AbilityDef("Test_Surge").levelSource = AbilityLevelSource::DefaultAbilitySetAbilityLevel;
        // Surge now follows Blast, which holds slot 1 of set 0, so the two must have equally many
        // levels: 1 against 2 is an error.
        AbilityDef("Test_Blast").levelCount = 2;
        // Without this the error from the step before would still be in the list and the exact
        // comparison would fail.
        capture.Clear();
        def.Validate(unitDef);
        EXPECT_EQ(capture.Errors(),
                  std::vector<std::string>{"Test_Surge has levelCount 1 which is different than it's defaultSetAbility "
                                           "Test_Blast 's levelCount of 2 in Entity: Test_TwoSets"});
        AbilityDef("Test_Blast").levelCount = 1;
    }
    {
        AbilityResourceCost cost;
        // A cost must be payable with a resource the unit has, and Test_TwoSets has only Mana and
        // Rage.
        cost.resourceType = AbilityResourceType::Energy;
        AbilityDef("Test_Strike").resourceCosts.PushBack(cost);
        OutputCapture capture;
        def.Validate(unitDef);
        EXPECT_EQ(capture.Errors(), std::vector<std::string>{"Test_Strike has resourceCostType Energy which is "
                                                             "incompatible with Unit: Test_TwoSets which has type Mana "
                                                             "and Rage"});
        AbilityDef("Test_Strike").resourceCosts.Clear();
    }
}

TEST_F(UnitAbilitiesTest, TheExpectedDamageCountsTheAttackAndTheSpecialsReadyNow)
{
    FakeUnitAttributeSources sources;
    // The test data brings no world constants: a critical strike is given its damage here.
    systems.EntitySystems().Constants().attack.baseAttackCriticalDamagePercent = 2.0f;
    Entity* unit = CreateUnit("Test_TwoSets");
    sources.AddBuffModifier(unit, UnitFloatModifierType::AttackCriticalChanceAdditive, 0.5f);
    // The modifier reaches the attributes only through this recalculation, so the chance must be
    // read after it.
    unit->IUnit()->attributes.RecalculateModifierState();
    const float chance = unit->IUnit()->attributes.GetAttributeValue(UnitAttributeType::CriticalStrikeChance);
    const float criticalDamage = unit->IUnit()->attributes.GetAttributeValue(UnitAttributeType::CriticalStrikeDamage);
    // Were the product 0, the attack would give the same number with and without criticals and the
    // test would not notice a missing term.
    ASSERT_GT(chance * criticalDamage, 0.0f);
    // Each named ability deals its "Damage0" of the type every cooldown of its "AbilityCooldown".
    struct Dealer
    {
        const char* name;
        DamageType type;
        bool canBeCritical;
        float damage;
        float cooldown;
    };
    const Dealer dealers[] = {
        {"Test_Attack", DamageType::Physical, true, 50.0f, 2.0f},
        {"Test_Strike", DamageType::Magic, false, 30.0f, 10.0f},
        {"Test_Blast", DamageType::Magic, false, 40.0f, 4.0f},
        {"Test_Surge", DamageType::Pure, false, 100.0f, 1.0f},
    };
    // Sized once before the loop, because each action keeps a pointer to its element; growing the
    // vector later could move the elements away.
    std::vector<DamageInfo> infos(std::size(dealers));
    for (size_t i = 0; i < std::size(dealers); ++i)
    {
        const Dealer& dealer = dealers[i];
        IAbilityDef& def = AbilityDef(dealer.name);
        TestWorldActionAtomic* atomic = MakeTestAction(
            def.activeAction, WorldActionType::UseEntityOperatorsOnSingleEntity, WorldActionConstraintType::None);
        infos[i].damageType = dealer.type;
        infos[i].canBeCriticalDamage = dealer.canBeCritical;
        // Makes the test action answer the question for damage with the value Damage0 and the type
        // and critical flag in infos[i], which is all the estimate needs from it.
        atomic->answeredProperty = WorldActionProperty::Damage;
        atomic->answerValue = WorldActionValueType::Damage0;
        atomic->answerExtra = &infos[i];
        def.valueTables[static_cast<int32_t>(WorldActionValueType::Damage0)].InitFixed(dealer.damage);
        def.valueTables[static_cast<int32_t>(WorldActionValueType::AbilityCooldown)].InitFixed(dealer.cooldown);
        def.activeCooldownTimeValue = WorldActionValueType::AbilityCooldown;
        // No rate scalar, so the cooldown in the table is divided by as it stands.
        def.activeCooldownRateScalarType = AbilityCooldownRateScalarType::None;
    }
    UnitAbilities& abilities = unit->IUnit()->abilities;
    // A hit of 50 that can be critical is worth 50 plus 50 x chance x critical damage on average,
    // spread over its cooldown of 2.
    const DamagePerType attack = abilities.AbilityAt(0)->IAbility()->ExpectedDamagePerCooldown();
    EXPECT_FLOAT_EQ(attack[static_cast<int32_t>(DamageType::Physical)],
                    (50.0f + 50.0f * chance * criticalDamage) / 2.0f);
    EXPECT_EQ(attack[static_cast<int32_t>(DamageType::Magic)], 0.0f);

    // The blast cools down; the surge is not in the active set.
    abilities.AbilityAt(2)->IAbility()->useState.cooldownProgress.progress = 0.5f;
    const DamagePerType total = abilities.ExpectedDamagePerCooldown();
    EXPECT_FLOAT_EQ(total[static_cast<int32_t>(DamageType::Physical)],
                    attack[static_cast<int32_t>(DamageType::Physical)]);
    // Strike alone: 30 / 10 = 3. Surge would show as 100 Pure if abilities outside the active set
    // were counted.
    EXPECT_FLOAT_EQ(total[static_cast<int32_t>(DamageType::Magic)], 3.0f);
    EXPECT_EQ(total[static_cast<int32_t>(DamageType::Pure)], 0.0f);

    // An action that names no damage, or a use without a cooldown, expects none.
    AbilityDef("Test_Strike").valueTables[static_cast<int32_t>(WorldActionValueType::AbilityCooldown)].InitFixed(0.0f);
    // Strike's cooldown is now 0 and must not be divided by, and the attack gets an action that
    // answers no damage. With Blast still cooling down nothing is left to count, so each type must
    // be exactly 0.
    AbilityDef("Test_Attack").activeAction.atomic.reset();
    AbilityDef("Test_Attack").activeAction.type = WorldActionType::AddBonusDamage;
    const DamagePerType none = abilities.ExpectedDamagePerCooldown();
    for (int32_t i = 0; i < DamagePerType::Count(); ++i)
        EXPECT_EQ(none[i], 0.0f) << i;
}
