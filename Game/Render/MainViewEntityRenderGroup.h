// The 72 render groups of the main view's meshes: groups 0 to 35 hold units, 36 to 71 the add-ons
// of the same shader (group + 36), each drawn with one mesh shader, so that units sharing shader,
// mesh resource and state draw in one batch. This is the groups' arithmetic: which group a unit or
// add-on of a shader type and state falls in, the alpha-blend twin of a group and the shader of
// each group.
#pragma once

#include "Core/Render/Shader/ShaderId.h"
#include "Game/Entity/Unit/UnitEnums.h"

#include <cstdint>

class MainViewEntityRenderGroup
{
public:
    static constexpr int32_t kUnitGroupCount = 36;
    static constexpr int32_t kGroupCount = 2 * kUnitGroupCount;

    // The alpha-blend twin of a group: 0-7 give 10-17, 18-25 give 28-35, and the add-on groups
    // likewise; alpha-blend groups give themselves; the additive groups (8, 9, 26, 27 and their
    // add-on groups) have none and give -1. Any other value asserts "false" and gives -1.
    static int32_t ToAlphaBlendGroup(int32_t group);

    // The group of a unit drawn with the shader type: static or skinned mesh, dissolving on death
    // or not, faded (alpha-blended) or not. Additive meshes never fade; RimLight and SurfaceBlend
    // have no dissolving shader. A type outside the six asserts "false" and gives -1.
    static int32_t GetUnitGroup(UnitMeshShaderType type, bool isSkinned, bool isDissolving, bool isAlphaBlended);
    // The same for an add-on: its unit group + 36; -1 where that is -1.
    static int32_t GetAddonGroup(UnitMeshShaderType type, bool isSkinned, bool isDissolving, bool isAlphaBlended);

    // The mesh shader a group draws with; a group outside 0-71 asserts and gives Invalid.
    static ShaderId GetShaderId(int32_t group);
};
