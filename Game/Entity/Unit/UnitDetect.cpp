/*
 * Enters the areas a unit sees into the world's detection grid as reference counts, and notes
 * which sides see the unit itself. The standard area depends on the unit's tile, team, radius and
 * the day or night; further areas come from buffs, kept in three lists by detection type. The
 * update methods compare their inputs with the remembered ones and leave the grid alone when
 * nothing differs. UpdateDetectedInfo reads the counts back, so its answer reflects the areas
 * entered up to that call. Values that enter the checksum mark settledSum when they change.
 */
#include "Game/Entity/Unit/UnitDetect.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/MathLib.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/BuffDetectionQueries.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitDetectDef.h"
#include "Game/Entity/Unit/UnitPatchGrid.h"
#include "Game/World/Detect/DetectGrid.h"
#include "Game/World/Detect/DetectRanges.h"
#include "Game/World/World.h"
#include "Game/World/WorldPhysics.h"

#include <cstring>

namespace
{
// Visit walks the buff lists in this order, so it is also their order in the archive.
constexpr DetectType kBuffDetectTypes[] = {DetectType::WithLOS, DetectType::WithoutLOS, DetectType::WithoutLOSOrGrass};

const char* BuffListKey(DetectType type)
{
    switch (type)
    {
    case DetectType::WithLOS:
        return "detectionWithLOSBuffs";
    case DetectType::WithoutLOS:
        return "detectionWithoutLOSBuffs";
    default:
        return "detectionWithoutLOSOrGrassBuffs";
    }
}

UnitFloatModifierType ModifierOf(DetectType type)
{
    switch (type)
    {
    case DetectType::WithLOS:
        return UnitFloatModifierType::DetectionRangeWithLOS;
    case DetectType::WithoutLOS:
        return UnitFloatModifierType::DetectionRangeWithoutLOS;
    default:
        return UnitFloatModifierType::DetectionRangeWithoutLOSOrGrass;
    }
}

// A range radius from a float: floored, and outside the table as -1 (no range).
int32_t RadiusOf(float radius)
{
    const float floored = Floor(radius);
    // The test is negated so that NaN fails it too and ends as -1. A radius of 7.9 becomes 7 and
    // -0.5 becomes -1, while one above the table becomes one more than its maximum, which lets
    // UpdateStandardDetection assert on it. RangeOf answers null for both kinds.
    if (!(floored >= 0.0f && floored <= static_cast<float>(kMaxDetectVisionRadius)))
        return floored > 0.0f ? kMaxDetectVisionRadius + 1 : -1;
    return static_cast<int32_t>(floored);
}

// The world's range of a radius; none outside the table, which counts as empty.
const DetectRange* RangeOf(const World& world, int32_t radius)
{
    if (radius < 0 || radius > kMaxDetectVisionRadius)
        return nullptr;
    return world.GetDetectRanges().GetRange(radius);
}

// SetDetected's note in a side's state, with the unit's position and the world time given: true
// when what the settled sum reads of it changed.
bool NoteSighting(UnitDetectedState& info, bool detected, const Vector3& position, float time)
{
    bool isChanged = info.isDetected != detected;
    info.isDetected = detected;
    // A side that loses sight keeps the position and time of its last sighting, which
    // GetChasePosition and LastDetectedTime go on answering from.
    if (!detected)
        return isChanged;
    // Compared by bits, as they are summed: a zero's sign counts.
    if (std::memcmp(&info.lastDetectedPosition, &position, sizeof(Vector3)) != 0)
        isChanged = true;
    info.lastDetectedPosition = position;
    // A newer time alone is not reported as a change; only the flag and the position are.
    info.lastDetectedTime = time;
    return isChanged;
}

// A unit off the grid, or with a range outside the table, registers nothing.
bool IsCounted(const DetectRange* range, int32_t tileIndex)
{
    // Entering and taking back both pass through this test, so an area skipped on the way in is
    // skipped on the way out as well.
    return range != nullptr && range->HasRows() && tileIndex != -1;
}
} // namespace

UnitDetect::UnitDetect(Entity* thisEntity, const UnitDetectDef& def)
    : thisEntity(thisEntity)
    , def(def)
{
}

DEFINE_READ_WRITE_THROUGH_VISIT(UnitDetect)

template <typename Io>
void UnitDetect::Visit(Io& io)
{
    settledSum.MarkChanged();
    io.Bool("isStandardDetecting", isStandardDetecting);
    io.Bool("isBuffDetecting", isBuffDetecting);
    // The areas a restore enters in the grid are at a tile of the world's grid (or none, -1) and of
    // a side the grid counts: any other is refused as it is read.
    const World* world = thisEntity->World();
    const Size tileCounts = world != nullptr ? world->GetDetectGrid().TileCounts() : Size();
    // Tiles are numbered from 0, so a grid of 100 by 80 ends at 7999.
    const int32_t lastTile = tileCounts.width * tileCounts.height - 1;
    io.Int("lastStandardDetectTileIndex", lastStandardDetectTileIndex, -1, lastTile);
    io.Int("lastBuffDetectTileIndex", lastBuffDetectTileIndex, -1, lastTile);
    // Sides start at team -1, so the highest team is two less than their number: three sides would
    // be the teams -1, 0 and 1.
    io.Int("lastTeamIndex", lastTeamIndex, -1, DetectGrid::kSideCount - 2);
    io.Enum("lastDayNightState", lastDayNightState);
    // Read without bounds, since RangeOf turns a radius outside the table into no range and such
    // an area is not counted.
    io.Int("lastDetectRadius", lastDetectRadius);
    io.Bool("canUpdateStandardDetection", canUpdateStandardDetection);
    for (DetectType type : kBuffDetectTypes)
        VisitBuffList(io, type);
    io.Array("detectedInfoByTeam", "detectedInfo", detectedInfoByTeam);
    io.Enum("groundMaterialAtPosition", groundMaterialAtPosition);
}

void UnitDetect::VisitBuffList(FieldReader& io, DetectType type)
{
    World* world = thisEntity->World();
    if (world != nullptr)
    {
        world->Entities().ReadEntityReferenceList(io.archive, BuffListKey(type), ListOf(type), EntityType::Buff);
        return;
    }
    // A unit outside a world has no buffs to name.
    int32_t count = 0;
    // The count is still read, so that an archive with empty lists loads outside a world; any
    // other count fails the read, as its references could not be resolved.
    io.archive.ReadElementCount(BuffListKey(type), count, ElementCountOptions{});
    if (count == 0)
        return;
    io.archive.ReportErrorFormat("A unit outside a world names buffs. { Key:%s , Count:%d }", BuffListKey(type), count);
    io.archive.MarkFailed();
}

void UnitDetect::VisitBuffList(FieldWriter& io, DetectType type)
{
    World* world = thisEntity->World();
    if (world != nullptr)
    {
        world->Entities().WriteEntityReferenceList(io.archive, BuffListKey(type), BuffsOf(type));
        return;
    }
    ASSERT(BuffsOf(type).IsEmpty());
    // The zero count keeps the key in the archive, where the reading side looks for it even
    // outside a world.
    io.archive.WriteElementCount(BuffListKey(type), 0, ElementCountOptions{});
}

uint32_t UnitDetect::SumSettled() const
{
    // The sum is unsigned and wraps, so a tile or team of -1 adds its 32-bit pattern without
    // overflow trouble.
    uint32_t settled = ElementChecksum(isStandardDetecting) + ElementChecksum(isBuffDetecting) +
                       ElementChecksum(canUpdateStandardDetection) +
                       static_cast<uint32_t>(lastStandardDetectTileIndex) +
                       static_cast<uint32_t>(lastBuffDetectTileIndex) + static_cast<uint32_t>(lastTeamIndex) +
                       static_cast<uint32_t>(lastDayNightState) + static_cast<uint32_t>(lastDetectRadius) +
                       static_cast<uint32_t>(groundMaterialAtPosition);
    // Each slot has its own weight, so two sides trading their sightings changes the sum. Slot
    // checksums 5 and 7 give 5 + 1 + 14 = 20, and swapped they give 7 + 1 + 10 = 18.
    for (uint32_t i = 0; i < kSideCount; ++i)
        settled += i + (i + 1u) * detectedInfoByTeam[static_cast<int32_t>(i)].SightingChecksum();
    return settled;
}

void UnitDetect::RestoreNonArchivableState()
{
    const World* world = thisEntity->World();
    // The range is a pointer into the world's table and is not archived, so it is found again from
    // the radius. This has to happen before IncrementDetection enters a restored area, because
    // without a range ChangeStandardDetection counts nothing.
    standardRange = world != nullptr ? RangeOf(*world, lastDetectRadius) : nullptr;
}

bool UnitDetect::CanDetect() const
{
    // A dead unit sees nothing; the death part answers here once it joins the unit.
    return !thisEntity->IUnit()->traits.HasTrait(UnitTrait::CannotDetect);
}

float UnitDetect::StandardRadius(bool isDetecting)
{
    IUnit& unit = *thisEntity->IUnit();
    World& world = *thisEntity->World();
    // The world's scalar shortens or keeps the range by the hour; the trait exempts a unit from
    // it.
    const float multiplier =
        unit.traits.HasTrait(UnitTrait::IgnoreNightDetectionRangeReduction) ? 1.0f : world.GetDetectionRangeScalar();
    float radius = def.detectRadius * multiplier;
    // A minion that is not detecting must not reach the search below, which would take the turn
    // from its neighbours without an area of its own to cover them.
    if (!isDetecting || !unit.traits.HasTrait(UnitTrait::Minion))
        return radius;
    ProfilerScope scope("CalculateBlob");
    // A group of minions shares one area, owned by whichever of them updates first: it covers the
    // farthest of the group seen from here.
    const float search = radius < kMaxGroupedDetectionSearchRadius ? radius : kMaxGroupedDetectionSearchRadius;
    EntityList nearby;
    world.UnitPatchGridForAi().GetUnitsWithinRange(nearby, UnitBoundingType::WorldAction, search,
                                                   unit.basis.Basis().position);
    float best = 0.0f;
    const int32_t teamIndex = unit.ownership.TeamIndex();
    for (EntityList::ConstIterator i = nearby.Begin(); i != nearby.End(); ++i)
    {
        IUnit* other = (*i)->IUnit();
        // Only minions of the same team share an area; everything else in reach is passed over.
        if (other == nullptr || !other->traits.HasTrait(UnitTrait::Minion) || other->ownership.TeamIndex() != teamIndex)
            continue;
        if (other->detect.canUpdateStandardDetection)
        {
            // The neighbour has lost its turn: at its next standard update it counts as not
            // detecting and takes its own area out, until AllowStandardDetection raises the flag
            // again.
            other->detect.canUpdateStandardDetection = false;
            other->detect.settledSum.MarkChanged();
        }
        const float distance = WorldPhysics::DistanceBetweenUnits(*other, unit, UnitBoundingType::WorldAction);
        if (distance > best)
            best = distance;
    }
    // The area grows by the distance to the farthest minion: a radius of 8 with that minion 3 away
    // becomes 11. A distance equal to the radius or more adds nothing, so the result stays below
    // twice the radius.
    if (best < radius)
        radius += best;
    return radius;
}

void UnitDetect::UpdateStandardDetection()
{
    ProfilerScope scope("UpdateStandardDetection");
    World* world = thisEntity->World();
    if (!ASSERT(world != NULL))
        return;
    IUnit& unit = *thisEntity->IUnit();
    bool isDetecting = false;
    int32_t tileIndex = -1;
    int32_t teamIndex = -1;
    WorldDayNightState state = WorldDayNightState::Invalid;
    {
        ProfilerScope startScope("Start");
        // The flag is read before StandardRadius runs, because that call lowers flags in the
        // group. The decision made here holds for the whole update.
        isDetecting = canUpdateStandardDetection && CanDetect();
        tileIndex = world->GetDetectGrid().GetTileIndex(unit.basis.Basis().position);
        teamIndex = unit.ownership.TeamIndex();
        state = world->GetDayNightState();
    }
    const float radius = StandardRadius(isDetecting);
    ProfilerScope updateScope("UpdateDetection");
    const int32_t radiusInt = RadiusOf(radius);
    ASSERT_AS(radiusInt <= kMaxDetectVisionRadius, "newDetectRadiusInt <= MaxDetectVisionRadius");
    // These five values determine the standard area, so when all are as before the grid needs no
    // change.
    if (isDetecting == isStandardDetecting && tileIndex == lastStandardDetectTileIndex && teamIndex == lastTeamIndex &&
        state == lastDayNightState && radiusInt == lastDetectRadius)
        return;
    // An unchanged radius keeps the range already found, which saves the lookup when only the
    // tile, team or hour differs.
    const DetectRange* range = radiusInt != lastDetectRadius ? RangeOf(*world, radiusInt) : standardRange;
    // An area that stays counted for the same side is moved, which writes only the tiles whose
    // count changes.
    const bool isMoved = isStandardDetecting && isDetecting && teamIndex == lastTeamIndex &&
                         IsCounted(standardRange, lastStandardDetectTileIndex) && IsCounted(range, tileIndex);
    // The move needs the old area and the new one together, so it is made while the fields still
    // hold the old. Where it is not possible, the old area is taken out here and the new one
    // entered at the end.
    if (isMoved)
        world->GetDetectGrid().MoveUnitDetectRefCount(teamIndex, standardRange, lastStandardDetectTileIndex,
                                                      lastDayNightState, range, tileIndex, state, DetectType::WithLOS);
    else if (isStandardDetecting)
        ChangeStandardDetection(-1);
    // ChangeStandardDetection works from these fields and takes no area as an argument. They may
    // therefore change only after the old area is out, and must be complete before the new one
    // goes in.
    standardRange = range;
    isStandardDetecting = isDetecting;
    lastStandardDetectTileIndex = tileIndex;
    lastTeamIndex = teamIndex;
    lastDayNightState = state;
    lastDetectRadius = radiusInt;
    settledSum.MarkChanged();
    // A move has already entered the new area; adding it again would count it twice.
    if (isStandardDetecting && !isMoved)
        ChangeStandardDetection(1);
}

void UnitDetect::ChangeStandardDetection(int32_t delta) const
{
    // An area without a range or off the grid was never entered, so there is nothing to change for
    // it in either direction.
    if (!IsCounted(standardRange, lastStandardDetectTileIndex))
        return;
    DetectGrid& grid = thisEntity->World()->GetDetectGrid();
    if (delta > 0)
        grid.IncrementUnitDetectRefCount(lastTeamIndex, standardRange, lastStandardDetectTileIndex, lastDayNightState,
                                         DetectType::WithLOS);
    else
        grid.DecrementUnitDetectRefCount(lastTeamIndex, standardRange, lastStandardDetectTileIndex, lastDayNightState,
                                         DetectType::WithLOS);
}

void UnitDetect::UpdateBuffDetection()
{
    ProfilerScope scope("UpdateBuffDetection");
    World* world = thisEntity->World();
    if (!ASSERT(world != NULL))
        return;
    // Buff areas depend on the trait alone, not on canUpdateStandardDetection: a minion covered by
    // its group still keeps the areas of its buffs.
    const bool isDetecting = CanDetect();
    const int32_t tileIndex = world->GetDetectGrid().GetTileIndex(thisEntity->IUnit()->basis.Basis().position);
    const WorldDayNightState state = world->GetDayNightState();
    if (isDetecting == isBuffDetecting && tileIndex == lastBuffDetectTileIndex && state == lastDayNightState)
        return;
    // The areas at the previous tile go out before those at the new one come in. A unit that has
    // stopped detecting only goes through the first half.
    if (isBuffDetecting)
        RemoveBuffDetections(lastBuffDetectTileIndex, lastDayNightState);
    if (isDetecting)
        AddBuffDetections(tileIndex, state);
    isBuffDetecting = isDetecting;
    lastBuffDetectTileIndex = tileIndex;
    lastDayNightState = state;
    settledSum.MarkChanged();
}

void UnitDetect::AddBuffDetections(int32_t tileIndex, WorldDayNightState state)
{
    ChangeBuffDetections(tileIndex, state, 1);
}

void UnitDetect::RemoveBuffDetections(int32_t tileIndex, WorldDayNightState state)
{
    ChangeBuffDetections(tileIndex, state, -1);
}

void UnitDetect::ChangeBuffDetections(int32_t tileIndex, WorldDayNightState state, int32_t delta) const
{
    // A buff that stands in several lists is counted once for each, under that list's detection
    // type.
    for (DetectType type : kBuffDetectTypes)
    {
        const EntityList& buffs = BuffsOf(type);
        for (EntityList::ConstIterator i = buffs.Begin(); i != buffs.End(); ++i)
        {
            // A refused state empties its references before it is torn down.
            if (*i != nullptr)
                ChangeBuffDetection(**i, type, tileIndex, state, delta);
        }
    }
}

void UnitDetect::ChangeBuffDetection(const Entity& buff, DetectType type, int32_t tileIndex, WorldDayNightState state,
                                     int32_t delta) const
{
    // Off the grid a unit's buffs register nothing.
    if (tileIndex == -1)
        return;
    World& world = *thisEntity->World();
    // The radius is asked of the buff again at each call and not remembered, so a removal matches
    // its entry only while the buff's modifier and detection team answer as they did then.
    const int32_t radius = RadiusOf(g_buffDetectionQueries->FloatModifier(buff, ModifierOf(type)));
    const DetectRange* range = RangeOf(world, radius);
    // A radius below zero or above the table has no range; it asserts and the grid stays as it is.
    if (!ASSERT_AS(range != NULL, "detectRange != NULL"))
        return;
    const int32_t teamIndex = g_buffDetectionQueries->DetectionTeamIndex(buff);
    if (delta > 0)
        world.GetDetectGrid().IncrementUnitDetectRefCount(teamIndex, range, tileIndex, state, type);
    else
        world.GetDetectGrid().DecrementUnitDetectRefCount(teamIndex, range, tileIndex, state, type);
}

void UnitDetect::OnBuffAdded(Entity* buff)
{
    if (!ASSERT(buff != NULL))
        return;
    bool hasRegistered = false;
    for (DetectType type : kBuffDetectTypes)
    {
        // One buff can carry more than one of the three modifiers and is then listed under each.
        // Zero, negative and NaN values are left out.
        if (!(g_buffDetectionQueries->FloatModifier(*buff, ModifierOf(type)) > 0.0f))
            continue;
        ListOf(type).PushBack(buff);
        // While the unit's buffs are not detecting, the buff is only listed. UpdateBuffDetection
        // enters it with the rest of the list once detection begins.
        if (!isBuffDetecting)
            continue;
        // Entered at the remembered tile and not at the unit's present one, so that the next
        // update can take it out together with the other buffs.
        ChangeBuffDetection(*buff, type, lastBuffDetectTileIndex, lastDayNightState, 1);
        hasRegistered = true;
    }
    // The new area lies around this unit and may reveal it to the buff's own side, so its
    // sightings are settled at once.
    if (hasRegistered)
        UpdateDetectedInfo();
}

void UnitDetect::OnBuffRemoved(Entity* buff)
{
    if (!ASSERT(buff != NULL))
        return;
    for (DetectType type : kBuffDetectTypes)
    {
        if (!(g_buffDetectionQueries->FloatModifier(*buff, ModifierOf(type)) > 0.0f))
            continue;
        // A buff that was not in the list has no area to take back. Skipping it keeps the grid's
        // counts from falling below what was entered.
        if (!ListOf(type).TryRemove(buff))
            continue;
        // If detection is off, the buff's area is not in the grid and leaving the list is enough.
        if (isBuffDetecting)
            ChangeBuffDetection(*buff, type, lastBuffDetectTileIndex, lastDayNightState, -1);
    }
}

void UnitDetect::UpdateGroundMaterial()
{
    const World* world = thisEntity->World();
    if (!ASSERT(world != NULL))
        return;
    const DetectGrid& grid = world->GetDetectGrid();
    const int32_t tileIndex = grid.GetTileIndex(thisEntity->IUnit()->basis.Basis().position);
    // The material is looked up for the current day or night, so it can change under a unit that
    // stands still. Off the grid it is Invalid.
    const WorldGroundMaterialType material = tileIndex != -1
                                                 ? grid.GetGroundMaterial(tileIndex, world->GetDayNightState())
                                                 : WorldGroundMaterialType::Invalid;
    if (material != groundMaterialAtPosition)
        settledSum.MarkChanged();
    groundMaterialAtPosition = material;
}

void UnitDetect::UpdateDetectedInfo()
{
    const World* world = thisEntity->World();
    if (!ASSERT(world != NULL))
        return;
    const IUnit& unit = *thisEntity->IUnit();
    const DetectGrid& grid = world->GetDetectGrid();
    const bool isAlwaysDetected = static_cast<bool>(unit.traits.HasTrait(UnitTrait::AlwaysDetected));
    const bool isStealthed = static_cast<bool>(unit.traits.HasTrait(UnitTrait::Stealthed));
    const Vector3& position = unit.basis.Basis().position;
    // In grass a unit is seen only through its centre tile.
    Point min;
    Point max;
    // A radius of 0 shrinks the rectangle to the tile under the unit's centre; in the open, one
    // seen tile under any part of its collision circle's rectangle is enough.
    const float radius = grid.IsPositionInGrass(position, world->GetDayNightState())
                             ? 0.0f
                             : unit.movePhysics.GetBoundingRadius(UnitBoundingType::Collision);
    DetectGrid::GetTileRect(position, radius, min, max);
    const int32_t ownTeamIndex = unit.ownership.TeamIndex();
    // The hero whose sight a hero's belongings follow; none until the players' heroes join, and
    // without one the grid decides.
    const Entity* playerHero = nullptr;
    const float time = world->GetTimeSeconds();
    // Team -1 has a sighting of its own, and slots are numbered one higher than teams: team -1 is
    // slot 0, team 0 is slot 1.
    for (int32_t teamIndex = -1; teamIndex < kSideCount - 1; ++teamIndex)
    {
        bool isDetected = false;
        // The order of the cases is their priority. A unit's own team sees it even when stealthed,
        // AlwaysDetected outweighs Stealthed, and the grid is asked only when no trait has
        // decided.
        if (teamIndex == ownTeamIndex || isAlwaysDetected)
            isDetected = true;
        else if (isStealthed)
            isDetected = false;
        else if (def.onlyDetectedIfPlayerHeroIsDetected && playerHero != nullptr && playerHero != thisEntity)
            isDetected = playerHero->IUnit()->detect.IsDetectedByTeam(teamIndex);
        else
            isDetected = grid.IsAnyTileInRectDetected(min, max, teamIndex);
        // Every side of the loop has its slot.
        if (NoteSighting(detectedInfoByTeam[teamIndex + 1], isDetected, position, time))
            settledSum.MarkChanged();
    }
    // Runs after the loop, because the icons follow the sightings just noted: a team that now sees
    // a spawner without a camp loses its icon.
    if (thisEntity->IUnit()->Def()->creepCampSpawner.isCreepCampSpawner)
    {
        for (int32_t teamIndex = 0; teamIndex < UnitCreepCampSpawner::kTeamCount; ++teamIndex)
            thisEntity->IUnit()->creepCampSpawner.UpdateMinimapIcon(teamIndex, IsDetectedByTeam(teamIndex));
    }
}

void UnitDetect::AllowStandardDetection()
{
    ASSERT_AS(thisEntity->IUnit()->traits.HasTrait(UnitTrait::Minion),
              "thisEntity->IUnit()->traits.HasTrait(UnitTrait::Minion)");
    // Gives the minion its turn back. Its next standard update may enter an area again, unless a
    // neighbour updates first and lowers the flag once more.
    canUpdateStandardDetection = true;
    settledSum.MarkChanged();
}

void UnitDetect::DecrementDetection()
{
    // The flags and remembered values stay as they are, so IncrementDetection can put the same
    // areas back afterwards. The two belong in pairs: calling either twice in a row would count
    // the areas wrongly.
    if (isStandardDetecting)
        ChangeStandardDetection(-1);
    if (isBuffDetecting)
        ChangeBuffDetections(lastBuffDetectTileIndex, lastDayNightState, -1);
}

void UnitDetect::IncrementDetection()
{
    if (isStandardDetecting)
        ChangeStandardDetection(1);
    if (isBuffDetecting)
        ChangeBuffDetections(lastBuffDetectTileIndex, lastDayNightState, 1);
}

void UnitDetect::Release()
{
    // Without a world there is no grid to take areas from.
    if (thisEntity->World() == nullptr)
        return;
    DecrementDetection();
    // With the flags down a second Release takes nothing out, and neither does a later update.
    isStandardDetecting = false;
    isBuffDetecting = false;
    settledSum.MarkChanged();
}

void UnitDetect::ForgetRefusedDetection()
{
    // Unlike Release, this leaves the grid untouched. It suits flags whose areas were never
    // entered, for which a decrement would take away counts that belong to other units.
    isStandardDetecting = false;
    isBuffDetecting = false;
    settledSum.MarkChanged();
}

int32_t UnitDetect::SlotOf(int32_t teamIndex) const
{
    const int32_t slot = teamIndex + 1;
    // A team without a slot asserts and yields -1, which the callers turn into not detected, time
    // 0 or no change.
    if (!ASSERT(detectedInfoByTeam.IsIndexValid(slot)))
        return -1;
    return slot;
}

bool UnitDetect::IsDetectedByTeam(int32_t teamIndex) const
{
    const int32_t slot = SlotOf(teamIndex);
    return slot != -1 && detectedInfoByTeam[slot].isDetected;
}

float UnitDetect::LastDetectedTime(int32_t teamIndex) const
{
    const int32_t slot = SlotOf(teamIndex);
    return slot != -1 ? detectedInfoByTeam[slot].lastDetectedTime : 0.0f;
}

const UnitDetectedState& UnitDetect::DetectedInfo(int32_t teamIndex) const
{
    // The team must have a slot: a reference is returned, so there is no fallback value as in the
    // two methods above.
    return detectedInfoByTeam[teamIndex + 1];
}

void UnitDetect::SetDetected(int32_t teamIndex, bool detected)
{
    const int32_t slot = SlotOf(teamIndex);
    if (slot == -1)
        return;
    const World* world = thisEntity->World();
    // The sighting is noted at the unit's present position. Outside a world there is no clock, and
    // the time is noted as 0.
    if (NoteSighting(detectedInfoByTeam[slot], detected, thisEntity->IUnit()->basis.Basis().position,
                     world != nullptr ? world->GetTimeSeconds() : 0.0f))
        settledSum.MarkChanged();
}

Vector3 UnitDetect::GetChasePosition(const Entity& observer) const
{
    const IUnit* observerUnit = observer.IUnit();
    if (!ASSERT(observerUnit != NULL))
        return thisEntity->IUnit()->basis.Basis().position;
    // Starts from where the observer's team last saw this unit, not from where it is now, so a
    // chaser learns nothing its team has not seen.
    const Vector3& lastSeen = DetectedInfo(observerUnit->ownership.TeamIndex()).lastDetectedPosition;
    Vector3 away = lastSeen - observerUnit->basis.Basis().position;
    away.Normalize();
    // The goal lies beyond the last sighting, on the line from the observer through it. With the
    // observer at the origin, a sighting at (10, 0, 0), a maximum speed of 5 and an observer
    // radius of 0.5, the reach is 1 + 1 = 2 and the goal (12, 0, 0).
    const float reach = 0.2f * thisEntity->IUnit()->attributes.GetAttributeValue(UnitAttributeType::MaxLinearSpeed) +
                        2.0f * observerUnit->movePhysics.GetBoundingRadius(UnitBoundingType::Collision);
    return lastSeen + away * reach;
}

const EntityList& UnitDetect::BuffsOf(DetectType type) const
{
    switch (type)
    {
    case DetectType::WithLOS:
        return detectionWithLOSBuffs;
    case DetectType::WithoutLOS:
        return detectionWithoutLOSBuffs;
    default:
        return detectionWithoutLOSOrGrassBuffs;
    }
}

EntityList& UnitDetect::ListOf(DetectType type)
{
    // Casting const away is allowed here, because this method is not const and the lists are plain
    // members of the same object; it keeps the choice of list in one place.
    return const_cast<EntityList&>(BuffsOf(type));
}
