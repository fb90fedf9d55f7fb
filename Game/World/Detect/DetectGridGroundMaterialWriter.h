// Paints the ground material of a tile of the detection grid, the same in both day/night states.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Type/DynamicGrid.h"
#include "Game/World/Detect/DetectGridCells.h"

#include <cstdint>

class DetectGridGroundMaterialWriter
{
public:
    explicit DetectGridGroundMaterialWriter(WorldGroundMaterialType material)
        : material(material)
    {
    }

    void operator()(DynamicGrid<BlockingStates>& blocking, DynamicGrid<GroundMaterials>& ground, const Point& tile,
                    int32_t stateIndex) const;

private:
    WorldGroundMaterialType material;
};
