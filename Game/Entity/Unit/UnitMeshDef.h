// The look of a skin ("mesh"): its mesh resource, how it is shaded, the mesh point groups it
// names and the animator states in which it is hidden. Beside the groups read, it keeps a table of
// all 28 groups by id: the world constants' default groups, each replaced by the skin's own group
// of that id, so that a skin names only the groups that differ.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Mesh/MeshResourceId.h"
#include "Core/Type/FixedArray.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/Unit/UnitAnimatorEnums.h"
#include "Game/Entity/Unit/UnitEnums.h"
#include "Game/Entity/Unit/UnitMeshPointGroupDef.h"
#include "Game/Entity/Unit/UnitMeshPointGroupId.h"

class DefaultMeshPointGroup;

class UnitMeshDef : public Archivable
{
public:
    static constexpr int32_t kMaxMeshPointGroupCount = kUnitMeshPointGroupIdCount;
    static constexpr int32_t kMaxBlackListedStateCount = 23;
    using DefaultGroups = FixedArray<DefaultMeshPointGroup, kUnitMeshPointGroupIdCount>;

    // "meshId", "shaderType", "shouldUseAlphaBlending" for a type neither Invalid nor Additive,
    // "meshPointGroupCount" / "meshPointGroup" (at most 28), "blackListedVisibleAnimatorStateCount" /
    // "state" (at most 23). Reading builds the group table from the world constants' defaults.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The table becomes the default groups (every radius 0), then each group read replaces the
    // entry of its id; a group whose id is out of range is reported and left out.
    void BuildGroupTable(const DefaultGroups* defaults);
    // The table's group of the id; null, reported, for an id out of range.
    const UnitMeshPointGroupDef* GetGroup(UnitMeshPointGroupId groupId) const;
    bool IsVisibleInAnimatorState(UnitAnimatorState state) const;
    // Alpha blending is kept only for the types that read it.
    static bool ReadsAlphaBlending(UnitMeshShaderType type);

    MeshResourceId meshId;
    UnitMeshShaderType shaderType = UnitMeshShaderType::Invalid;
    bool shouldUseAlphaBlending = false;
    FixedVector<UnitMeshPointGroupDef, kMaxMeshPointGroupCount> meshPointGroups;
    FixedVector<UnitAnimatorState, kMaxBlackListedStateCount> blackListedVisibleAnimatorStates;

private:
    FixedArray<UnitMeshPointGroupDef, kUnitMeshPointGroupIdCount> groupTable;

    template <typename Io>
    void Visit(Io& io);
};
