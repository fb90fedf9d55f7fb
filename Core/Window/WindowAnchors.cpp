/*
 * Converts a side combination into four separate flags and back through one sixteen-row table. The
 * Has queries and the writing path pick a row by the enum's number, while FromFlags searches the
 * rows for matching flags. The two directions agree because every combination stands in the table
 * once, at its own number; a reordered enum needs its rows reordered with it.
 */
#include "Core/Window/WindowAnchors.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Archive/ArchiveFieldSteps.h"
#include "Core/Type/FixedArray.h"

namespace
{
// The flags left, top, right, bottom of each value, in value order.
constexpr bool kFlags[16][4] = {
    {false, false, false, false}, {true, false, false, false}, {false, false, true, false}, {false, true, false, false},
    {false, false, false, true},  {true, false, true, false},  {false, true, false, true},  {true, true, false, false},
    {false, true, true, false},   {true, true, true, false},   {true, false, false, true},  {false, false, true, true},
    {true, false, true, true},    {true, true, false, true},   {false, true, true, true},   {true, true, true, true},
};

// A number outside 0 to 15 is given row 0, so such a value answers like None instead of reading
// past the table.
const bool* FlagsOf(WindowAnchors::Sides sides)
{
    const int32_t index = static_cast<int32_t>(sides);
    return index >= 0 && index < 16 ? kFlags[index] : kFlags[0];
}

// The flags of sides as the data holds them, 1 for set.
Int4 StoredFlagsOf(WindowAnchors::Sides sides)
{
    const bool* flags = FlagsOf(sides);
    Int4 values;
    for (int32_t i = 0; i < 4; ++i)
        values[i] = flags[i] ? 1 : 0;
    return values;
}
} // namespace

WindowAnchors::Sides WindowAnchors::FromFlags(bool left, bool top, bool right, bool bottom)
{
    // With left and right set and the others clear, row 5 matches and gives LeftRight. The rows
    // cover all sixteen combinations, so the search ends inside the loop.
    for (int32_t i = 0; i < 16; ++i)
    {
        if (kFlags[i][0] == left && kFlags[i][1] == top && kFlags[i][2] == right && kFlags[i][3] == bottom)
            return static_cast<Sides>(i);
    }
    return Sides::None;
}

DEFINE_LABELLED_READ_WRITE_THROUGH_VISIT(WindowAnchors)

// The sides as their four flags.
template <typename Io>
void WindowAnchors::Visit(Io& io, const char* label)
{
    // Non-zero components count as set when read, so a stored 2 becomes true and is written back
    // as 1.
    VisitStoredForm(
        io, Int4(), [this] { return StoredFlagsOf(sides); }, [&io, label](Int4& values) { io.Int4(label, values); },
        [this](const Int4& flags) { sides = FromFlags(flags[0] != 0, flags[1] != 0, flags[2] != 0, flags[3] != 0); });
}

bool WindowAnchors::HasLeft() const
{
    return FlagsOf(sides)[0];
}

bool WindowAnchors::HasTop() const
{
    return FlagsOf(sides)[1];
}

bool WindowAnchors::HasRight() const
{
    return FlagsOf(sides)[2];
}

bool WindowAnchors::HasBottom() const
{
    return FlagsOf(sides)[3];
}
