/*
 * Makes a tile a hard blocker in one day/night state and takes its ground material away in both.
 */
#include "Game/World/Detect/DetectGridHardBlockerWriter.h"

#include "Core/Utility/Output.h"

void DetectGridHardBlockerWriter::operator()(DynamicGrid<BlockingStates>& blocking,
                                             DynamicGrid<GroundMaterials>& ground, const Point& tile,
                                             int32_t stateIndex) const
{
    if (!ASSERT(IsGridCoordValid(blocking.GetSize(), tile)) || !ASSERT(IsGridCoordValid(ground.GetSize(), tile)) ||
        !ASSERT_AS(BlockingStates::IsIndexValid(stateIndex), "IsIndexValid(i)"))
        return;
    // The old cell is replaced unread, grass included, so within a state a wall wins over grass
    // whether painted before or after it.
    blocking[tile.x + tile.y * blocking.Width()][stateIndex] = BlockingState::HardBlocker();
    GroundMaterials& materials = ground[tile.x + tile.y * ground.Width()];
    materials[0] = WorldGroundMaterialType::Invalid;
    materials[1] = WorldGroundMaterialType::Invalid;
}
