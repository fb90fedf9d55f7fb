/*
 * Checks how a unit's buffs and render group become the parameters its shader gets. Every test
 * builds the values with FromUnit from an entity, a group number and the render constants, then
 * reads the fields or lets Apply write them to a recording shader. The unit and the constants come
 * from the fixture, so a test only sets up what differs from a plain living unit. Buffs count once
 * they are in the unit's list of shader-overriding buffs, which takes AddBuff and then
 * UpdatePendingBuffs.
 */
#include "Game/Render/UnitShaderValues.h"

#include "Game/Entity/Buff/IBuffDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Const/RenderConstData.h"
#include "Support/BuffUnitWorld.h"
#include "Support/OrderRecordingShader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class UnitShaderValuesTest : public BuffUnitWorld
{
protected:
    UnitShaderValuesTest()
    {
        unit = CreateUnit("Test_Plain", 0, 0);
        // Differs from 1, so that the faded alpha can be told from full alpha.
        render.grassHeroMaxAlpha = 0.4f;
    }

    // Tested for null in the test bodies, because ASSERT macros cannot be used in a constructor.
    Entity* unit = nullptr;
    RenderConstData render;
};

TEST_F(UnitShaderValuesTest, ALivingUnitWithoutBuffsAppliesNoDissolveFullAlphaAndNoOverrides)
{
    ASSERT_NE(unit, nullptr);
    OrderRecordingShader shader;
    UnitShaderValues::FromUnit(*unit, -1, render).Apply(shader);
    // The whole list is compared, so a parameter left out, added, written twice or moved fails
    // here.
    EXPECT_EQ(shader.order,
              (std::vector<std::string>{"DissolvePercentage", "MaxAlpha", "MatCapDirection", "MatCapSpeed",
                                        "RimLightLowerBound", "RimLightUpperBound", "RimLightDirection",
                                        "RimLightSpeed", "SurfaceBlendDirection", "SurfaceBlendSpeed"}));
    EXPECT_EQ(shader.floats["DissolvePercentage"], 0.0f);
    EXPECT_EQ(shader.floats["MaxAlpha"], 1.0f);
    for (const char* name :
         {"MatCapSpeed", "RimLightLowerBound", "RimLightUpperBound", "RimLightSpeed", "SurfaceBlendSpeed"})
        EXPECT_EQ(shader.floats[name], 0.0f) << name;
    EXPECT_EQ(shader.vectors["MatCapDirection"], (std::vector<float>{0.0f, 0.0f}));
    EXPECT_EQ(shader.vectors["SurfaceBlendDirection"], (std::vector<float>{0.0f, 0.0f, 0.0f}));
}

TEST_F(UnitShaderValuesTest, OnlyRenderGroupTwoFadesToTheGrassHeroAlpha)
{
    ASSERT_NE(unit, nullptr);
    for (int32_t group : {-1, 0, 1, 2})
        EXPECT_EQ(UnitShaderValues::FromUnit(*unit, group, render).maxAlpha, group == 2 ? 0.4f : 1.0f) << group;
}

TEST_F(UnitShaderValuesTest, TheFirstShaderOverridingBuffGivesItsMaterialValues)
{
    ASSERT_NE(unit, nullptr);
    IBuffDef& first = BuffDef("Test_BuffA");
    first.overrideShader.shaderType = UnitMeshShaderType::RimLight;
    first.overrideShader.matCapDirection = Vector2(1.0f, 2.0f);
    first.overrideShader.matCapSpeed = 3.0f;
    first.overrideShader.rimLightLowerBound = 0.25f;
    first.overrideShader.rimLightUpperBound = 0.75f;
    first.overrideShader.rimLightDirection = Vector2(0.0f, 1.0f);
    first.overrideShader.rimLightSpeed = 4.0f;
    first.overrideShader.surfaceBlendDirection = Vector3(1.0f, 0.0f, -1.0f);
    first.overrideShader.surfaceBlendSpeed = 5.0f;
    // The second buff differs in matCapSpeed: if the last buff won, or the two were merged, 9
    // would come out instead of 3.
    BuffDef("Test_BuffB").overrideShader.shaderType = UnitMeshShaderType::MatCap;
    BuffDef("Test_BuffB").overrideShader.matCapSpeed = 9.0f;
    BuffSetup setup;
    setup.firstSpawner = unit;
    setup.previousSpawner = unit;
    setup.ownershipUnit = unit;
    setup.proxySourceAbility = Proxy("Test_Strike");
    UnitBuffs& buffs = unit->IUnit()->buffs;
    buffs.AddBuff(Proxy("Test_BuffA"), setup, false);
    buffs.AddBuff(Proxy("Test_BuffB"), setup, false);
    buffs.UpdatePendingBuffs();
    // With both buffs listed, the values below show a choice between two and not the lack of a
    // second.
    ASSERT_EQ(buffs.OverrideShaderBuffs().Count(), 2);

    const UnitShaderValues values = UnitShaderValues::FromUnit(*unit, -1, render);
    EXPECT_EQ(values.matCapDirection.y, 2.0f);
    EXPECT_EQ(values.matCapSpeed, 3.0f);
    EXPECT_EQ(values.rimLightLowerBound, 0.25f);
    EXPECT_EQ(values.rimLightUpperBound, 0.75f);
    EXPECT_EQ(values.rimLightDirection.y, 1.0f);
    EXPECT_EQ(values.rimLightSpeed, 4.0f);
    EXPECT_EQ(values.surfaceBlendDirection.z, -1.0f);
    EXPECT_EQ(values.surfaceBlendSpeed, 5.0f);
    EXPECT_EQ(values.dissolvePercentage, 0.0f);

    // A buff entity is no unit: it gives the defaults.
    const UnitShaderValues ofBuff = UnitShaderValues::FromUnit(*buffs.OverrideShaderBuffs().First(), 2, render);
    // Group 2 would give a unit 0.4, so 1 shows that the group does not matter for an entity that
    // is no unit.
    EXPECT_EQ(ofBuff.maxAlpha, 1.0f);
    // This buff's own definition says 3, and that is not taken either.
    EXPECT_EQ(ofBuff.matCapSpeed, 0.0f);
}
}
