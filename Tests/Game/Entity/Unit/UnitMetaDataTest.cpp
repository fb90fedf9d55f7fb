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

class UnitMetaDataTest : public HighmoorMatch
{
protected:
    // The placed unit with the script label; null when none has it.
    Entity* PlacedUnit(const char* scriptLabel) const
    {
        const EntityList& units = world.Entities().Units();
        for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
        {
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
    OutputCapture capture;
    UnitMetaData& again = tower->IUnit()->CreateMetaData();
    EXPECT_EQ(capture.Asserts(), Strings{"metaData == NULL"});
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
    record.CopyFrom(placed);
    EXPECT_TRUE(record.hasQuestLabel);

    record.spawnMeshPointId = MeshPointId::Overhead;
    ExpectRoundTrip(record, UnitMetaDataIsSame);
}

TEST(UnitMetaDataRecordTest, EachFieldAddsItsOwnTerm)
{
    UnitMetaData empty;
    // Four empty texts, the percentage 1, lane -1, the two visibility flags, no effect or sound, no mesh point.
    const uint32_t emptyHash = ComputeStringHash("");
    const uint32_t expected = 6u * emptyHash + ComputeFletcher32(1.0f) - 1u + 2u - 1u;
    EXPECT_EQ(static_cast<uint32_t>(ChecksumOf(empty)), expected);

    UnitMetaData changed = empty;
    changed.scriptLabel = "Keep-0";
    EXPECT_EQ(static_cast<uint32_t>(ChecksumOf(changed) - ChecksumOf(empty)), ComputeStringHash("Keep-0") - emptyHash);
    changed = empty;
    changed.laneIndex = 2;
    changed.hasQuestLabel = true;
    EXPECT_EQ(ChecksumOf(changed) - ChecksumOf(empty), 4);
    changed = empty;
    changed.spawnSoundId.SetName("Sound/Spawn");
    EXPECT_EQ(static_cast<uint32_t>(ChecksumOf(changed) - ChecksumOf(empty)),
              ComputeStringHash("Sound/Spawn") - emptyHash);
}
