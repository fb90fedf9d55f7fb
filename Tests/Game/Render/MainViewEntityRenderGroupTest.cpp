/*
 * Pins the numbering of the main view's entity render groups: unit groups run from 0 to 35 and the
 * add-on groups repeat the same layout 36 higher, up to 71. A mesh's shader type and its skinned,
 * dissolving and faded states choose the group, and the group in turn chooses the shader. Faded
 * groups sit 10 above their opaque ones, and the additive groups have no faded twin. The expected
 * numbers are literals, so moving a group means changing the tables here as well.
 */
#include "Game/Render/MainViewEntityRenderGroup.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The twin by the ranges the groups are laid out in, written out rather than computed.
int32_t ExpectedTwin(int32_t group)
{
    // A group that already blends is its own twin: 12 lies in the range 10 to 17 and gives 10 + 12
    // - 10 = 12, while the opaque 20 gives 28 + 20 - 18 = 30.
    struct Range
    {
        int32_t first, last, twinOfFirst;
    };
    const Range ranges[] = {{0, 7, 10},   {10, 17, 10}, {18, 25, 28}, {28, 35, 28},
                            {36, 43, 46}, {46, 53, 46}, {54, 61, 64}, {64, 71, 64}};
    for (const Range& range : ranges)
        if (group >= range.first && group <= range.last)
            return range.twinOfFirst + group - range.first;
    return -1;
}

TEST(MainViewEntityRenderGroupTest, EveryGroupHasItsAlphaBlendTwinButTheAdditiveOnes)
{
    OutputCapture capture;
    for (int32_t group = 0; group < MainViewEntityRenderGroup::kGroupCount; ++group)
        EXPECT_EQ(MainViewEntityRenderGroup::ToAlphaBlendGroup(group), ExpectedTwin(group)) << group;
    for (int32_t additive : {8, 9, 26, 27, 44, 45, 62, 63})
        EXPECT_EQ(MainViewEntityRenderGroup::ToAlphaBlendGroup(additive), -1) << additive;
    // Having no twin is a regular answer for an additive group, so -1 comes without an assert;
    // only the out-of-range calls below may raise one.
    EXPECT_TRUE(capture.Asserts().empty());

    EXPECT_EQ(MainViewEntityRenderGroup::ToAlphaBlendGroup(-1), -1);
    EXPECT_EQ(MainViewEntityRenderGroup::ToAlphaBlendGroup(72), -1);
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"false", "false"}));
}

TEST(MainViewEntityRenderGroupTest, UnitsAndAddOnsFallInTheGroupOfTheirShaderTypeAndState)
{
    struct Row
    {
        UnitMeshShaderType type;
        // skinned, static, skinned dissolving, static dissolving; then the same faded.
        int32_t groups[8];
    };
    // For SI, skinned adds 18, dissolving 5 and faded 10 to group 0, so all three together give
    // 33. Additive runs the other way: its dissolving group, 8 or 26, comes just before the plain
    // one.
    const Row rows[] = {
        {UnitMeshShaderType::SI, {18, 0, 23, 5, 28, 10, 33, 15}},
        {UnitMeshShaderType::SSS, {19, 1, 24, 6, 29, 11, 34, 16}},
        {UnitMeshShaderType::MatCap, {20, 2, 25, 7, 30, 12, 35, 17}},
        // Additive meshes never fade.
        {UnitMeshShaderType::Additive, {27, 9, 26, 8, 27, 9, 26, 8}},
        // No dissolving shader of their own.
        {UnitMeshShaderType::RimLight, {21, 3, 21, 3, 31, 13, 31, 13}},
        {UnitMeshShaderType::SurfaceBlend, {22, 4, 22, 4, 32, 14, 32, 14}},
    };
    OutputCapture capture;
    for (const Row& row : rows)
        for (int32_t i = 0; i < 8; ++i)
        {
            // The index counts through the states in column order: i = 5 is static, not dissolving
            // and faded, which for SSS is group 11.
            const bool isSkinned = i % 2 == 0;
            const bool isDissolving = (i / 2) % 2 == 1;
            const bool isFaded = i >= 4;
            SCOPED_TRACE(std::string(ToString(row.type)) + (isSkinned ? " skinned" : " static") +
                         (isDissolving ? " dissolving" : "") + (isFaded ? " faded" : ""));
            const int32_t unitGroup =
                MainViewEntityRenderGroup::GetUnitGroup(row.type, isSkinned, isDissolving, isFaded);
            EXPECT_EQ(unitGroup, row.groups[i]);
            EXPECT_EQ(MainViewEntityRenderGroup::GetAddonGroup(row.type, isSkinned, isDissolving, isFaded),
                      row.groups[i] + 36);
            // The group's shader is the one of its kind: skinned where the mesh is.
            EXPECT_EQ(IsSkinned(MainViewEntityRenderGroup::GetShaderId(unitGroup)), isSkinned);
        }
    EXPECT_TRUE(capture.Asserts().empty());

    EXPECT_EQ(MainViewEntityRenderGroup::GetUnitGroup(UnitMeshShaderType::Invalid, false, false, false), -1);
    // The add-on lookup must not shift the failure value: -1 + 36 would be 35, a real unit group.
    EXPECT_EQ(MainViewEntityRenderGroup::GetAddonGroup(UnitMeshShaderType::Invalid, true, false, false), -1);
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"false", "false"}));
}

TEST(MainViewEntityRenderGroupTest, ADyingStaticSssUnitMovesToTheDissolvingGroupAndFadedToItsTwin)
{
    EXPECT_EQ(MainViewEntityRenderGroup::GetUnitGroup(UnitMeshShaderType::SSS, false, false, false), 1);
    EXPECT_EQ(MainViewEntityRenderGroup::GetUnitGroup(UnitMeshShaderType::SSS, false, true, false), 6);
    EXPECT_EQ(MainViewEntityRenderGroup::GetUnitGroup(UnitMeshShaderType::SSS, false, true, true), 16);
    EXPECT_EQ(MainViewEntityRenderGroup::GetShaderId(1), ShaderId::Mesh_StaticSSS);
    EXPECT_EQ(MainViewEntityRenderGroup::GetShaderId(6), ShaderId::Mesh_StaticWithDissolveSSS);
    EXPECT_EQ(MainViewEntityRenderGroup::GetShaderId(16), ShaderId::Mesh_StaticWithDissolveSSSWithAlphaBlend);
    // The add-on groups draw with the same shaders.
    EXPECT_EQ(MainViewEntityRenderGroup::GetShaderId(52), ShaderId::Mesh_StaticWithDissolveSSSWithAlphaBlend);
    // 63 is the plain skinned additive group 27 moved up by 36.
    EXPECT_EQ(MainViewEntityRenderGroup::GetShaderId(63), ShaderId::Mesh_SkinnedWithAdditive);
}
}
