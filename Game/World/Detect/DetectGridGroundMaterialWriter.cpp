/*
 * Gives a tile one ground material whichever day/night state is passed, since stateIndex is only
 * checked.
 */
#include "Game/World/Detect/DetectGridGroundMaterialWriter.h"

#include "Core/Utility/Output.h"

void DetectGridGroundMaterialWriter::operator()(DynamicGrid<BlockingStates>&, DynamicGrid<GroundMaterials>& ground,
                                                const Point& tile, int32_t stateIndex) const
{
    if (!ASSERT(IsGridCoordValid(ground.GetSize(), tile)) ||
        !ASSERT_AS(BlockingStates::IsIndexValid(stateIndex), "IsIndexValid(i)"))
        return;
    // Tiles lie row by row: (3, 2) in a grid 10 wide is 23.
    GroundMaterials& materials = ground[tile.x + tile.y * ground.Width()];
    materials[0] = material;
    materials[1] = material;
}
