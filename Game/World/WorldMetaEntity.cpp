#include "Game/World/WorldMetaEntity.h"

#include "Core/Math/Basis.h"
#include "Core/String/StringLib.h"
#include "Game/Terrain/TerrainPropSurface.h"
#include "Game/World/World.h"

void WorldMetaEntity::Read(Archive& archive)
{
    archive.ReadInt("uid", uid);
    archive.ReadField("entityDefId", entityDefId);
    archive.ReadField("effectId", effectId);
    archive.ReadField("soundId", soundId);
    archive.ReadBool("canPlayIfNotDetected", canPlayIfNotDetected);
    archive.ReadFloat("boundingRadiusOverride", boundingRadiusOverride);
    archive.ReadInt("teamIndex", teamIndex);
    archive.ReadInt("laneIndex", laneIndex);
    archive.ReadVector2("position", position);
    archive.ReadMatrix33("rotation", rotation);
    archive.ReadFloat("yOffset", yOffset);
    archive.ReadBool("visibleDuringDay", visibleDuringDay);
    archive.ReadBool("visibleDuringNight", visibleDuringNight);
    archive.ReadString("pointGroupName", pointGroupName.GetBuffer(), kTextCapacity);
    archive.ReadString("anchorPointName", anchorPointName.GetBuffer(), kTextCapacity);
    archive.ReadString("skinGroupName", skinGroupName.GetBuffer(), kTextCapacity);
    archive.ReadFloat("unitSpawnerSkinGroupNameUsePercentage", unitSpawnerSkinGroupNameUsePercentage);
    archive.ReadString("scriptLabel", scriptLabel.GetBuffer(), kTextCapacity);
    archive.ReadString("questLabel", questLabel.GetBuffer(), kTextCapacity);
    ReadDynamicVector(archive, "whiteListedGameModeIdCount", "whiteListedGameModeId", whiteListedGameModeId);
}

void WorldMetaEntity::Write(Archive& archive)
{
    archive.WriteInt("uid", uid);
    archive.WriteField("entityDefId", entityDefId);
    archive.WriteField("effectId", effectId);
    archive.WriteField("soundId", soundId);
    archive.WriteBool("canPlayIfNotDetected", canPlayIfNotDetected);
    archive.WriteFloat("boundingRadiusOverride", boundingRadiusOverride);
    archive.WriteInt("teamIndex", teamIndex);
    archive.WriteInt("laneIndex", laneIndex);
    archive.WriteVector2("position", position);
    archive.WriteMatrix33("rotation", rotation);
    archive.WriteFloat("yOffset", yOffset);
    archive.WriteBool("visibleDuringDay", visibleDuringDay);
    archive.WriteBool("visibleDuringNight", visibleDuringNight);
    archive.WriteString("pointGroupName", pointGroupName.GetBuffer(), kTextCapacity);
    archive.WriteString("anchorPointName", anchorPointName.GetBuffer(), kTextCapacity);
    archive.WriteString("skinGroupName", skinGroupName.GetBuffer(), kTextCapacity);
    archive.WriteFloat("unitSpawnerSkinGroupNameUsePercentage", unitSpawnerSkinGroupNameUsePercentage);
    archive.WriteString("scriptLabel", scriptLabel.GetBuffer(), kTextCapacity);
    archive.WriteString("questLabel", questLabel.GetBuffer(), kTextCapacity);
    WriteDynamicVector(archive, "whiteListedGameModeIdCount", "whiteListedGameModeId", whiteListedGameModeId);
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
    const Basis anchorBasis(anchor->rotation, ground.GetGroundPosition(anchor->position.x, anchor->position.y));
    const float spacing = anchor->gridSpacing;
    return anchorBasis.TransformPoint(Vector3(result.x * spacing, result.y * spacing, result.z * spacing));
}

Matrix33 WorldMetaEntity::GetWorldRotation(const World& world) const
{
    Matrix33 result = rotation;
    const WorldPoint* anchor = FindAnchor(world, anchorPointName);
    if (anchor != nullptr)
        result.Multiply(anchor->rotation);
    return result;
}

bool WorldMetaEntity::IsInGameMode(const char* gameModeId) const
{
    if (whiteListedGameModeId.Count() == 0)
        return true;
    for (const Text& id : whiteListedGameModeId)
    {
        if (StringCompare(id, gameModeId) == 0)
            return true;
    }
    return false;
}
