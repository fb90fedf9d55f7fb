/*
 * Archives a skin's mesh definition and keeps a table of point groups indexed by group id. One
 * Visit serves both directions, and a read ends by rebuilding the table, defaults first and the
 * skin's own groups over them. GetGroup answers from that table and not from the list read, so a
 * change to meshPointGroups shows only once BuildGroupTable has run again.
 */
#include "Game/Entity/Unit/UnitMeshDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/World/Const/DefaultMeshPointGroup.h"
#include "Game/World/WorldConst.h"

bool UnitMeshDef::ReadsAlphaBlending(UnitMeshShaderType type)
{
    return type != UnitMeshShaderType::Invalid && type != UnitMeshShaderType::Additive;
}

DEFINE_READ_WRITE_THROUGH_VISIT(UnitMeshDef)

template <typename Io>
void UnitMeshDef::Visit(Io& io)
{
    io.Field("meshId", meshId);
    io.Enum("shaderType", shaderType);
    // Cleared before the conditional field, so that a read of an Invalid or Additive type into a
    // used object does not keep the old flag.
    if (io.IsReading())
        shouldUseAlphaBlending = false;
    if (ReadsAlphaBlending(shaderType))
        io.Bool("shouldUseAlphaBlending", shouldUseAlphaBlending);
    io.List("meshPointGroupCount", "meshPointGroup", meshPointGroups);
    io.List("blackListedVisibleAnimatorStateCount", "state", blackListedVisibleAnimatorStates);
    if (io.IsReading())
        BuildGroupTable(g_worldConst != nullptr ? &g_worldConst->unit.defaultMeshPointGroup : nullptr);
}

void UnitMeshDef::BuildGroupTable(const DefaultGroups* defaults)
{
    for (int32_t i = 0; i < groupTable.Count(); ++i)
    {
        // Every slot gets its id, even one that no default or skin group fills; clearing the
        // points keeps a rebuild from appending the defaults a second time.
        groupTable[i].groupId = static_cast<UnitMeshPointGroupId>(i);
        groupTable[i].meshPoints.Clear();
    }
    // The defaults say their own ids; a default of no valid id gives nothing.
    for (int32_t d = 0; defaults != nullptr && d < defaults->Count(); ++d)
    {
        const DefaultMeshPointGroup& group = (*defaults)[d];
        const int32_t i = static_cast<int32_t>(group.groupId);
        if (!groupTable.IsIndexValid(i))
            continue;
        for (MeshPointId point : group.meshPoints)
            groupTable[i].meshPoints.PushBack(UnitMeshPointDef(point, 0.0f));
    }
    for (const UnitMeshPointGroupDef& group : meshPointGroups)
    {
        const int32_t i = static_cast<int32_t>(group.groupId);
        // The whole entry is replaced, not merged: a skin group with one point leaves just that
        // point, and one with none empties the default. Of two groups with the same id the later
        // wins.
        if (ASSERT_AS(groupTable.IsIndexValid(i), "IsIndexValid(i)"))
            groupTable[i] = group;
    }
}

const UnitMeshPointGroupDef* UnitMeshDef::GetGroup(UnitMeshPointGroupId groupId) const
{
    const int32_t i = static_cast<int32_t>(groupId);
    if (!ASSERT_AS(groupTable.IsIndexValid(i), "IsIndexValid(i)"))
        return nullptr;
    return &groupTable[i];
}

bool UnitMeshDef::IsVisibleInAnimatorState(UnitAnimatorState state) const
{
    for (UnitAnimatorState hidden : blackListedVisibleAnimatorStates)
        if (hidden == state)
            return false;
    return true;
}
