/*
 * Collects the values a mesh shader needs for one unit and writes them to the shader. FromUnit
 * starts from the struct's defaults and overwrites what the unit's death state, its render group
 * and its first shader-overriding buff supply, returning early when a source is absent. Apply then
 * sets all ten parameters, defaults included, so nothing from a unit drawn before shows on this
 * one.
 */
#include "Game/Render/UnitShaderValues.h"

#include "Core/Render/Shader/Shader.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Buff/IBuffDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Const/RenderConstData.h"

UnitShaderValues UnitShaderValues::FromUnit(const Entity& unit, int32_t renderGroup, const RenderConstData& render)
{
    UnitShaderValues values;
    const IUnit* iUnit = unit.IUnit();
    if (iUnit == nullptr)
        return values;
    values.dissolvePercentage = iUnit->death.GetDissolveFraction();
    // Group 2 takes its limit from the render constants; a unit in group 1 keeps a maxAlpha of 1.
    if (renderGroup == kGrassHeroRenderGroup)
        values.maxAlpha = render.grassHeroMaxAlpha;
    // Only the first buff counts, the settings of several are not mixed. Without one, the dissolve
    // and alpha set above are still returned.
    const Entity* buff = iUnit->buffs.OverrideShaderBuffs().First();
    if (buff == nullptr || buff->IBuff() == nullptr)
        return values;
    const BuffOverrideShaderDef& shader = buff->IBuff()->Def().overrideShader;
    // Copied by value, so the result does not depend on the buff living on.
    values.matCapDirection = shader.matCapDirection;
    values.matCapSpeed = shader.matCapSpeed;
    values.rimLightLowerBound = shader.rimLightLowerBound;
    values.rimLightUpperBound = shader.rimLightUpperBound;
    values.rimLightDirection = shader.rimLightDirection;
    values.rimLightSpeed = shader.rimLightSpeed;
    values.surfaceBlendDirection = shader.surfaceBlendDirection;
    values.surfaceBlendSpeed = shader.surfaceBlendSpeed;
    return values;
}

void UnitShaderValues::Apply(Shader& shader) const
{
    shader.SetFloat(ShaderParam::DissolvePercentage, dissolvePercentage);
    shader.SetFloat(ShaderParam::MaxAlpha, maxAlpha);
    shader.SetVector2(ShaderParam::MatCapDirection, matCapDirection);
    shader.SetFloat(ShaderParam::MatCapSpeed, matCapSpeed);
    shader.SetFloat(ShaderParam::RimLightLowerBound, rimLightLowerBound);
    shader.SetFloat(ShaderParam::RimLightUpperBound, rimLightUpperBound);
    shader.SetVector2(ShaderParam::RimLightDirection, rimLightDirection);
    shader.SetFloat(ShaderParam::RimLightSpeed, rimLightSpeed);
    shader.SetVector3(ShaderParam::SurfaceBlendDirection, surfaceBlendDirection);
    shader.SetFloat(ShaderParam::SurfaceBlendSpeed, surfaceBlendSpeed);
}
