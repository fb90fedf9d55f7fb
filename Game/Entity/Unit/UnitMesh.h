// The unit's drawn mesh ("mesh"): made from the current skin's mesh definition on a client world
// or a proxy (a world without a view draws nothing and makes none), it answers where the unit's
// mesh points are, picks random points of named groups for effects, says whether the animator
// state shows the unit, and tests the cursor's ray against the unit. It archives nothing and adds
// nothing to the checksum: it only presents the unit. Its picks draw from the render stream.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Basis.h"
#include "Core/Render/Mesh/MeshPointId.h"
#include "Core/Render/Texture/TextureQualityGroup.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/DynamicVector.h"
#include "Game/Entity/Unit/UnitAnimatorEnums.h"
#include "Game/Entity/Unit/UnitEnums.h"
#include "Game/Entity/Unit/UnitMeshPointDef.h"
#include "Game/Entity/Unit/UnitMeshPointGroupId.h"

#include <cstdint>
#include <functional>

class IUnit;
class Mesh;
class UnitMeshDef;
class UnitMeshPointGroupDef;
struct LineSegment3;

class UnitMesh : public Archivable, public Checksummable
{
public:
    explicit UnitMesh(IUnit& unit);
    // Destroyed by now ("mesh == NULL").
    ~UnitMesh();
    UnitMesh(const UnitMesh&) = delete;
    UnitMesh& operator=(const UnitMesh&) = delete;

    void Read(Archive&) override {}
    void Write(Archive&) override {}
    void GetChecksum(int32_t& checksum) const override { checksum = 0; }

    // Whether the unit's world shows meshes: a client world, or none for a proxy.
    bool ShouldHaveMesh() const;
    // From the current skin's mesh definition, where the mesh system exists; a mesh already made is
    // reported ("mesh == NULL"). Texture quality group 4 for a hero, else 1.
    void CreateMesh();
    void DestroyMesh();
    // At creation and at a skin change: the old mesh goes first.
    void RecreateMesh();
    // Has the mesh resource of every skin of the current skin group loaded (of every group with
    // allSkinGroups), with the quality group and picking flag CreateMesh uses.
    void LoadResources(bool allSkinGroups);

    // The basis of the point in mesh space, its position times scale: for OverheadOverride straight
    // up by the unit's overhead height; identity for -1; otherwise the mesh must exist.
    Basis GetMeshPoint(MeshPointId pointId, float scale) const;
    // The points of the group (id, radius) appended to points.
    void GetGroupMeshPoints(UnitMeshPointGroupId groupId, DynamicVector<UnitMeshPointDef>& points) const;
    // The group's only point, or one drawn from the render stream; (-1, -1) for an empty group.
    UnitMeshPointDef PickGroupMeshPoint(UnitMeshPointGroupId groupId) const;
    // A point picked as above and an offset of the point's radius x scale in a random direction;
    // -1 and no offset for an empty group.
    UnitMeshPointDef PickGroupMeshPointOffset(UnitMeshPointGroupId groupId, float scale, Vector3& offset) const;
    void ForEachGroupMeshPoint(UnitMeshPointGroupId groupId,
                               const std::function<void(const UnitMeshPointDef&)>& apply) const;

    // -1 and false without a skin.
    UnitMeshShaderType GetShaderType() const;
    bool ShouldUseAlphaBlending() const;
    // Called by the animator at every state change: a black-listed state hides the mesh.
    void OnAnimatorStateChanged(UnitAnimatorState state);
    bool IsVisible() const { return isVisible; }

    // The cursor's ray against the unit: the render-bounds sphere first, then without mesh picking
    // the sphere (precise: the box), with it the mesh's triangles at the visual scale; distance is
    // along the ray. False without a mesh.
    bool DoesRayIntersectForUserInterface(const LineSegment3& ray, bool precise, float& distance) const;

    Mesh* GetMesh() const { return mesh; }
    static TextureQualityGroup QualityGroupFor(bool isHero);
    // A mesh of the unit's definition's first skin, made as a unit wearing that skin makes its
    // own, for drawing the definition without a unit of it (a proxy shows no skin of its own).
    // Null without the mesh system or a mesh for that skin; shaderType is then Invalid. The caller
    // destroys it through the mesh system.
    static Mesh* CreateFirstSkinMesh(const IUnit& unit, UnitMeshShaderType& shaderType);

private:
    const UnitMeshDef* CurrentMeshDef() const;
    // The mesh of def as a unit like this one makes it; null without the mesh system.
    static Mesh* MakeMesh(const IUnit& unit, const UnitMeshDef& def);
    const UnitMeshPointGroupDef* Group(UnitMeshPointGroupId groupId) const;

    IUnit& unit;
    Mesh* mesh = nullptr;
    bool isVisible = true;
};
