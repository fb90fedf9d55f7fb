/*
 * Carries one placed polygon in two ways: Visit moves its fields to or from an archive, and
 * AddValues hands the addresses of the same fields to a value list, which needs the instance to
 * stay where it is. A new field needs a line in each to be both saved and listed; the outline is
 * archived alone.
 */
#include "Game/World/WorldPolygonInstance.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Reflect/ReflectionValueList.h"

DEFINE_READ_WRITE_THROUGH_VISIT(WorldPolygonInstance)

template <typename Io>
void WorldPolygonInstance::Visit(Io& io)
{
    io.String("scriptName", scriptName.GetBuffer(), kScriptNameCapacity);
    io.Vector2("position", position);
    io.Float("scale", scale);
    io.Float("yaw", yaw);
    io.Bool("blocksLineOfSight", blocksLineOfSight);
    io.Enum("groundMaterialType", groundMaterialType);
    io.Int("priorityIndex", priorityIndex);
    io.Object("polygon", polygon);
}

void WorldPolygonInstance::AddValues(ReflectionValueList& list)
{
    constexpr const char* kGroup = "WorldPolygonInstance";
    list.AddString("scriptName", kGroup, scriptName.GetBuffer(), kScriptNameCapacity);
    list.AddVector2("position", kGroup, &position);
    list.AddFloat("yaw", kGroup, &yaw);
    list.AddFloat("scale", kGroup, &scale);
    list.AddBool("blocksLineOfSight", kGroup, &blocksLineOfSight);
    list.AddEnum("groundMaterialType", kGroup, &groundMaterialType);
    list.AddInt("priorityIndex", kGroup, &priorityIndex);
}
