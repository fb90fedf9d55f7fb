/*
 * Checks how a unit's definition groups its skins and how a unit picks one of them by a group
 * index and a skin index. Loading a unit definition builds its skins, handing black lists from the
 * first group to the later ones, and a skin shared by two units is built once. At run time the
 * setters move the two indexes, which are saved with the world and counted in its checksum. The
 * fixture loads small skins and units of its own; the last test walks the other units the
 * definition system holds.
 */
#include "Game/Entity/Unit/UnitSkins.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefSystem.h"
#include "Game/Entity/Skin/ISkin.h"
#include "Game/Entity/Skin/ISkinDef.h"
#include "Game/Entity/Skin/SkinEntityDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitSkinsDef.h"
#include "Game/World/WorldMetaEntity.h"
#include "Support/AbilityUnitWorld.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/SkinEntityText.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

using SkinGroup = SkinGroupText;

class UnitSkinsTest : public AbilityUnitWorld
{
protected:
    // SkinEntities has to be static, because it is called to feed the base class before this
    // object exists.
    UnitSkinsTest()
        : AbilityUnitWorld(SkinEntities())
    {
    }

    // The shipped Minion_Fenguard under another name, with other abilities and skin groups.
    static std::string SkinnedUnitText(const char* name, const std::string& abilitiesLines,
                                       const std::vector<SkinGroup>& groups)
    {
        return WithSkinGroups(UnitText(name, abilitiesLines), groups);
    }

    // Test_Skinned wears two groups of two skins; Test_Sharing, loaded after it, shares its first
    // default skin; the two quiet units share a skin that ignores sharing.
    static std::vector<std::string> SkinEntities()
    {
        // The order of the list is part of the setup: Test_Skinned builds Skin-T-Default0 first,
        // and Test_Sharing then finds it built.
        return {SkinText("Skin-T-Default0", {"Test_Strike", "Test_Recall"}),
                SkinText("Skin-T-Default1", {}),
                SkinText("Skin-T-Winter0", {}),
                SkinText("Skin-T-Winter1", {"Test_Blast"}),
                SkinText("Skin-T-Lonely", {}),
                SkinText("Skin-T-Quiet", {"Test_Strike"}, true),
                SkinnedUnitText("Test_Skinned", TwoSetsAbilities(),
                                {{"Default", {"Skin-T-Default0", "Skin-T-Default1"}},
                                 {"Winter", {"Skin-T-Winter0", "Skin-T-Winter1"}}}),
                SkinnedUnitText("Test_Sharing", TwoSetsAbilities(),
                                {{"Default", {"Skin-T-Default0"}}, {"Winter", {"Skin-T-Lonely"}}}),
                SkinnedUnitText("Test_Quiet1", TwoSetsAbilities(), {{"Default", {"Skin-T-Quiet"}}}),
                SkinnedUnitText("Test_Quiet2", TwoSetsAbilities(), {{"Default", {"Skin-T-Quiet"}}})};
    }

    static IUnitDef& UnitDef(const char* name) { return *Proxy(name)->IUnit()->Def(); }
    static ISkinDef& SkinDef(const char* name) { return *Proxy(name)->ISkin()->Def(); }
    static EntityDefId Id(const char* name)
    {
        EntityDefId id;
        id.SetName(name);
        return id;
    }
    // Turns an ability list into plain names, so a failed comparison prints something readable.
    static Strings Names(const UnitSkinAbilitiesDef::AbilityList& list)
    {
        Strings names;
        for (const EntityDefId& id : list)
            names.push_back(id.GetName());
        return names;
    }
    // The group index comes first and the skin index second, in every pair the tests compare.
    static std::pair<int32_t, int32_t> Indexes(const Entity* unit)
    {
        return {unit->IUnit()->skins.SkinGroupIndex(), unit->IUnit()->skins.SkinIndex()};
    }
};
} // namespace

TEST_F(UnitSkinsTest, EachSkinOfALaterGroupTakesTheBlackListOfItsIndexInTheFirstGroupUnlessItHasItsOwn)
{
    EXPECT_EQ(Names(SkinDef("Skin-T-Default0").abilities.blacklistedAbilities),
              (Strings{"Test_Strike", "Test_Recall"}));
    // Skin-T-Winter0 lists nothing itself and has index 0 in its group, so it takes the list of
    // Skin-T-Default0.
    EXPECT_EQ(Names(SkinDef("Skin-T-Winter0").abilities.blacklistedAbilities), (Strings{"Test_Strike", "Test_Recall"}));
    EXPECT_EQ(Names(SkinDef("Skin-T-Default1").abilities.blacklistedAbilities), Strings{});
    // Skin-T-Winter1 keeps its own list although its counterpart, Skin-T-Default1, has none.
    EXPECT_EQ(Names(SkinDef("Skin-T-Winter1").abilities.blacklistedAbilities), Strings{"Test_Blast"});
    // Test_Sharing found its default skin built by Test_Skinned: nothing reaches its other group.
    EXPECT_EQ(Names(SkinDef("Skin-T-Lonely").abilities.blacklistedAbilities), Strings{});
}

TEST_F(UnitSkinsTest, ASharedSkinWarnsWhenAnotherUnitLoadsUnlessItIgnoresSharing)
{
    // The ending is common to the four warnings, one for each part of the skin that is built on
    // loading.
    const std::string tail = " has already been built. This should only occur if "
                             "the skin is shared between multiple units for placeholder purposes : Skin-T-Default0\n";
    {
        OutputCapture capture;
        // Loading the definition a second time meets the built skin again, this time with the
        // output captured.
        UnitDef("Test_Sharing").skins.OnLoaded();
        EXPECT_EQ(
            capture.Prints(),
            (Strings{"*** Warning: Skin EffectAliasTable" + tail, "*** Warning: Skin GroundTypeEffectAliasTable" + tail,
                     "*** Warning: Skin dialog" + tail, "*** Warning: Skin abilitiesDef" + tail}));
        EXPECT_TRUE(capture.Asserts().empty());
    }
    {
        OutputCapture capture;
        UnitDef("Test_Quiet2").skins.OnLoaded();
        EXPECT_TRUE(capture.Prints().empty());
        EXPECT_TRUE(capture.Asserts().empty());
    }
    // The repeated loading has not added the ability a second time.
    EXPECT_EQ(Names(SkinDef("Skin-T-Quiet").abilities.blacklistedAbilities), Strings{"Test_Strike"});
}

TEST_F(UnitSkinsTest, ValidationWarnsOnceForEachBlackListedAbilityTheUnitLacks)
{
    OutputCapture capture;
    // Skin-T-Winter0 has Test_Recall in its built list as well, yet the warning comes once:
    // validation reports the ability for the skin that lists it itself.
    UnitDef("Test_Skinned").skins.Validate(Def("Test_Skinned"));
    EXPECT_EQ(capture.Prints(), Strings{"*** Warning: UnitSkinAbilitiesDef attempting to black list to an ability that "
                                        "isn't on the unit. Unit:Test_Skinned , Skin:Skin-T-Default0 , "
                                        "ability:Test_Recall\n"});
    EXPECT_TRUE(capture.Asserts().empty());
    EXPECT_TRUE(capture.Errors().empty());

    // A group must list skins, and only skins.
    UnitSkinsDef broken;
    // A group without skins fails the first check.
    broken.skinGroupDefs.PushBack().groupName = "Empty";
    // An ability's id in a skin group fails the second check, since the definition it leads to has
    // no skin part.
    broken.skinGroupDefs.PushBack()._skins.ids.PushBack().SetName("Test_Strike");
    capture.Clear();
    broken.Validate(Def("Test_Skinned"));
    EXPECT_EQ(capture.Asserts(), (Strings{"_skins.Count() > 0", "skin != NULL && skin->ISkin() != NULL"}));
}

TEST_F(UnitSkinsTest, ASubAbilityIsBlackListedThroughItsPrimaryAbility)
{
    // Lists Test_Strike and Test_Recall, but not Test_Blast.
    const UnitSkinAbilitiesDef& abilities = SkinDef("Skin-T-Default0").abilities;
    Entity* owner = CreateUnit("Test_Skinned");
    Entity* strike = server.Entities().CreateAbility(Def("Test_Strike"), nullptr, owner);
    Entity* blast = server.Entities().CreateAbility(Def("Test_Blast"), nullptr, owner);
    // Made from Test_Blast, which is not listed, with strike as its primary ability; the answer
    // must therefore come from strike. The same definition without a primary, blast, is allowed.
    Entity* subOfStrike = server.Entities().CreateAbility(Def("Test_Blast"), strike, owner);
    ASSERT_NE(subOfStrike, nullptr);
    EXPECT_TRUE(abilities.IsAbilityBlackListed(strike));
    EXPECT_FALSE(abilities.IsAbilityBlackListed(blast));
    EXPECT_TRUE(abilities.IsAbilityBlackListed(subOfStrike));
    // No ability is never black listed, so callers may pass null.
    EXPECT_FALSE(abilities.IsAbilityBlackListed(nullptr));
    // The built list counts as well as the skin's own.
    EXPECT_TRUE(SkinDef("Skin-T-Winter0").abilities.IsAbilityBlackListed(strike));
}

TEST_F(UnitSkinsTest, ASkinDefinitionKeepsTheFirst26BlackListedAbilitiesOfALongerList)
{
    Strings many;
    // Makes Ability_0 to Ability_26, one more than a skin can hold.
    for (int32_t i = 0; i < 27; ++i)
        many.push_back("Ability_" + std::to_string(i));
    const std::string entity = SkinText("Skin-T-Long", many);
    SkinEntityDef def;
    const RoundTrip::ReadResult read =
        RoundTrip::Read(RoundTrip::Form::Text, entity.substr(entity.find("iSkinDef")), def);
    // The surplus entry is still read past, so whatever follows the list is not mistaken for
    // something else.
    EXPECT_TRUE(read.consumedAll);
    ASSERT_EQ(read.errors.size(), 1u);
    EXPECT_NE(read.errors[0].find("blacklistedAbilityCount exceeds the maximum allowed. 27 requested but only 26 "
                                  "allowed."),
              std::string::npos);
    ASSERT_EQ(def.iSkinDef.abilities.blacklistedAbilitiesFromData.Count(), 26);
    // The last index, 25, holds Ability_25; Ability_26 is the one dropped.
    EXPECT_STREQ(def.iSkinDef.abilities.blacklistedAbilitiesFromData[25].GetName(), "Ability_25");
    // The list built on loading stays empty, because reading fills only the list from the data.
    EXPECT_EQ(def.iSkinDef.abilities.blacklistedAbilities.Count(), 0);
}

TEST_F(UnitSkinsTest, GroupsAndSkinsAreLookedUpByIndexNameAndDefinition)
{
    const UnitSkinsDef& def = UnitDef("Test_Skinned").skins;
    EXPECT_EQ(UnitSkins::FindSkinGroupIndex(def, Id("Skin-T-Winter1")), 1);
    // The skin exists but belongs to another unit, so it is answered like an unknown one, with -1.
    EXPECT_EQ(UnitSkins::FindSkinGroupIndex(def, Id("Skin-T-Quiet")), -1);
    EXPECT_EQ(UnitSkins::FindSkinGroupDef(def, Id("Skin-T-Default1")), &def.skinGroupDefs[0]);
    EXPECT_EQ(UnitSkins::FindSkinGroupDef(def, Id("Nothing")), nullptr);
    EXPECT_EQ(UnitSkins::GetSkinDef(def, 1, 1), &SkinDef("Skin-T-Winter1"));
    // An index of -1, the value for no skin, gives null for the group as well as for the skin.
    EXPECT_EQ(UnitSkins::GetSkinDef(def, -1, 0), nullptr);
    EXPECT_EQ(UnitSkins::GetSkinDef(def, 0, -1), nullptr);
    EXPECT_EQ(UnitSkins::GetSkinGroupDefOrFirst(def, 1), &def.skinGroupDefs[1]);
    // The OrFirst form answers with the first group for -1 and for an index past the end alike.
    EXPECT_EQ(UnitSkins::GetSkinGroupDefOrFirst(def, -1), &def.skinGroupDefs[0]);
    EXPECT_EQ(UnitSkins::GetSkinGroupDefOrFirst(def, 2), &def.skinGroupDefs[0]);
    EXPECT_EQ(def.GetFirstSkinDefOfGroup("Winter"), &SkinDef("Skin-T-Winter0"));
    // Group names are compared with regard to case.
    EXPECT_EQ(def.GetFirstSkinDefOfGroup("winter"), nullptr);
    EXPECT_EQ(def.GetFirstSkinDefOfGroup(""), nullptr);
    EXPECT_STREQ(def.skinGroupDefs[1].GetFirstSkinDefId().GetName(), "Skin-T-Winter0");

    OutputCapture capture;
    // Indexes run from 0 to 1 here, so 2 is past the end: the answer is null and the failed check
    // is reported, first for a group and then for a skin.
    EXPECT_EQ(UnitSkins::GetSkinGroupDef(def, 2), nullptr);
    EXPECT_EQ(UnitSkins::GetSkinDef(def, 0, 2), nullptr);
    // With no groups at all there is no first one to fall back to, so even this form gives null.
    EXPECT_EQ(UnitSkins::GetSkinGroupDefOrFirst(UnitSkinsDef(), 0), nullptr);
    EXPECT_EQ(capture.Asserts(), (Strings{"skinGroupDefs.IsIndexValid(skinGroupIndex)",
                                          "_skins.IsIndexValid(_skinIndex)", "skinGroupDefs.Count() > 0"}));
}

TEST_F(UnitSkinsTest, AGroupNameChoosesTheGroupAndFallsBackToTheFirstGroupAndSkinWithALogLine)
{
    struct Case
    {
        const char* groupName;
        int32_t skinIndex;
        std::pair<int32_t, int32_t> expected;
        const char* log;
    };
    // An empty name means the first group and is not logged. An unknown name also gives the first
    // group but keeps the skin index, so Wintr with 1 ends at 0, 1. A skin index past the end
    // keeps the group and falls back to skin 0, so Winter with 7 ends at 1, 0.
    const Case cases[] = {
        {"Default", 1, {0, 1}, nullptr},
        {"Winter", 1, {1, 1}, nullptr},
        {"", 1, {0, 1}, nullptr},
        {"Wintr",
         1,
         {0, 1},
         "Unit:Test_Skinned does not have SkinGroup with the name:Wintr so setting it to the default skin group."},
        {"Winter",
         7,
         {1, 0},
         "Unit:Test_Skinned 's SkinGroup:Winter does not have a skin in skinIndex:7 so setting it to the default "
         "skin."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.groupName) + " " + std::to_string(c.skinIndex));
        // Each case starts from a new unit at 0, 0, so no case depends on the one before it.
        Entity* unit = CreateUnit("Test_Skinned");
        OutputCapture capture;
        // The answer tells whether the indexes changed, and not whether the name was found: the
        // misspelt name still returns true, because the skin index moved from 0 to 1.
        EXPECT_EQ(unit->IUnit()->skins.SetSkinWithGroupNameAndSkinIndex(c.groupName, c.skinIndex),
                  c.expected != std::make_pair(0, 0));
        EXPECT_EQ(Indexes(unit), c.expected);
        EXPECT_EQ(capture.Prints(), c.log != nullptr ? Strings{std::string(c.log) + "\n"} : Strings{});
        EXPECT_TRUE(capture.Asserts().empty());
    }
}

TEST_F(UnitSkinsTest, SettersChangeOnlyToValidIndexesAndAnswerWhetherAnythingChanged)
{
    Entity* unit = CreateUnit("Test_Skinned");
    UnitSkins& skins = unit->IUnit()->skins;
    EXPECT_EQ(Indexes(unit), std::make_pair(0, 0));
    OutputCapture capture;
    // Setting the indexes already held is valid but changes nothing, so the answer is false.
    EXPECT_FALSE(skins.SetSkin(0, 0));
    EXPECT_TRUE(skins.SetSkinIndex(1));
    EXPECT_FALSE(skins.SetSkinIndex(1));
    // Changing the group keeps the skin index, which takes the unit from 0, 1 to 1, 1.
    EXPECT_TRUE(skins.SetSkinGroupIndex(1));
    EXPECT_FALSE(skins.SetSkinGroupIndex(1));
    EXPECT_EQ(Indexes(unit), std::make_pair(1, 1));
    EXPECT_EQ(skins.GetCurrentSkinDef(), &SkinDef("Skin-T-Winter1"));
    EXPECT_STREQ(skins.GetCurrentSkinDefId().GetName(), "Skin-T-Winter1");
    EXPECT_EQ(skins.GetCurrentSkinDefIndex(), Id("Skin-T-Winter1").Index());
    EXPECT_TRUE(capture.Asserts().empty());

    // The refused calls leave both indexes alone and fail one check each. SetSkin checks the group
    // first and then the skin within the new group, while SetSkinIndex checks within the current
    // group.
    EXPECT_FALSE(skins.SetSkin(2, 0));
    EXPECT_FALSE(skins.SetSkin(0, 2));
    EXPECT_FALSE(skins.SetSkinIndex(-1));
    EXPECT_EQ(Indexes(unit), std::make_pair(1, 1));
    EXPECT_EQ(capture.Asserts(), (Strings{"ThisDef()->skinGroupDefs.IsIndexValid(newSkinGroupIndex)",
                                          "ThisDef()->skinGroupDefs.At(newSkinGroupIndex)._skins.IsIndexValid("
                                          "newSkinIndex)",
                                          "SkinGroupDef()->_skins.IsIndexValid(newSkinIndex)"}));

    // By definition: the skin's own place; an id of no definition gives the first skin, and so
    // does, with a report, a skin the unit does not list.
    capture.Clear();
    skins.SetSkinByDefId(Id("Skin-T-Default1"));
    EXPECT_EQ(Indexes(unit), std::make_pair(0, 1));
    skins.SetSkinByDefId(Id("Skin-T-Winter0"));
    EXPECT_EQ(Indexes(unit), std::make_pair(1, 0));
    // The unit is at 1, 0 before this call, so the return to the first skin is visible, and no
    // error is reported.
    skins.SetSkinByDefId(Id("Nothing"));
    EXPECT_EQ(Indexes(unit), std::make_pair(0, 0));
    EXPECT_TRUE(capture.Errors().empty());
    // Moves the unit off the first skin; otherwise the fallback below would look the same as doing
    // nothing.
    skins.SetSkinIndex(1);
    skins.SetSkinByDefId(Id("Skin-T-Quiet"));
    EXPECT_EQ(Indexes(unit), std::make_pair(0, 0));
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find("Hero:Test_Skinned does not have Skin:Skin-T-Quiet"), std::string::npos);
    EXPECT_TRUE(capture.Asserts().empty());
}

TEST_F(UnitSkinsTest, AProxyWearsNoSkinUntilItsLooksAskForTheFirst)
{
    UnitSkins& skins = Proxy("Test_Skinned")->IUnit()->skins;
    OutputCapture capture;
    // -1, -1 stands for no skin, which differs from the first skin at 0, 0.
    EXPECT_EQ(Indexes(Proxy("Test_Skinned")), std::make_pair(-1, -1));
    EXPECT_EQ(skins.GetCurrentSkinGroupDef(), nullptr);
    EXPECT_EQ(skins.GetCurrentSkinDef(), nullptr);
    EXPECT_TRUE(skins.GetCurrentSkinDefId().IsEmpty());
    // The lookups that must answer something answer the first skin of the first group.
    EXPECT_EQ(skins.GetCurrentSkinDefIndex(), Id("Skin-T-Default0").Index());

    skins.ApplyDefaultSkinToProxy();
    EXPECT_EQ(Indexes(Proxy("Test_Skinned")), std::make_pair(0, 0));
    skins.SetSkinIndex(1);
    // The second call finds a skin already chosen and leaves it, so the default never replaces a
    // choice.
    skins.ApplyDefaultSkinToProxy();
    EXPECT_EQ(Indexes(Proxy("Test_Skinned")), std::make_pair(0, 1));

    // A unit of a world was given its skin when it was made.
    Entity* unit = CreateUnit("Test_Skinned");
    // Puts the unit on the second skin, so that a reset to the first would be noticed.
    unit->IUnit()->skins.SetSkinIndex(1);
    unit->IUnit()->skins.ApplyDefaultSkinToProxy();
    EXPECT_EQ(Indexes(unit), std::make_pair(0, 1));
    EXPECT_TRUE(capture.Asserts().empty());
}

TEST_F(UnitSkinsTest, ANewUnitWearsThePlacedGroupElseTheParamsGroupElseTheFirst)
{
    struct Case
    {
        const char* placedGroup;
        const char* paramsGroup;
        int32_t expectedGroup;
    };
    // A null placedGroup means the unit has no placement, while an empty one means a placement
    // that names no group; in both cases the group from the params is used. If that is empty too,
    // the first group is taken.
    const Case cases[] = {
        {nullptr, "Winter", 1}, {nullptr, "", 0}, {"Winter", "Default", 1}, {"", "Winter", 1}, {"Default", "Winter", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.placedGroup != nullptr ? c.placedGroup : "(none)") + " / " + c.paramsGroup);
        // Declared in the loop body so that it lives through the creation, as params only points
        // to it.
        WorldMetaEntity placement;
        if (c.placedGroup != nullptr)
            placement.skinGroupName = c.placedGroup;
        CreateUnitParams params(Proxy("Test_Skinned"), Vector3(), Matrix33());
        params.teamIndex = 0;
        params.metaEntity = c.placedGroup != nullptr ? &placement : nullptr;
        params.skinGroupName.SetName(c.paramsGroup);
        OutputCapture capture;
        // Creating a unit draws random numbers, which the world allows only within such a scope.
        World::RandModifiableScope simulating(server);
        const Entity* unit = server.Entities().CreateUnit(params);
        ASSERT_NE(unit, nullptr);
        // Only the group can be chosen this way; the skin index starts at 0.
        EXPECT_EQ(Indexes(unit), std::make_pair(c.expectedGroup, 0));
        // A group that exists or is left empty must not produce the fallback's log line.
        for (const std::string& line : capture.Prints())
            EXPECT_EQ(line.find("SkinGroup"), std::string::npos) << line;
    }
}

TEST_F(UnitSkinsTest, TheSkinIsWorldStateThatASavedGameKeepsAndTheChecksumCounts)
{
    Entity* unit = CreateUnit("Test_Skinned");
    int32_t before = 0;
    unit->IUnit()->GetChecksum(before);
    ASSERT_TRUE(unit->IUnit()->skins.SetSkin(1, 1));
    int32_t after = 0;
    unit->IUnit()->GetChecksum(after);
    // The two indexes enter the checksum as their sum: 1 + 1 = 2. The subtraction is done
    // unsigned, where wrapping round is well defined.
    EXPECT_EQ(static_cast<uint32_t>(after) - static_cast<uint32_t>(before), 2u);

    ASSERT_TRUE(CopyStateToClient()) << testing::PrintToString(readResult.errors);
    // The copied unit has the same id in the client as in the server, which is how it is found.
    const Entity* copy = client.Entities().FindEntity(unit->GetId(), EntityType::Unit);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Indexes(copy), std::make_pair(1, 1));
}

// The indexes' sum is kept among the unit's kept parts: each setter and a state read move the
// unit's checksum by the change of the indexes.
TEST_F(UnitSkinsTest, EachSetterAndAReadMoveTheUnitsChecksumByTheIndexesChange)
{
    Entity* unit = CreateUnit("Test_Skinned");
    UnitSkins& skins = unit->IUnit()->skins;
    // The rows run in order on one unit, each from the indexes the row before left: 0, 0 to 0, 1
    // to 1, 1 to 0, 0 to 1, 0. Moving or removing a row changes what the later ones start from.
    const struct
    {
        const char* writer;
        std::function<bool()> change;
        std::pair<int32_t, int32_t> indexes;
    } cases[] = {
        {"SetSkinIndex", [&] { return skins.SetSkinIndex(1); }, {0, 1}},
        {"SetSkinGroupIndex", [&] { return skins.SetSkinGroupIndex(1); }, {1, 1}},
        {"SetSkin", [&] { return skins.SetSkin(0, 0); }, {0, 0}},
        {"read",
         [&] {
             return RoundTrip::Read(RoundTrip::Form::Text, RoundTrip::Lines({"skinGroupIndex 1", "skinIndex 0"}), skins)
                 .IsClean();
         },
         {1, 0}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.writer);
        const std::pair<int32_t, int32_t> old = Indexes(unit);
        int32_t before = 0;
        unit->IUnit()->GetChecksum(before);
        // The change is made between the two checksum readings and must succeed, or the difference
        // would say nothing.
        ASSERT_TRUE(c.change());
        EXPECT_EQ(Indexes(unit), c.indexes);
        int32_t after = 0;
        unit->IUnit()->GetChecksum(after);
        // The sum can fall as well as rise: SetSkin takes the indexes from 1, 1 to 0, 0, a change
        // of -2, which matches because both sides wrap as unsigned numbers.
        EXPECT_EQ(static_cast<uint32_t>(after) - static_cast<uint32_t>(before),
                  static_cast<uint32_t>(c.indexes.first + c.indexes.second - old.first - old.second));
    }
}

TEST_F(UnitSkinsTest, TwoWorldsSwitchingTheSameSkinsKeepEqualChecksums)
{
    Entity* serverUnit = CreateUnit(server, "Test_Skinned");
    Entity* clientUnit = CreateUnit(client, "Test_Skinned");
    ASSERT_TRUE(HaveEqualChecksums(server, client, FullParams()));
    for (int32_t tick = 0; tick < 40; ++tick)
    {
        for (Entity* unit : {serverUnit, clientUnit})
        {
            // Every tenth tick sets a new pair, the same in both worlds: 0, 0 at tick 0, then 1, 0
            // at 10, 0, 1 at 20 and 1, 1 at 30, so the four combinations all occur.
            if (tick % 10 == 0)
                unit->IUnit()->skins.SetSkin((tick / 10) % 2, (tick / 20) % 2);
        }
        RunTick(server);
        RunTick(client);
        ASSERT_TRUE(HaveEqualChecksums(server, client, FullParams())) << "tick " << tick;
    }
    // The same worlds differ once only one unit changes its skin.
    serverUnit->IUnit()->skins.SetSkinGroupIndex(serverUnit->IUnit()->skins.SkinGroupIndex() == 0 ? 1 : 0);
    // The loop leaves both units at 1, 1 and the server's unit has just gone to 0, 1, so the sums
    // are 1 and 2.
    EXPECT_FALSE(HaveEqualChecksums(server, client, FullParams()));
}

TEST_F(UnitSkinsTest, EveryShippedUnitWearsAValidDefaultGroupAndEveryHeroASecondGroup)
{
    OutputCapture capture;
    int32_t units = 0;
    for (int32_t i = 0; i < g_entityDefSystem->GetDefCount(); ++i)
    {
        EntityDef* def = g_entityDefSystem->GetDef(i);
        const std::string name = def->entityDefId.GetName();
        // Units whose names begin with Test_ are this fixture's own and need not follow the rule,
        // such as Test_Quiet1 with its single group.
        if (def->entityType != EntityType::Unit || name.rfind("Test_", 0) == 0)
            continue;
        SCOPED_TRACE(name);
        ++units;
        const UnitSkinsDef& skins = def->proxyEntity->IUnit()->Def()->skins;
        // Stops the test before the first group is read from an empty list.
        ASSERT_GT(skins.skinGroupDefs.Count(), 0);
        EXPECT_STREQ(skins.skinGroupDefs[0].groupName.GetBuffer(), "Default");
        EXPECT_NE(skins.GetFirstSkinDefOfGroup("Default"), nullptr);
        const bool isHero = def->proxyEntity->IUnit()->Def()->traits.HasStaticTrait(UnitTrait::Hero);
        EXPECT_EQ(skins.skinGroupDefs.Count(), isHero ? 2 : 1);
        // Run under the capture, so a black listed ability that the unit lacks shows up as a print
        // at the end.
        skins.Validate(def);
    }
    // Guards against passing without having looked at a single unit.
    EXPECT_GT(units, 0);
    EXPECT_TRUE(capture.Asserts().empty());
    EXPECT_TRUE(capture.Errors().empty());
    EXPECT_TRUE(capture.Prints().empty());
}
