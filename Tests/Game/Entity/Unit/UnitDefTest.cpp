/*
 * Checks unit definitions as archive data, as loaded game data and under validation. One golden
 * text feeds the archive tests: it is read into a UnitEntityDef, written back in different forms
 * and compared, and the validation test changes a single trait in it. The tests on shipped units
 * create ScopedWorldSystems first, then reach definitions and proxy units through
 * g_entityDefSystem, g_worldConst and EntityDefId. The global g_unitDefBeingRead is shared by all
 * reads, so a test that sets it by hand has to end with it null again.
 */
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/EntityDefSystem.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitEntityDef.h"
#include "Game/World/WorldConst.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedWorldSystems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Written output is compared with this text character for character, so a field added to, moved in
// or dropped from the written form must change here too. Tabs give the nesting, and a count stands
// ahead of the items it counts: traitCount 2 is followed by two trait lines, idCount 2 by two id
// lines.
const std::string kGolden = RoundTrip::Lines({
    "iUnitDef",
    "\tisInGrids true",
    "\tattributes",
    "\t\tisAffectedByPlayerItemsAndAttributes true",
    "\tattack",
    "\t\tbaseAttackPower 40.5",
    "\t\tperLevelAttackPower 2.5",
    "\t\tperLevelAttackCooldownRateScalar 0.125",
    "\t\tbaseAttackCriticalChance 0.25",
    "\t\tshowAttackTargetEffect true",
    "\tui",
    "\t\tminiMap",
    "\t\t\ticonType \"PixelBox\"",
    "\t\t\ticonSize 4, 4",
    "\t\tisSelectable true",
    "\t\tselectionRadius 0.75",
    "\t\tshowInfoCardOnMainViewHover false",
    "\t\theroScreen",
    "\t\t\tisValid false",
    "\t\trudizozovu",
    "\t\t\tisLinkedToTopic false",
    "\t\ttoolColorForBoundingBox ffffffff",
    "\t\tmainViewOverlayHeightScalar 1.0",
    "\t\tmainViewOverlayDepthScalar 1.0",
    "\t\tmainViewOverlayAlwaysVisible false",
    "\t\thasLowPickPriority false",
    "\t\tfloatingTextYOffset 1.5",
    "\t\tisVisibleOnMiniMap true",
    "\t\tmainViewHealthBarType \"MinionSmall\"",
    "\t\thasDelayedBarPercentages false",
    "\t\tselectionGroupId 2",
    "\t\tname \"Unit_Test_Name\"",
    "\t\tdescription \"\"",
    "\t\tshortDescription \"\"",
    "\trender",
    "\t\tvisualScaleAdjustRange",
    "\t\t\tmin 0.9",
    "\t\t\tmax 1.25",
    "\t\tisShadowReceiver true",
    "\tmovePhysics",
    "\t\tscale 1.5",
    "\t\tboundingRadius 0.5",
    "\t\tignoreBoundingRadiusForWorldActionDistances false",
    "\t\tincomingAbilityRangeOffset 0.25",
    "\t\tmaxSpeedAngular 540.0",
    "\t\tmaxSpeedAngularForMoveTurns 360.0",
    "\t\ttimeToMaxSpeedAngular 0.1",
    "\t\tbaseMaxSpeedLinear 5.0",
    "\t\tperLevelMaxSpeedLinear 0.0",
    "\t\tpetParentLinearSpeedOffset 0.0",
    "\t\ttimeToMaxSpeedLinear 0.1",
    "\t\tmaxTurnAngleToMove 60.0",
    "\t\tusesBoatPhysics false",
    "\t\tusesBikePhysics false",
    "\t\tusesTankPhysics false",
    "\t\tshouldSnapOrientationToTerrainOnDeath false",
    "\t\tuseMoveToEntityBoundary true",
    "\t\tpushPriority 1.0",
    "\tdamage",
    "\t\tbaseMaxHitPoints 400.0",
    "\t\tperLevelMaxHitPoints 20.0",
    "\t\tbaseHitPointRestoreRate 0.5",
    "\t\tperLevelHitPointRestoreRate 0.125",
    "\t\tbasePhysicalArmor 4.0",
    "\t\tperLevelPhysicalArmor 0.5",
    "\t\tbaseMagicArmor 2.0",
    "\t\tperLevelMagicArmor 0.25",
    "\t\tbaseDodgeChance 0.125",
    "\t\tunderAttackAlertType \"TeamStructureUnderAttack\"",
    "\t\tdamageResponderType \"PlantCreature\"",
    "\tdeath",
    "\t\tdeathRewardRange \"Assist\"",
    "\t\tdeathRewardDistribution \"FullPerCandidate\"",
    "\t\tbaseUnitExperienceRewardOnDeath 30.0",
    "\t\tperLevelUnitExperienceRewardOnDeath 1.5",
    "\t\tminBaseAssetsRewardOnDeath 10.0",
    "\t\tmaxBaseAssetsRewardOnDeath 14.0",
    "\t\tperLevelAssetsRewardOnDeath 0.5",
    "\t\ttimeVisibleAfterDeath 2.0",
    "\t\tdissolvesOnDeath true",
    "\t\tdeathSpawnEntity \"Minion_Reedslinger\"",
    "\t\tpostDeathBehavior \"ReleaseAfterTime\"",
    "\t\ttriggersGameEvent true",
    "\t\tgameEventType \"StructureKill\"",
    "\t\tgameEventVisibilityBehaviour \"PrimaryIsDetectedOrSecondaryAllied\"",
    "\t\tgameEventShowsAssisters true",
    "\texperience",
    "\t\tcanAddExperiencePoints true",
    "\tdetect",
    "\t\tdetectRadius 7.5",
    "\t\tonlyDetectedIfPlayerHeroIsDetected true",
    "\tabilities",
    "\t\tabilityCount 0",
    "\t\tabilitySetCount 1",
    "\t\tabilitySet",
    "\t\t\tattackIndex -1",
    "\t\t\tspecialCount 0",
    "\t\t\temoteCount 0",
    "\t\tcaptureIndexCount 0",
    "\t\tspawnIndex -1",
    "\t\tbuffRewardIndex -1",
    "\t\thasRecall true",
    "\t\tbaseSpecialPower 12.5",
    "\t\tperLevelSpecialPower 1.5",
    "\t\tresourceCount 1",
    "\t\tresource",
    "\t\t\ttype \"Energy\"",
    "\t\t\tbaseMaxPoints 100.0",
    "\t\t\tperLevelMaxPoints 0.0",
    "\t\t\tbasePointRestoreRate 10.0",
    "\t\t\tperLevelPointRestoreRate 0.5",
    "\tbuffs",
    "\t\tkillWhenNoBuffsOwned false",
    "\ttraits",
    "\t\ttraitCount 2",
    "\t\ttrait \"Minion\"",
    "\t\ttrait \"WaveMinion\"",
    "\tai",
    "\t\taiType \"WaveMinion\"",
    "\t\tautoAttackTargetTypeOverride \"WaveMinionSiege\"",
    "\t\tautoAttackTargetterTypeOverride \"\"",
    "\t\tcanAutoAttackNonStructures false",
    "\t\ttrackTarget true",
    "\t\tfollowTolerence 2.5",
    "\tautoCastAi",
    "\tgate",
    "\tnavMesh",
    "\t\taffectsNavMesh false",
    "\tcreep",
    "\tcreepCamp",
    "\t\tisCreepCamp false",
    "\tcreepCampSpawner",
    "\t\tisCreepCampSpawner false",
    "\tstructure",
    "\t\tisStructure true",
    "\t\tisLaneInhibitor true",
    "\t\tisTower false",
    "\tskins",
    "\t\tskinGroupCount 1",
    "\t\tskinGroup",
    "\t\t\tgroupName \"Winter\"",
    "\t\t\tui",
    "\t\t\t\tname \"Unit_Test_SkinGroup\"",
    "\t\t\t\tstoreIcon \"Test_Store\"",
    "\t\t\t\tsmallWideIcon \"\"",
    "\t\t\t\tlargeWideIcon \"\"",
    "\t\t\t\toverviewIcon \"\"",
    "\t\t\t\tselectionIcon \"\"",
    "\t\t\t\toverviewPainting \"Test_Painting\"",
    "\t\t\tskins",
    "\t\t\t\tidCount 2",
    "\t\t\t\tid \"Skin-Test-Winter\"",
    "\t\t\t\tid \"Skin-Test-Winter2\"",
    "\tcaptureSource",
    "\t\tisCaptureSource true",
    "\tcaptureTarget",
    "\t\tisCaptureTarget false",
    "\tpet",
    "\t\tisPet true",
    "\tfamiliar",
    "\t\tisFamiliar true",
    "\titems",
    "\t\titemGuideCount 0",
    "\twaveMember",
    "\t\twaveMemberBehavior \"\"",
    "\twave",
    "\t\tisWave false",
    "\twaveSpawner",
    "\t\tisWaveSpawner false",
    "\tpickUp",
    "\t\tcanBePickedUp false",
    "\tshop",
    "\t\tisShop true",
    "\trenderBounds",
    "\t\tuseMeshPicking false",
    "\t\tboundingPosition 0.0, 1.5, 0.0",
    "\t\tboundingSphereRadius 1.5",
    "\t\tboundingBoxExtents 0.5, 1.5, 0.5",
});

// Sees whether the unit definition is announced while a component part of it is read.
class BeingReadProbe : public Archivable
{
public:
    // Takes nothing from the archive, so an empty text is input enough; the global is copied at
    // the moment of reading, because it may have changed by the time the read returns.
    void Read(Archive&) override { seen = g_unitDefBeingRead; }
    void Write(Archive&) override {}
    // Not owned. Null before the first read and also after a read with nothing announced, so only
    // a comparison with the expected definition proves anything.
    IUnitDef* seen = nullptr;
};
} // namespace

// Each pass goes golden text, definition, data in the form under test, second definition, text
// again. The bytes of a binary form are compared with nothing, so for those forms the closing text
// comparison is what shows that no field was lost or changed on the way.
TEST(UnitDefTest, TheGoldenDefinitionReadsAndWritesAlikeInTextAndBinary)
{
    for (RoundTrip::Form form : RoundTrip::kAllForms)
    {
        // Adds the form's name to a failure message, as the same checks run once for each form.
        SCOPED_TRACE(RoundTrip::FormName(form));
        UnitEntityDef golden;
        // The source is the text in every pass; the loop's form applies only to the write and read
        // that follow.
        const RoundTrip::ReadResult goldenRead = RoundTrip::Read(RoundTrip::Form::Text, kGolden, golden);
        // Fatal, since a definition that was only partly read would make each later check fail for
        // the wrong reason.
        ASSERT_TRUE(goldenRead.IsClean());
        // Input left over means that the reader and the text disagree about the fields, even where
        // no error was reported.
        ASSERT_TRUE(goldenRead.consumedAll);
        EXPECT_TRUE(golden.iUnitDef.isInGrids);
        EXPECT_TRUE(golden.iUnitDef.attributes.isAffectedByPlayerItemsAndAttributes);
        EXPECT_EQ(golden.iUnitDef.attack.perLevelAttackCooldownRateScalar, 0.125f);
        EXPECT_TRUE(golden.iUnitDef.experience.canAddExperiencePoints);

        const std::string data = RoundTrip::Write(form, golden);
        // Only the plain text form can be held against the golden text; the other forms spell the
        // same values differently.
        if (form == RoundTrip::Form::Text)
        {
            EXPECT_EQ(data, kGolden);
        }
        // A fresh object, so that a field the reader skips shows its initial value instead of the
        // one already held by the first definition.
        UnitEntityDef read;
        const RoundTrip::ReadResult result = RoundTrip::Read(form, data, read);
        EXPECT_TRUE(result.IsClean());
        EXPECT_TRUE(result.consumedAll);
        EXPECT_TRUE(read.iUnitDef.isInGrids);
        EXPECT_EQ(1.5f, read.iUnitDef.movePhysics.scale);
        // 0.9 has no exact float, so this holds only if the value read back is the same nearest
        // float that the compiler gives the literal.
        EXPECT_EQ(0.9f, read.iUnitDef.render.visualScaleAdjustRange.min);
        EXPECT_EQ(1.25f, read.iUnitDef.render.visualScaleAdjustRange.max);
        EXPECT_TRUE(read.iUnitDef.render.isShadowReceiver);
        EXPECT_EQ(UnitHealthBarType::MinionSmall, read.iUnitDef.ui.mainViewHealthBarType);
        EXPECT_EQ(std::string("Unit_Test_Name"), read.iUnitDef.ui.name.GetId());
        EXPECT_TRUE(read.iUnitDef.traits.HasStaticTrait(UnitTrait::WaveMinion));
        EXPECT_TRUE(read.iUnitDef.structure.isLaneInhibitor);
        EXPECT_TRUE(read.iUnitDef.pet.isPet);
        EXPECT_TRUE(read.iUnitDef.familiar.isFamiliar);
        EXPECT_TRUE(read.iUnitDef.captureSource.isCaptureSource);
        EXPECT_TRUE(read.iUnitDef.shop.isShop);
        EXPECT_EQ(1.5f, read.iUnitDef.renderBounds.boundingSphereRadius);
        // Fatal, because the next line takes element 0.
        ASSERT_EQ(read.iUnitDef.skins.skinGroupDefs.Count(), 1);
        const UnitSkinGroupDef& group = read.iUnitDef.skins.skinGroupDefs[0];
        EXPECT_STREQ(group.groupName.GetBuffer(), "Winter");
        EXPECT_STREQ(group.ui.overviewPainting.GetName(), "Test_Painting");
        // Two ids are needed before index 1 may be used; the second one also shows that the list
        // kept its order.
        ASSERT_EQ(group._skins.ids.Count(), 2);
        EXPECT_STREQ(group._skins.ids[1].GetName(), "Skin-Test-Winter2");
        // Covers the fields that have no check of their own above, such as the damage, death and
        // ability values.
        EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, read), kGolden);
    }
}

// Goes through three states of the global in turn: null before and after a plain read, set by hand
// while a part is read, and still set when a whole definition is read. The steps depend on this
// order, as each starts with what the one before left behind.
TEST(UnitDefTest, TheDefinitionBeingReadIsKnownOnlyDuringItsRead)
{
    UnitEntityDef def;
    // The global is null when this read starts, so the check against nested reads stays quiet and
    // the list of asserts is empty.
    EXPECT_EQ(RoundTrip::Read(RoundTrip::Form::Text, kGolden, def).asserts, std::vector<std::string>{});
    EXPECT_EQ(g_unitDefBeingRead, nullptr);

    // A component part reads inside the unit part and reaches its unit definition.
    BeingReadProbe probe;
    // Stands in for an outer read that has reached one of its parts. The probe is no unit
    // definition, so reading it neither trips the nesting check nor clears the pointer.
    g_unitDefBeingRead = &def.iUnitDef;
    RoundTrip::Read(RoundTrip::Form::Text, "", probe);
    EXPECT_EQ(probe.seen, &def.iUnitDef);

    // One unit definition read inside another is reported; the inner read ends the announcement.
    UnitEntityDef inner;
    // The pointer set by hand above is still in place here, which is what makes this read count as
    // a nested one.
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, kGolden, inner);
    // Compares the whole list, so exactly one assert is expected and a second one would fail the
    // test.
    EXPECT_EQ(result.asserts, std::vector<std::string>{"g_unitDefBeingRead == NULL"});
    // Null, not the outer definition: the earlier value is not put back. This also leaves the
    // global as the next test expects it.
    EXPECT_EQ(g_unitDefBeingRead, nullptr);
}

TEST(UnitDefTest, TheShippedUnitsLoadWithTheAgentsTheConstantsName)
{
    // Has to come before the first use of g_entityDefSystem and g_worldConst, and stays alive to
    // the end of the test because the entities below are reached through them.
    ScopedWorldSystems systems;
    int32_t unitCount = 0;
    for (int32_t i = 0; i < g_entityDefSystem->GetDefCount(); ++i)
    {
        EntityDef* def = g_entityDefSystem->GetDef(i);
        // The cast to UnitEntityDef further down is valid only for definitions of this type, so
        // the others are passed over first.
        if (def->entityType != EntityType::Unit)
            continue;
        ++unitCount;
        SCOPED_TRACE(def->entityDefId.GetName());
        // Fatal, as the two checks below go through this pointer.
        ASSERT_NE(def->proxyEntity, nullptr);
        EXPECT_TRUE(def->proxyEntity->IsProxy());
        // Compares addresses: the proxy must use the very definition held by the system, not an
        // equal copy.
        EXPECT_EQ(def->proxyEntity->IUnit()->Def(), &static_cast<UnitEntityDef*>(def)->iUnitDef);
    }
    // Without a lower bound, data with no units at all would pass, since the loop would have
    // checked nothing. More units may be added without a change here.
    EXPECT_GE(unitCount, 6);

    // Starts after the loading and the loop, so only what the agent lookups and the checks below
    // report can fail the last line.
    OutputCapture capture;
    const Entity* buffAgent = g_worldConst->unit.buffAgent.GetProxyUnit();
    const Entity* abilityAgent = g_worldConst->unit.worldAbilityAgent.GetProxyUnit();
    ASSERT_NE(buffAgent, nullptr);
    ASSERT_NE(abilityAgent, nullptr);
    // The two constants must name different units, because the grid flags expected of them below
    // are opposite.
    EXPECT_NE(buffAgent, abilityAgent);
    // A buff agent stands where its buff acts, and only a unit of the grids runs the unit passes
    // that make its buffs active and tick them; the ability agent uses abilities from nowhere.
    EXPECT_TRUE(buffAgent->IUnit()->Def()->isInGrids);
    EXPECT_FALSE(abilityAgent->IUnit()->Def()->isInGrids);
    EXPECT_TRUE(capture.IsClean());
}

TEST(UnitDefTest, ShippedUnitsCarryTheTraitsAndBoundsOfTheirRoles)
{
    ScopedWorldSystems systems;
    struct Case
    {
        const char* name;
        // Checked as a trait, and also used to choose the expected radius: BuffAgent is the one
        // role here that must have none.
        UnitTrait role;
        bool moves;
        bool isTower;
        bool isLaneInhibitor;
        // Drives two checks, the flag itself and the number of corners of the polygon.
        bool cutsNavMesh;
    };
    // The role alone does not settle the other columns: the tower and the inhibitor are both
    // Structure, yet only the tower cuts the navigation mesh.
    const Case cases[] = {
        {"Hero_Marrowind", UnitTrait::Hero, true, false, false, false},
        {"Hero_Sedgeborn", UnitTrait::Hero, true, false, false, false},
        {"Minion_Fenguard", UnitTrait::WaveMinionMelee, true, false, false, false},
        {"Minion_Reedslinger", UnitTrait::WaveMinionRanged, true, false, false, false},
        {"Tower_Highmoor", UnitTrait::Structure, false, true, false, true},
        {"Inhibitor_Highmoor", UnitTrait::Structure, false, false, true, false},
        {"Keep_Highmoor", UnitTrait::Keep, false, false, false, true},
        {"Agent_Buff", UnitTrait::BuffAgent, false, false, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EntityDefId id;
        id.SetName(c.name);
        const Entity* proxy = id.GetProxyUnit();
        // Fatal, since a name that finds no unit would leave nothing to dereference on the next
        // line.
        ASSERT_NE(proxy, nullptr);
        const IUnit& unit = *proxy->IUnit();
        EXPECT_TRUE(unit.traits.HasTrait(c.role));
        EXPECT_EQ(c.moves, static_cast<bool>(unit.traits.HasTraitWithoutSuppression(UnitTrait::CanMoveLinear)));
        EXPECT_EQ(c.isTower, unit.Def()->structure.isTower);
        EXPECT_EQ(c.isLaneInhibitor, unit.Def()->structure.isLaneInhibitor);
        // Towers and keeps stand where they were placed and cut the navigation mesh with their footprint.
        EXPECT_EQ(c.cutsNavMesh, unit.Def()->navMesh.affectsNavMesh);
        // Compares two bools. For a unit that cuts the mesh the polygon must have exactly four
        // corners; for the others a count of 0 gives 0 == 4, which is false as expected.
        EXPECT_EQ(c.cutsNavMesh, unit.Def()->navMesh.navMeshPolygon.vertices.Count() == 4);
        // Units are measured by circles of their own; an agent by none, so that its creator may give
        // it one.
        EXPECT_EQ(c.role != UnitTrait::BuffAgent,
                  unit.movePhysics.GetBoundingRadius(UnitBoundingType::Collision) > 0.0f);
        // Holds for the agent too, whose collision radius is not above zero.
        EXPECT_LE(unit.movePhysics.GetBoundingRadius(UnitBoundingType::Collision),
                  unit.movePhysics.GetBoundingRadius(UnitBoundingType::WorldAction));
    }
}

// Shows that reading and validating are separate steps: the changed trait is read without
// complaint, and only Validate reports it.
TEST(UnitDefTest, ADefinitionWithADynamicStaticTraitIsReportedAtValidation)
{
    UnitEntityDef def;
    // The name is needed because both reports compared below end with it, as the context and as
    // the requester.
    def.entityDefId.SetName("Grub");
    std::string text = kGolden;
    // Replaces the first match only. That is the second trait line, as traits come before ai in
    // the text, so the aiType of the same value further down stays. The quotes in the search keep
    // it from matching WaveMinionSiege.
    text.replace(text.find("\"WaveMinion\""), std::string("\"WaveMinion\"").size(), "\"Stunned\"");
    EXPECT_TRUE(RoundTrip::Read(RoundTrip::Form::Text, text, def).IsClean());
    // Opened after the read, so the errors counted below come from Validate alone.
    OutputCapture capture;
    def.Validate(nullptr);
    // The golden skins name no loaded definition: their reports follow the trait's.
    ASSERT_EQ(3u, capture.Errors().size());
    // Position 0 means that the message begins with this text; whatever follows it is left open.
    EXPECT_EQ(0u, capture.Errors()[0].find("Cannot use dynamic or meta trait 'Stunned' as a static trait. Error "
                                           "Context: Grub"));
    // The golden skin group lists two ids. The report for the first is compared here, while the
    // remaining error only counts towards the three.
    EXPECT_EQ(0u, capture.Errors()[1].find("EntityDefId not found: Skin-Test-Winter\nRequested by: Grub"));
}
