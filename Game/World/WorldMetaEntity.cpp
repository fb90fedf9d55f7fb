/*
 * Archives one placed entity and works out where it stands and in which game modes it exists. Both
 * the position and the rotation look the anchor point up by name on each call, so nothing derived
 * is stored and the two agree on the anchor.
 */
#include "Game/World/WorldMetaEntity.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/Basis.h"
#include "Core/String/StringLib.h"
#include "Game/Terrain/TerrainPropSurface.h"
#include "Game/World/World.h"

DEFINE_READ_WRITE_THROUGH_VISIT(WorldMetaEntity)

template <typename Io>
void WorldMetaEntity::Visit(Io& io)
{
    // This sequence is the archive layout for reading and writing alike; moving or renaming a key
    // changes the format in both directions.
    io.Int("uid", uid);
    io.Field("entityDefId", entityDefId);
    io.Field("effectId", effectId);
    io.Field("soundId", soundId);
    io.Bool("canPlayIfNotDetected", canPlayIfNotDetected);
    io.Float("boundingRadiusOverride", boundingRadiusOverride);
    io.Int("teamIndex", teamIndex);
    io.Int("laneIndex", laneIndex);
    io.Vector2("position", position);
    io.Matrix33("rotation", rotation);
    io.Float("yOffset", yOffset);
    io.Bool("visibleDuringDay", visibleDuringDay);
    io.Bool("visibleDuringNight", visibleDuringNight);
    // The texts pass their own buffer together with its capacity, so a read has the limit of 256
    // at hand.
    io.String("pointGroupName", pointGroupName.GetBuffer(), kTextCapacity);
    io.String("anchorPointName", anchorPointName.GetBuffer(), kTextCapacity);
    io.String("skinGroupName", skinGroupName.GetBuffer(), kTextCapacity);
    io.Float("unitSpawnerSkinGroupNameUsePercentage", unitSpawnerSkinGroupNameUsePercentage);
    io.String("scriptLabel", scriptLabel.GetBuffer(), kTextCapacity);
    io.String("questLabel", questLabel.GetBuffer(), kTextCapacity);
    io.DynamicList("whiteListedGameModeIdCount", "whiteListedGameModeId", whiteListedGameModeId);
}

namespace
{
// The anchor point a placed entity names, or null (a name the world lacks is reported).
const WorldPoint* FindAnchor(const World& world, const char* anchorPointName)
{
    if (IsStringEmpty(anchorPointName))
        return nullptr;
    return world.GetWorldPoints().FindPoint(anchorPointName);
}
} // namespace

Vector3 WorldMetaEntity::GetWorldPosition(const World& world) const
{
    const TerrainPropSurface& ground = world.GetTerrainPropSurfaceForPhysics();
    Vector3 result = ground.GetGroundPosition(position.x, position.y);
    result.y += yOffset;
    const WorldPoint* anchor = FindAnchor(world, anchorPointName);
    if (anchor == nullptr)
        return result;
    // The origin of the basis takes its height from the ground under the anchor.
    const Basis anchorBasis(anchor->rotation, ground.GetGroundPosition(anchor->position.x, anchor->position.y));
    const float spacing = anchor->gridSpacing;
    // With an anchor the components count grid steps, the height included: (2, 1, 3) at a spacing
    // of 4 becomes (8, 4, 12) in the anchor's frame, which the basis then takes into the world.
    return anchorBasis.TransformPoint(Vector3(result.x * spacing, result.y * spacing, result.z * spacing));
}

Matrix33 WorldMetaEntity::GetWorldRotation(const World& world) const
{
    // Multiply works in place, so it is given a copy and the stored rotation stays as the map has
    // it.
    Matrix33 result = rotation;
    const WorldPoint* anchor = FindAnchor(world, anchorPointName);
    if (anchor != nullptr)
        result.Multiply(anchor->rotation);
    return result;
}

bool WorldMetaEntity::IsInGameMode(const char* gameModeId) const
{
    // Without this test an empty whitelist would fall through the loop and admit no mode at all.
    if (whiteListedGameModeId.Count() == 0)
        return true;
    for (const Text& id : whiteListedGameModeId)
    {
        if (StringCompare(id, gameModeId) == 0)
            return true;
    }
    return false;
}
