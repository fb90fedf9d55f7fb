/*
 * Lays grass on one tile for one day/night state, checking tile and state first so that a rejected
 * call changes neither grid.
 */
#include "Game/World/Detect/DetectGridGrassWriter.h"

#include "Core/Utility/Output.h"

void DetectGridGrassWriter::operator()(DynamicGrid<BlockingStates>& blocking, DynamicGrid<GroundMaterials>& ground,
                                       const Point& tile, int32_t stateIndex) const
{
    if (!ASSERT(IsGridCoordValid(blocking.GetSize(), tile)) || !ASSERT(IsGridCoordValid(ground.GetSize(), tile)) ||
        !ASSERT_AS(BlockingStates::IsIndexValid(stateIndex), "IsIndexValid(i)"))
        return;
    BlockingState& state = blocking[tile.x + tile.y * blocking.Width()][stateIndex];
    // Grass grows around walls, never over them.
    if (state.IsHardBlocker())
        return;
    state = BlockingState(grassIndex != -1, grassType, grassIndex);
    // The wall test above looked at stateIndex alone, but the ground is shared out to both states,
    // whatever blocks the other one.
    GroundMaterials& materials = ground[tile.x + tile.y * ground.Width()];
    materials[0] = WorldGroundMaterialType::Grass;
    materials[1] = WorldGroundMaterialType::Grass;
}
