// What the map tells a placed unit about itself: the point group of its lane, its lane, the skin
// group its spawns wear, the labels by which the game-mode script and the quests find it, and how
// it appears. Copied from the placed-entity record when the world creates the unit; units the map
// does not place carry none.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Effect/EffectId.h"
#include "Core/Render/Mesh/MeshPointId.h"
#include "Core/Sound/SoundId.h"
#include "Core/String/FixedString.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/KeptChecksum.h"

#include <cstdint>

class WorldMetaEntity;

class UnitMetaData final : public Archivable, public Checksummable
{
public:
    static constexpr int32_t kTextCapacity = 256;
    using Text = FixedString<kTextCapacity>;

    // The keys in the order of the members below.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The string hashes of the four texts, the percentage's Fletcher-32, the lane, 1 per set flag,
    // the hashes of the effect and sound names and the mesh point. Kept: the record is written
    // when the unit is made or read and then stays, while hashing its texts at every world
    // checksum costs dozens of instructions a character. Inline, so that a unit adds it without a
    // call while it stands.
    void GetChecksum(int32_t& checksum) const override
    {
        checksum = static_cast<int32_t>(fieldsSum.Get([this] { return SumFields(); }));
    }
    // A field written directly once the record was summed must be marked: the copy and the read
    // below mark themselves. Builds with assertions report a write left unmarked.
    void MarkChanged() { fieldsSum.MarkChanged(); }

    // Field by field; the quest label applies when the record names one.
    void CopyFrom(const WorldMetaEntity& record);

    // The world point group that is the unit's lane path.
    Text pointGroupName;
    Text skinGroupName;
    // 0 to 1: the chance that a spawner passes skinGroupName on.
    float unitSpawnerSkinGroupNameUsePercentage = 1.0f;
    // 0 to 2; -1 for none.
    int32_t laneIndex = -1;
    Text scriptLabel;
    Text questLabel;
    bool hasQuestLabel = false;
    // The spawn effect and sound.
    EffectId effectId;
    SoundId spawnSoundId;
    bool canPlayIfNotDetected = false;
    MeshPointId spawnMeshPointId = MeshPointId::Invalid;
    bool visibleDuringDay = true;
    bool visibleDuringNight = true;

private:
    uint32_t SumFields() const;

    KeptChecksum fieldsSum;

    template <typename Io>
    void Visit(Io& io);
};
