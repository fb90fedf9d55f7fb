// A static mesh placed on maps (a tree, a rock, a bridge): the meshes it is drawn with and whose triangles feed the
// prop surfaces, its shader and its shadow roles; an item of the prop library that placements refer to by uid.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Reflect/ReflectionAdaptor.h"
#include "Core/Render/Mesh/MeshResourceId.h"
#include "Core/Render/Shader/ShaderId.h"
#include "Core/String/FixedString.h"

#include <cstdint>

class TerrainPropDef : public Archivable, public ReflectionAdaptor
{
public:
    static constexpr const char* kLibraryTypeName = "Prop";
    static constexpr const char* kLibraryCountLabel = "propCount";
    static constexpr const char* kLibraryItemLabel = "prop";

    // "uid", "name", the four mesh ids, "shaderId" by value name, "windFactor", "isShadowBlocker", "isShadowReceiver",
    // "defaultScale", "defaultYOffset".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The fields with reflected names, group "Prop".
    void AddValues(ReflectionValueList& list) override;
    // Every field with its data label and its reflected name, in archive order.
    template <typename Visitor>
    void VisitFields(Visitor& visitor);

    int32_t uid = -1;
    FixedString<256> name;
    MeshResourceId renderMeshId;
    // The meshes whose triangles the map bakes into its physics, decal and user-interface prop surfaces.
    MeshResourceId physicsMeshId;
    MeshResourceId decalMeshId;
    MeshResourceId uiMeshId;
    // Also chooses the render bucket.
    ShaderId shaderId = ShaderId::Mesh_Static;
    float windFactor = 0.0f;
    bool isShadowBlocker = false;
    bool isShadowReceiver = false;
    // Proposed for new placements by the editing tools.
    float defaultScale = 1.0f;
    float defaultYOffset = 0.0f;
};
