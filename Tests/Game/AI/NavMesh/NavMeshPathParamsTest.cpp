/*
 * Checks that the checksum of path parameters reacts to a change in each of six values, by summing
 * a fixed baseline, applying one change from a table and summing again.
 */
#include "Game/AI/NavMesh/NavMeshPathParams.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace
{
int32_t ChecksumOf(const NavMeshPathParams& params)
{
    int32_t checksum = 0;
    params.GetChecksum(checksum);
    return checksum;
}
} // namespace

TEST(NavMeshPathParamsTest, AChangeOfEachSummedValueMovesTheChecksum)
{
    struct Case
    {
        const char* name;
        std::function<void(NavMeshPathParams&)> change;
    };
    // Minus zero compares equal to the baseline's 0.0 but has another bit pattern, so the first
    // case passes only if the checksum tells the two apart.
    const Case cases[] = {
        {"source x", [](NavMeshPathParams& params) { params.sourcePosition.x = -0.0f; }},
        {"source y", [](NavMeshPathParams& params) { params.sourcePosition.y = 7.5f; }},
        {"destination x", [](NavMeshPathParams& params) { params.destinationPosition.x = 40.25f; }},
        {"destination y", [](NavMeshPathParams& params) { params.destinationPosition.y = -3.0f; }},
        {"distance type", [](NavMeshPathParams& params) { params.distanceType = 2; }},
        {"avoid towers", [](NavMeshPathParams& params) { params.avoidTowers = true; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A fresh record for each case keeps the changes from adding up.
        NavMeshPathParams params;
        params.sourcePosition = {0.0f, 1.0f};
        params.destinationPosition = {30.0f, 12.0f};
        params.distanceType = 1;
        const int32_t before = ChecksumOf(params);
        c.change(params);
        EXPECT_NE(ChecksumOf(params), before);
    }
}
