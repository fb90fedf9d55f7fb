/*
 * Archives the settings of one add-on mesh, where a value visited early decides which later keys
 * exist. Shader type, animation behaviour and basis behaviour therefore each come before the keys
 * that hang on them, and moving one behind its group would make a read branch on the default.
 */
#include "Game/Entity/Addon/AddonMeshDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Unit/UnitMeshDef.h"

DEFINE_READ_WRITE_THROUGH_VISIT(AddonMeshDef)

template <typename Io>
void AddonMeshDef::Visit(Io& io)
{
    // A slot read again holds nothing of its former content the new keys leave out.
    if (io.IsReading())
        *this = AddonMeshDef();
    io.Field("meshName", meshName);
    io.Enum("meshPointAttachment", meshPointAttachment);
    io.Bool("isCheckedWhenPicking", isCheckedWhenPicking);
    io.Enum("shaderType", shaderType);
    // When the shader type has no such key, a read leaves the flag at the default the reset above
    // gave it.
    if (UnitMeshDef::ReadsAlphaBlending(shaderType))
        io.Bool("shouldUseAlphaBlending", shouldUseAlphaBlending);
    io.Enum("animationBehavior", animationBehavior);
    // UseUnitAnimations matches neither branch and so adds no keys of its own.
    if (animationBehavior == AddonAnimationBehavior::SyncToUnitAnimations)
    {
        io.Object("defaultSequence", defaultSequence);
        io.List("animationMap", "map", animationMap, true);
    }
    else if (animationBehavior == AddonAnimationBehavior::SyncToUnitTraits)
    {
        io.Object("traitEnabledSequence", traitEnabledSequence);
        io.Object("traitDisabledSequence", traitDisabledSequence);
    }
    io.Enum("basisBehaviour", basisBehaviour);
    // The other two behaviours have no rotation keys, so after a read their speed, axis and state
    // list are the defaults.
    if (basisBehaviour == AddonBasisBehaviour::RotateUsingUnitInitialBasis)
    {
        io.Float("rotationSpeed", rotationSpeed);
        io.Vector3("rotationAxis", rotationAxis);
        io.List("blackListedRotationAnimatorStateCount", "state", blackListedRotationAnimatorStates, false);
    }
}

bool AddonMeshDef::IsRotationPausedIn(UnitAnimatorState state) const
{
    // One listed state is enough to pause the rotation; an empty list pauses it in none.
    for (UnitAnimatorState paused : blackListedRotationAnimatorStates)
        if (paused == state)
            return true;
    return false;
}
