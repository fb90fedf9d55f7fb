// The lines a tile's vision traces to the rim of the vision range, as one tree of steps. A line's
// tiles depend only on the offset to its target, and what a step sees only on the steps before it,
// so the lines of one tile share their first steps and every tile shares the one tree: walking it
// marks what walking each line did, in a fraction of the steps, and a blocked step prunes the
// lines behind it at once.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Type/DynamicVector.h"

#include <cstdint>

class DetectRange;

class DetectVisionPaths
{
public:
    struct Step
    {
        // From the viewing tile.
        Point offset;
        // 0 for the viewing tile itself, then one more per step along a line.
        int32_t depth = 0;
        // The index after the step's subtree: where a walk goes on when the step stops its lines.
        int32_t end = 0;
        // A step one tile across and one along from its parent squeezes between two side tiles,
        // the parent's column on the step's row and the step's column on the parent's row.
        bool isDiagonal = false;
        Point firstSideOffset;
        Point secondSideOffset;
        // The step's cell in a vision bitmap centred on the viewing tile.
        int32_t bitmapCell = 0;
    };

    // The lines to the rim of range, each a straight line of tiles from the viewing tile. A range
    // beyond kMaxDetectVisionRadius is reported and gives no steps: every step lies within the
    // bitmap and no deeper than that radius.
    void Build(const DetectRange& range);

    // Depth first: every step comes after its parent and before its parent's end.
    const DynamicVector<Step>& Steps() const { return steps; }

private:
    DynamicVector<Step> steps;
};
