/*
 * These tests cover the record that a unit placed by the map carries: its labels, lane, effects
 * and visibility. The fixture finds placed units in a real match by script label and checks that
 * their records match the map, while a unit created later has none. The remaining tests work on
 * bare records: CopyFrom takes the fields from a map entity, archives carry them, and the checksum
 * sums one term for each field. That sum is kept between calls, so much of the checking is about
 * when it must be taken again.
 */
#include "Game/Entity/Unit/UnitMetaData.h"

#include "Core/Type/StringHash.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/WorldMetaEntity.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/ChecksumOf.h"
#include "Support/HighmoorMatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// The equality that the round trip uses. Texts are turned into std::string first, because
// comparing the buffers directly would compare addresses. A field left out here could be lost in
// an archive without the round trip noticing.
bool UnitMetaDataIsSame(const UnitMetaData& a, const UnitMetaData& b)
{
    return std::string(a.pointGroupName.GetBuffer()) == b.pointGroupName.GetBuffer() &&
           std::string(a.skinGroupName.GetBuffer()) == b.skinGroupName.GetBuffer() &&
           a.unitSpawnerSkinGroupNameUsePercentage == b.unitSpawnerSkinGroupNameUsePercentage &&
           a.laneIndex == b.laneIndex && std::string(a.scriptLabel.GetBuffer()) == b.scriptLabel.GetBuffer() &&
           std::string(a.questLabel.GetBuffer()) == b.questLabel.GetBuffer() && a.hasQuestLabel == b.hasQuestLabel &&
           std::string(a.effectId.GetName()) == b.effectId.GetName() &&
           std::string(a.spawnSoundId.GetName()) == b.spawnSoundId.GetName() &&
           a.canPlayIfNotDetected == b.canPlayIfNotDetected && a.spawnMeshPointId == b.spawnMeshPointId &&
           a.visibleDuringDay == b.visibleDuringDay && a.visibleDuringNight == b.visibleDuringNight;
}

// Lets the tests name a placed unit by its script label instead of relying on the order of the
// unit list.
class UnitMetaDataTest : public HighmoorMatch
{
protected:
    // The placed unit with the script label; null when none has it.
    Entity* PlacedUnit(const char* scriptLabel) const
    {
        const EntityList& units = world.Entities().Units();
        for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
        {
            // The list also holds units without a record, such as created minions, so the pointer
            // is checked before the label is read. The first match wins.
            const UnitMetaData* record = (*i)->IUnit()->MetaData();
            if (record != nullptr && std::string(record->scriptLabel.GetBuffer()) == scriptLabel)
                return *i;
        }
        return nullptr;
    }
};
} // namespace

TEST_F(UnitMetaDataTest, PlacedUnitsCarryTheMapsRecordAndOthersNone)
{
    Entity* tower = PlacedUnit("MidTower-0-Outer");
    ASSERT_NE(tower, nullptr);
    const UnitMetaData& towerRecord = *tower->IUnit()->MetaData();
    EXPECT_STREQ(towerRecord.pointGroupName.GetBuffer(), "MidLane");
    EXPECT_EQ(towerRecord.laneIndex, 1);
    EXPECT_TRUE(towerRecord.hasQuestLabel);
    EXPECT_STREQ(towerRecord.questLabel.GetBuffer(), "LaneTowers-0-Mid-Outer");
    EXPECT_TRUE(towerRecord.visibleDuringNight);

    Entity* shrine = PlacedUnit("Shrine-Mid");
    ASSERT_NE(shrine, nullptr);
    EXPECT_STREQ(shrine->Def()->entityDefId.GetName(), "Shrine_Highmoor");
    EXPECT_STREQ(shrine->IUnit()->MetaData()->questLabel.GetBuffer(), "CenterShrine");
    EXPECT_TRUE(shrine->IUnit()->MetaData()->hasQuestLabel);
    // A label that is not found gives null, so this loop shows that each unit was both placed and
    // given its record.
    for (const char* label : {"Keep-0", "Keep-1", "Shop-0", "Shop-1", "Gate-0", "Gate-1", "RelicShard-Mid"})
        EXPECT_NE(PlacedUnit(label), nullptr) << label;

    Entity* minion = CreateUnit("Minion_Fenguard", 0, 40.0f, 40.0f);
    EXPECT_FALSE(minion->IUnit()->HasMetaData()) << "a unit the map does not place";
    EXPECT_EQ(minion->IUnit()->MetaData(), nullptr);
}

TEST_F(UnitMetaDataTest, ASecondCreationIsReportedAndKeepsTheRecord)
{
    Entity* tower = PlacedUnit("MidTower-0-Outer");
    ASSERT_NE(tower, nullptr);
    // Starts after the lookup, so the one expected assert can only come from the second creation.
    OutputCapture capture;
    UnitMetaData& again = tower->IUnit()->CreateMetaData();
    EXPECT_EQ(capture.Asserts(), Strings{"metaData == NULL"});
    // The same address shows that the first record was returned, not replaced; the lane shows that
    // its content was not reset either.
    EXPECT_EQ(&again, tower->IUnit()->MetaData());
    // The middle lane, between the two side lanes.
    EXPECT_EQ(again.laneIndex, 1);
}

TEST(UnitMetaDataRecordTest, TheCopyTakesTheMapsFieldsAndTheQuestLabelsPresence)
{
    WorldMetaEntity placed;
    placed.pointGroupName = "TopLane";
    placed.skinGroupName = "Winter";
    placed.unitSpawnerSkinGroupNameUsePercentage = 0.25f;
    placed.laneIndex = 2;
    placed.scriptLabel = "Spawner-Top";
    placed.effectId.SetName("Effect/Spawn");
    placed.soundId.SetName("Sound/Spawn");
    placed.canPlayIfNotDetected = true;
    placed.visibleDuringNight = false;
    UnitMetaData record;
    // No quest label has been set yet, so its flag must come out false. The day flag was not
    // touched and stays true, and the mesh point stays Invalid because the copy does not set it.
    record.CopyFrom(placed);
    EXPECT_STREQ(record.pointGroupName.GetBuffer(), "TopLane");
    EXPECT_STREQ(record.skinGroupName.GetBuffer(), "Winter");
    EXPECT_EQ(record.unitSpawnerSkinGroupNameUsePercentage, 0.25f);
    EXPECT_EQ(record.laneIndex, 2);
    EXPECT_STREQ(record.scriptLabel.GetBuffer(), "Spawner-Top");
    EXPECT_FALSE(record.hasQuestLabel);
    EXPECT_STREQ(record.effectId.GetName(), "Effect/Spawn");
    EXPECT_STREQ(record.spawnSoundId.GetName(), "Sound/Spawn");
    EXPECT_TRUE(record.canPlayIfNotDetected);
    EXPECT_TRUE(record.visibleDuringDay);
    EXPECT_FALSE(record.visibleDuringNight);
    EXPECT_EQ(record.spawnMeshPointId, MeshPointId::Invalid);
    placed.questLabel = "Beacon";
    // Copies again over a filled record: the flag follows the label's presence in the source on
    // each copy.
    record.CopyFrom(placed);
    EXPECT_TRUE(record.hasQuestLabel);

    // Moved off Invalid so that the round trip has to carry this field, too.
    record.spawnMeshPointId = MeshPointId::Overhead;
    ExpectRoundTrip(record, UnitMetaDataIsSame);
}

TEST(UnitMetaDataRecordTest, EachFieldAddsItsOwnTerm)
{
    UnitMetaData empty;
    // Four empty texts, the percentage 1, lane -1, the two visibility flags, no effect or sound, no mesh point.
    const uint32_t emptyHash = ComputeStringHash("");
    // Six texts are hashed: the four labels and the names of effect and sound. Lane -1 and the
    // Invalid mesh point each take away 1, the two visibility flags add 2, and the two flags that
    // are false add nothing.
    const uint32_t expected = 6u * emptyHash + ComputeFletcher32(1.0f) - 1u + 2u - 1u;
    EXPECT_EQ(static_cast<uint32_t>(ChecksumOf(empty)), expected);

    // Each field written directly after the copy was summed, and marked: the sum moves by the field's term.
    struct Case
    {
        const char* field;
        void (*write)(UnitMetaData& record);
        uint32_t difference;
    };
    // Each difference is the new term less the old one. The lane goes from -1 to 2, which is 3; a
    // flag turned off goes from 1 to 0, which is -1 wrapped to unsigned. Writing questLabel
    // directly moves only the text's term, since hasQuestLabel is a field of its own that CopyFrom
    // sets.
    const Case cases[] = {
        {"pointGroupName", [](UnitMetaData& r) { r.pointGroupName = "MidLane"; },
         ComputeStringHash("MidLane") - emptyHash},
        {"skinGroupName", [](UnitMetaData& r) { r.skinGroupName = "Winter"; }, ComputeStringHash("Winter") - emptyHash},
        {"unitSpawnerSkinGroupNameUsePercentage",
         [](UnitMetaData& r) { r.unitSpawnerSkinGroupNameUsePercentage = 0.5f; },
         ComputeFletcher32(0.5f) - ComputeFletcher32(1.0f)},
        {"laneIndex", [](UnitMetaData& r) { r.laneIndex = 2; }, 3u},
        {"scriptLabel", [](UnitMetaData& r) { r.scriptLabel = "Keep-0"; }, ComputeStringHash("Keep-0") - emptyHash},
        {"questLabel", [](UnitMetaData& r) { r.questLabel = "Beacon"; }, ComputeStringHash("Beacon") - emptyHash},
        {"hasQuestLabel", [](UnitMetaData& r) { r.hasQuestLabel = true; }, 1u},
        {"effectId", [](UnitMetaData& r) { r.effectId.SetName("Effect/Spawn"); },
         ComputeStringHash("Effect/Spawn") - emptyHash},
        {"spawnSoundId", [](UnitMetaData& r) { r.spawnSoundId.SetName("Sound/Spawn"); },
         ComputeStringHash("Sound/Spawn") - emptyHash},
        {"canPlayIfNotDetected", [](UnitMetaData& r) { r.canPlayIfNotDetected = true; }, 1u},
        {"spawnMeshPointId", [](UnitMetaData& r) { r.spawnMeshPointId = MeshPointId::Overhead; },
         static_cast<uint32_t>(MeshPointId::Overhead) - static_cast<uint32_t>(MeshPointId::Invalid)},
        {"visibleDuringDay", [](UnitMetaData& r) { r.visibleDuringDay = false; }, static_cast<uint32_t>(-1)},
        {"visibleDuringNight", [](UnitMetaData& r) { r.visibleDuringNight = false; }, static_cast<uint32_t>(-1)},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.field);
        UnitMetaData changed = empty;
        // Summing before the write gives the record a kept sum, so the check after it also shows
        // that MarkChanged makes the new value count.
        EXPECT_EQ(static_cast<uint32_t>(ChecksumOf(changed)), expected);
        item.write(changed);
        changed.MarkChanged();
        EXPECT_EQ(static_cast<uint32_t>(ChecksumOf(changed)) - expected, item.difference);
    }
}

TEST(UnitMetaDataRecordTest, TheCopyAndTheReadSumTheirFieldsAgain)
{
    WorldMetaEntity placed;
    placed.scriptLabel = "Spawner-Top";
    placed.laneIndex = 0;
    UnitMetaData never;
    never.CopyFrom(placed);
    // The reference value: this record was not summed before the copy, so no older sum can have
    // slipped in.
    const int32_t copied = ChecksumOf(never);

    // Over records summed before: the copy and the read sum what they wrote.
    UnitMetaData record;
    const int32_t before = ChecksumOf(record);
    // If both sums were equal, a stale one would pass the checks below unnoticed.
    ASSERT_NE(before, copied);
    // No MarkChanged follows here or after the read: both have to drop the kept sum themselves.
    record.CopyFrom(placed);
    EXPECT_EQ(ChecksumOf(record), copied);
    UnitMetaData read;
    // Sums the target once before reading into it, so that it holds an outdated sum when the
    // archive's values arrive.
    EXPECT_EQ(ChecksumOf(read), before);
    const RoundTrip::ReadResult result =
        RoundTrip::Read(RoundTrip::Form::Binary, RoundTrip::Write(RoundTrip::Form::Binary, record), read);
    EXPECT_TRUE(result.IsClean());
    EXPECT_EQ(ChecksumOf(read), copied);
}
