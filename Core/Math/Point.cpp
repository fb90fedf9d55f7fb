/*
 * Turns grid indices and text into points and checks points against the bounds of a grid.
 */
#include "Core/Math/Point.h"

#include "Core/Math/Size.h"
#include "Core/String/FixedString.h"
#include "Core/String/StringTokenize.h"
#include "Core/Utility/Output.h"

#include <cstdlib>

Point Point::FromGridIndex(const Size& gridSize, int32_t index)
{
    if (!ASSERT(gridSize.width > 0))
        return Point();
    // Index 7 in a grid 3 cells wide gives (7 % 3, 7 / 3) = (1, 2).
    const Point coord(index % gridSize.width, index / gridSize.width);
    ASSERT(coord.x < gridSize.width);
    ASSERT(coord.y < gridSize.height);
    return coord;
}

Point Point::FromString(const char* text)
{
    FixedString<256> copy(text);
    int32_t values[2] = {0, 0};
    StringTokenize tokens(copy.GetBuffer(), ",");
    // strtol stops at the first character that is no digit and gives 0 where no number starts, so
    // "12,abc" becomes (12, 0).
    for (int32_t i = 0; i < 2 && tokens.HasToken(); ++i, tokens.Next())
        values[i] = static_cast<int32_t>(std::strtol(tokens.GetToken(), nullptr, 10));
    return Point(values[0], values[1]);
}

bool IsGridCoordValid(const Size& gridSize, const Point& coord)
{
    return coord.x >= 0 && coord.x < gridSize.width && coord.y >= 0 && coord.y < gridSize.height;
}
