/*
 * Pins the names of six unit enumerations to their values and checks how an enum field is read
 * from text. One table-driven test walks each set in both directions, from value to name and from
 * name to value, and then probes just outside its range. The second test reads a foot field
 * through the text archive, to separate the accepted name "Invalid" from a name that is not known.
 * The position in a list of names is the value itself, so the order of the lists matters as much
 * as their content.
 */
#include "Game/Entity/Unit/UnitEnums.h"

#include "Core/Archive/Archive.h"
#include "Core/Type/EnumNames.h"
#include "Game/Entity/Unit/UnitFloatModifierType.h"
#include "Game/Entity/Unit/UnitMeshPointGroupId.h"
#include "Game/Render/Unit/UnitPresentationEnums.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// One enumeration under test. The table is held by reference, so it has to outlive the case.
struct UnitEnumCase
{
    const char* enumName;
    const EnumNames& table;
    // The name of -1, or null where -1 is no value of the set.
    const char* invalidName;
    // Names in value order, starting at 0: the index of a name is the value it must belong to.
    std::vector<std::string> names;
};

// A record of one foot field, as the footstep key frames store it.
struct FootRecord : Archivable
{
    // Read and Write must use the same field name, "foot", or text written by one would not be
    // found by the other.
    void Read(Archive& archive) override { ReadEnum(archive, "foot", foot); }
    void Write(Archive& archive) override { WriteEnum(archive, "foot", foot); }

    // Starts as Left, not Invalid, so a read that yields Invalid can be seen to have changed the
    // field.
    UnitFootType foot = UnitFootType::Left;
};
} // namespace

TEST(UnitEnumsTest, EachEnumerationNamesItsValuesInOrderAndNothingOutsideThem)
{
    // The lists are complete and in order, so a value added to an enumeration must be added here
    // at the same position. Inserting one in the middle shifts the values after it: in
    // UnitFootStepType, Walk is 0 and Scuff is 3.
    const UnitEnumCase cases[] = {
        {"UnitFloatModifierType",
         GetEnumNames(UnitFloatModifierType::Invalid),
         nullptr,
         {"AbilityCooldownRateScalar",
          "ExtraAbilityCooldownRateScalar",
          "AbilityResourceCostReductionScalar",
          "DamageTakenScalar",
          "DetectionRangeWithLOS",
          "DetectionRangeWithoutLOS",
          "DetectionRangeWithoutLOSOrGrass",
          "DodgeChanceScalar",
          "HealingGivenScalar",
          "HealingReceivedScalar",
          "HealingReceivedReductionScalar",
          "HitPointRestoreRateAdditive",
          "HitPointRestoreRateScalar",
          "HitPointRestoreRateForUIAdditive",
          "MaxHitPointsAdditive",
          "MaxHitPointsScalar",
          "MaxHitPointsReductionAdditive",
          "MaxHitPointsReductionScalar",
          "ManaPointRestoreRateAdditive",
          "ManaPointRestoreRateScalar",
          "ManaPointRestoreRateForUIAdditive",
          "MaxManaPointsAdditive",
          "MaxManaPointsScalar",
          "EnergyPointRestoreRateAdditive",
          "EnergyPointRestoreRateScalar",
          "EnergyPointRestoreRateForUIAdditive",
          "RageRestoreRateAdditive",
          "RageRestoreRateScalar",
          "RageRestoreRateForUIAdditive",
          "RageDepleteRateAdditive",
          "RageDepleteRateScalar",
          "AttackCriticalChanceAdditive",
          "AttackCriticalDamagePercentAdditive",
          "CriticalDamageBlockedScalar",
          "AttackCooldownRateScalar",
          "AttackDamageScalar",
          "AttackDamageReductionScalar",
          "PhysicalArmorAdditive",
          "PhysicalArmorScalar",
          "PhysicalArmorReductionAdditive",
          "PhysicalArmorReductionScalar",
          "PhysicalAdditiveArmorPenetrationAdditive",
          "PhysicalAdditiveArmorPenetrationScalar",
          "PhysicalScalarArmorPenetrationAdditive",
          "PhysicalScalarArmorPenetrationScalar",
          "PhysicalDamageScalar",
          "AttackAdditiveDamageVampAdditive",
          "AttackAdditiveDamageVampScalar",
          "AttackScalarDamageVampAdditive",
          "AttackScalarDamageVampScalar",
          "AttackPowerAdditive",
          "AttackPowerScalar",
          "MagicArmorAdditive",
          "MagicArmorScalar",
          "MagicArmorReductionAdditive",
          "MagicArmorReductionScalar",
          "MagicAdditiveArmorPenetrationAdditive",
          "MagicAdditiveArmorPenetrationScalar",
          "MagicScalarArmorPenetrationAdditive",
          "MagicScalarArmorPenetrationScalar",
          "MagicDamageScalar",
          "MagicDamageVampAdditive",
          "SpecialPowerAdditive",
          "SpecialPowerScalar",
          "AbilityDamageReductionScalar",
          "MeshScaleScalar",
          "MaxMovementSpeedHasteAdditive",
          "MaxMovementSpeedHasteScalar",
          "MaxMovementSpeedSlowScalar",
          "MaxMovementSpeedItemPassiveSlowScalar",
          "MaxMovementSpeedNeutralMonsterBuffSlowScalar",
          "MaxMovementSpeedAntiSlowScalar",
          "TenacityAdditive",
          "ExtraTenacityAdditive",
          "GoldRateAdditive",
          "GoldRateScalar",
          "MaxShieldAllDamageTypesAdditive",
          "CurrentShieldAllDamageTypesAdditive",
          "MaxShieldMagicDamageAdditive",
          "CurrentShieldMagicDamageAdditive",
          "RespawnRateScalar",
          "NeutralMonsterBuffDurationScalar",
          "BaitMonsterBuffDurationScalar",
          "ExperienceGainScalar",
          "GoldEarnedFromBountyScalar"}},
        {"UnitDynamicFloatModifierType",
         GetEnumNames(UnitDynamicFloatModifierType::Invalid),
         nullptr,
         {"MaxMovementSpeedAdditive", "BestMaxMovementSpeedAdditive", "BestMaxMovementSpeedScalar",
          "AttackPowerAdditive", "SpecialPowerAdditive", "AttackCooldownRateScalar", "MaxHitPointsAdditive",
          "HitPointRestoreRateAdditive", "HitPointRestoreRateForUIAdditive", "ManaPointRestoreRateAdditive",
          "ManaPointRestoreRateForUIAdditive", "EnergyPointRestoreRateAdditive", "EnergyPointRestoreRateForUIAdditive",
          "PhysicalArmorAdditive", "MagicArmorAdditive"}},
        {"UnitMeshPointGroupId",
         GetEnumNames(UnitMeshPointGroupId::Invalid),
         "Invalid",
         {"Addon0",    "Addon1",           "Addon2",          "Addon3",     "Addon4",     "Addon5",
          "Addon6",    "Addon7",           "Addon8",          "Addon9",     "Target",     "Face",
          "LeftHand",  "LeftHand1",        "RightHand",       "RightHand1", "LeftFoot",   "LeftFoot1",
          "LeftFoot2", "LeftFoot3",        "RightFoot",       "RightFoot1", "RightFoot2", "RightFoot3",
          "Overhead",  "OverheadOverride", "CenterOfGravity", "Flair"}},
        {"UnitMeshShaderType",
         GetEnumNames(UnitMeshShaderType::Invalid),
         nullptr,
         {"SI", "SSS", "MatCap", "Additive", "RimLight", "SurfaceBlend"}},
        {"UnitFootStepType", GetEnumNames(UnitFootStepType::Invalid), nullptr, {"Walk", "Jog", "Run", "Scuff"}},
        {"UnitFootType",
         GetEnumNames(UnitFootType::Invalid),
         nullptr,
         {"Left", "Left1", "Left2", "Left3", "Right", "Right1", "Right2", "Right3", "Special", "Special1", "Special2",
          "Special3"}},
    };
    for (const UnitEnumCase& each : cases)
    {
        SCOPED_TRACE(each.enumName);
        // A wrong count must stop the test, as the loop below indexes the expected names up to the
        // table's count.
        ASSERT_EQ(each.table.count, static_cast<int32_t>(each.names.size()));
        for (int32_t value = 0; value < each.table.count; ++value)
        {
            EXPECT_EQ(GetEnumName(each.table, value), each.names[value]);
            // The way back from name to value also catches a name that appears twice in one table,
            // since a lookup can return only one value for it.
            EXPECT_EQ(FindEnumValue(each.table, each.names[value].c_str()), value);
        }
        // Created after the loop, so it sees only the lookups outside the range.
        OutputCapture capture;
        // The lookup one past the end fails in each set and gives one assert. Where -1 has no
        // name, that lookup adds a second: one assert is expected for UnitMeshPointGroupId and two
        // for each other set.
        std::vector<std::string> expectedAsserts = {"false"};
        if (each.invalidName != nullptr)
            EXPECT_STREQ(GetEnumName(each.table, -1), each.invalidName);
        else
        {
            EXPECT_STREQ(GetEnumName(each.table, -1), "");
            expectedAsserts.push_back("false");
        }
        // One past the last value is outside the set (28 for the mesh point groups): no name.
        EXPECT_STREQ(GetEnumName(each.table, each.table.count), "");
        EXPECT_EQ(capture.Asserts(), expectedAsserts);
        // The answer is -1 for each set, whether or not its table has a name for that value.
        EXPECT_EQ(FindEnumValue(each.table, "Invalid"), -1);
    }
}

TEST(UnitEnumsTest, InvalidReadAsAFootIsNoneWithoutAReportAndAnUnknownNameIsReported)
{
    FootRecord record;
    RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, "foot \"Invalid\"\r\n", record);
    EXPECT_EQ(record.foot, UnitFootType::Invalid);
    // "Invalid" is an accepted spelling of no foot, so the read must leave no report behind.
    EXPECT_TRUE(result.IsClean());

    // The first read left the field at Invalid. Without this reset the check below would pass even
    // if the second read never touched the field.
    record.foot = UnitFootType::Left;
    result = RoundTrip::Read(RoundTrip::Form::Text, "foot \"Middle\"\r\n", record);
    // An unknown name ends in the same value as "Invalid" does and does not keep the old Left.
    // Only the reported error tells the two reads apart.
    EXPECT_EQ(record.foot, UnitFootType::Invalid);
    EXPECT_EQ(result.errors, std::vector<std::string>{"Invalid Enum String found: Middle"});
}
