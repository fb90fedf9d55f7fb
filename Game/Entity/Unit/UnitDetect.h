// The unit component that makes a unit a source of detection and records whether each side sees
// it. As a source it registers areas in the world's detection grid as reference counts: a standard
// area from its own radius (scaled at night, and widened to cover a group of minions) and one area
// per detection buff. As a target it keeps, per side (slot team index + 1), whether that side sees
// it and where and when it did last. Every input is simulation state, so host and clients agree.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Vector3.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/FixedArray.h"
#include "Core/Type/KeptChecksum.h"
#include "Core/Type/RepeatedValueChecksum.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Unit/UnitDetectedState.h"
#include "Game/Entity/Unit/UnitFloatModifierType.h"
#include "Game/World/Detect/DetectType.h"
#include "Game/World/WorldEnums.h"

#include <cstdint>

class DetectRange;
class Entity;
struct FieldReader;
struct FieldWriter;
class UnitDetectDef;
class World;

class UnitDetect : public Archivable, public Checksummable
{
public:
    static constexpr int32_t kSideCount = 3;
    // How far a minion looks for the minions of its group.
    static constexpr float kMaxGroupedDetectionSearchRadius = 5.0f;

    UnitDetect(Entity* thisEntity, const UnitDetectDef& def);
    UnitDetect(const UnitDetect&) = delete;
    UnitDetect& operator=(const UnitDetect&) = delete;

    // "isStandardDetecting", "isBuffDetecting", "lastStandardDetectTileIndex",
    // "lastBuffDetectTileIndex", "lastTeamIndex", "lastDayNightState", "lastDetectRadius",
    // "canUpdateStandardDetection", the three buff lists, "detectedInfoByTeam",
    // "groundMaterialAtPosition".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Inline, so that a unit's checksum adds the kept part, the sides' times and the (mostly
    // empty) buff lists without a call (always: the unit's sum is long enough that the compiler
    // would otherwise call it). The container's term of side i, i + (i + 1) x (sighting + time),
    // is summed as its sighting's part, kept, and its time's, which wrap to the same sum.
    [[gnu::always_inline]] void GetChecksum(int32_t& checksum) const override
    {
        uint32_t sum = settledSum.Get([this] { return SumSettled(); });
        // A side's time is the world's time of the last update that saw the unit, alike for every
        // unit the side sees: each side's term is remembered in a stream of its own.
        static_assert(kSideCount == 3, "a stream for each side");
        sum += Fletcher32OfRepeatedValue<1>(detectedInfoByTeam[0].lastDetectedTime) +
               2u * Fletcher32OfRepeatedValue<2>(detectedInfoByTeam[1].lastDetectedTime) +
               3u * Fletcher32OfRepeatedValue<3>(detectedInfoByTeam[2].lastDetectedTime);
        sum += detectionWithLOSBuffs.IdChecksum() + detectionWithoutLOSBuffs.IdChecksum() +
               detectionWithoutLOSOrGrassBuffs.IdChecksum();
        checksum = static_cast<int32_t>(sum);
    }
    // After a state read: the standard range again from the stored radius.
    void RestoreNonArchivableState();

    // Re-registers the standard area when its tile, side, day/night state or radius changed.
    void UpdateStandardDetection();
    // Re-registers the buff areas when their tile or day/night state changed.
    void UpdateBuffDetection();
    // The ground material under the unit, -1 off the grid.
    void UpdateGroundMaterial();
    // Which sides see the unit now.
    void UpdateDetectedInfo();
    // A minion's group area is taken over by whichever of them updates first from now on.
    void AllowStandardDetection();

    // The unit's buffs tell of a buff that joins or leaves the unit.
    void OnBuffAdded(Entity* buff);
    void OnBuffRemoved(Entity* buff);
    void AddBuffDetections(int32_t tileIndex, WorldDayNightState state);
    void RemoveBuffDetections(int32_t tileIndex, WorldDayNightState state);

    // Withdraws, or registers again, every area registered with the stored values, which stay;
    // around a change of day and night and after a state read.
    void DecrementDetection();
    void IncrementDetection();
    // The unit leaves the world: its areas are withdrawn.
    void Release();
    // A refused state read: its areas never entered the grid (a state enters them as it is
    // restored), so none is withdrawn when the unit leaves.
    void ForgetRefusedDetection();

    // Of the side of teamIndex (-1 to 1; another is reported and answers false or 0).
    bool IsDetectedByTeam(int32_t teamIndex) const;
    float LastDetectedTime(int32_t teamIndex) const;
    const UnitDetectedState& DetectedInfo(int32_t teamIndex) const;
    // When detected, the unit's position and the world time are noted for the side.
    void SetDetected(int32_t teamIndex, bool detected);
    // Just beyond where the observer's side last saw the unit, away from the observer.
    Vector3 GetChasePosition(const Entity& observer) const;

    bool IsStandardDetecting() const { return isStandardDetecting; }
    bool IsBuffDetecting() const { return isBuffDetecting; }
    int32_t LastDetectRadius() const { return lastDetectRadius; }
    int32_t LastStandardDetectTileIndex() const { return lastStandardDetectTileIndex; }
    bool CanUpdateStandardDetection() const { return canUpdateStandardDetection; }
    WorldGroundMaterialType GroundMaterialAtPosition() const { return groundMaterialAtPosition; }
    const EntityList& BuffsOf(DetectType type) const;

private:
    // The plain values and the sides' sightings (each side's term but its time).
    uint32_t SumSettled() const;
    // Whether the unit can be a source at all: not unable to detect, not dead.
    bool CanDetect() const;
    // The standard radius at this moment: the definition's, scaled at night, widened by the group.
    float StandardRadius(bool isDetecting);
    // Registers (delta 1) or withdraws (-1) one buff's area.
    void ChangeBuffDetection(const Entity& buff, DetectType type, int32_t tileIndex, WorldDayNightState state,
                             int32_t delta) const;
    void ChangeBuffDetections(int32_t tileIndex, WorldDayNightState state, int32_t delta) const;
    void ChangeStandardDetection(int32_t delta) const;
    int32_t SlotOf(int32_t teamIndex) const;
    // A buff list as entity references through the world's registry.
    void VisitBuffList(FieldReader& io, DetectType type);
    void VisitBuffList(FieldWriter& io, DetectType type);
    EntityList& ListOf(DetectType type);

    Entity* thisEntity;
    const UnitDetectDef& def;
    bool isStandardDetecting = false;
    bool isBuffDetecting = false;
    int32_t lastStandardDetectTileIndex = -1;
    int32_t lastBuffDetectTileIndex = -1;
    int32_t lastTeamIndex = -1;
    WorldDayNightState lastDayNightState = WorldDayNightState::Invalid;
    int32_t lastDetectRadius = -1;
    bool canUpdateStandardDetection = true;
    EntityList detectionWithLOSBuffs;
    EntityList detectionWithoutLOSBuffs;
    EntityList detectionWithoutLOSOrGrassBuffs;
    FixedArray<UnitDetectedState, kSideCount> detectedInfoByTeam;
    WorldGroundMaterialType groundMaterialAtPosition = WorldGroundMaterialType::Invalid;
    // The world's range of lastDetectRadius, or null.
    const DetectRange* standardRange = nullptr;
    // The plain values and the sides' sightings but their times, marked where they change (the
    // values as the unit crosses tiles) and on a read: a side that sees the unit notes the time at
    // every update, so the times are summed apart, each time, as are the buff lists.
    KeptChecksum settledSum;

    template <typename Io>
    void Visit(Io& io);
};
