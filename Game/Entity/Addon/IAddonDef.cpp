/*
 * Archives an add-on's definition and answers questions on it: whether its meshes share one shader
 * type, whether it shows in an animator state, and which definition an entity holds.
 */
#include "Game/Entity/Addon/IAddonDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Addon/AddonEntityDef.h"
#include "Game/Entity/EntityDef.h"

template <typename Io>
void IAddonDef::Visit(Io& io)
{
    // One Visit serves reading and writing, so names and order here set the format for both.
    io.String("name", name.GetBuffer(), name.Capacity());
    io.List("meshCount", "mesh", meshes, true);
    io.Object("flairDef", flairDef);
    io.List("blackListedVisibleAnimatorStateCount", "state", blackListedVisibleAnimatorStates, false);
}

DEFINE_READ_WRITE_THROUGH_VISIT(IAddonDef)

void IAddonDef::Validate() const
{
    if (meshes.Count() == 0)
        return;
    const UnitMeshShaderType shaderType = meshes[0].shaderType;
    // Starts at 1, since mesh 0 is the reference.
    for (int32_t i = 1; i < meshes.Count(); ++i)
        ASSERT_AS(meshes[i].shaderType == shaderType, "meshes.At(i).shaderType == shaderType");
}

bool IAddonDef::IsVisibleInAnimatorState(UnitAnimatorState state) const
{
    for (UnitAnimatorState hidden : blackListedVisibleAnimatorStates)
        if (hidden == state)
            return false;
    return true;
}

const IAddonDef* IAddonDef::FromDef(const EntityDef* def)
{
    if (def == nullptr || def->entityType != EntityType::Addon)
        return nullptr;
    // The entity type check above is what makes this cast valid.
    return &static_cast<const AddonEntityDef*>(def)->iAddonDef;
}
