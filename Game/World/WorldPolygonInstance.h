// One polygon placed on a map: an outline in its own coordinates, placed on the ground by a scale,
// a turn about the up axis and a position. What it marks depends on the list it is in (a
// WorldPolygonType): ground units cannot cross, a grass patch, or a ground material.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Polygon2.h"
#include "Core/Math/Vector2.h"
#include "Core/Reflect/ReflectionAdaptor.h"
#include "Core/String/FixedString.h"
#include "Game/World/WorldEnums.h"

#include <cstdint>

class WorldPolygonInstance : public Archivable, public ReflectionAdaptor
{
public:
    static constexpr int32_t kScriptNameCapacity = 256;

    // "scriptName", "position", "scale", "yaw", "blocksLineOfSight", "groundMaterialType",
    // "priorityIndex", "polygon". A key the archive lacks keeps its value.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The editor's values, group "WorldPolygonInstance": "scriptName", "position", "yaw", "scale",
    // "blocksLineOfSight", "groundMaterialType", "priorityIndex". The outline is edited elsewhere.
    void AddValues(ReflectionValueList& list) override;

    // The name by which the map's author knows the polygon; the world never looks it up.
    FixedString<kScriptNameCapacity> scriptName;
    // On the ground: x and z.
    Vector2 position;
    // Degrees about the up axis.
    float yaw = 0.0f;
    float scale = 1.0f;
    // Read only for a NavMeshBlocker: whether it also stops sight.
    bool blocksLineOfSight = true;
    // The material of a GroundMaterial polygon.
    WorldGroundMaterialType groundMaterialType = WorldGroundMaterialType::Invalid;
    Polygon2 polygon;
    // Of GroundMaterial polygons the higher priority is laid later and wins.
    int32_t priorityIndex = 0;

private:
    template <typename Io>
    void Visit(Io& io);
};
