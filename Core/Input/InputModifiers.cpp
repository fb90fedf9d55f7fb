/*
 * Translates between a combination's single value and the three keys it stands for, using one
 * table indexed by value. The constructor searches the table for a row, and the Has queries read a
 * row back. IsHeldIn builds on those queries, since the values are not bit flags and cannot be
 * masked.
 */
#include "Core/Input/InputModifiers.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"

namespace
{
// Which keys each combination holds, in value order.
struct HeldKeys
{
    bool alt;
    bool ctrl;
    bool shift;
};

// The row's position is the enumerator's value, so rows, enumerators and names must keep the same
// order.
constexpr HeldKeys kHeldKeys[InputModifiers::kCount] = {
    {false, false, false}, // None
    {true, false, false},  // Alt
    {false, true, false},  // Ctrl
    {false, false, true},  // Shift
    {true, false, true},   // ShiftAlt
    {true, true, false},   // CtrlAlt
    {false, true, true},   // CtrlShift
    {true, true, true},    // CtrlShiftAlt
};

// Guards the table index: Invalid is -1 and would read before the first row.
bool IsValueValid(int32_t value)
{
    return value >= 0 && value < InputModifiers::kCount;
}
}

static_assert(static_cast<int32_t>(InputModifiers::CtrlShiftAlt) + 1 == InputModifiers::kCount);
// Written out: the values are an unscoped enumeration nested in their class (InputModifiers::Ctrl),
// which the listed form does not declare.
DEFINE_ENUM_NAMES(InputModifiers::Value, InputModifiers::kCount, kEnumInvalidUnnamed, kEnumUnnamedIsNull, "None", "Alt",
                  "Ctrl", "Shift", "ShiftAlt", "CtrlAlt", "CtrlShift", "CtrlShiftAlt")

InputModifiers::InputModifiers(bool alt, bool ctrl, bool shift)
{
    Value e = Invalid;
    for (int32_t i = 0; i < kCount; ++i)
    {
        // Alt and Shift without Ctrl match row 4, ShiftAlt. The eight rows cover every combination
        // of three flags, so one always matches.
        if (kHeldKeys[i].alt == alt && kHeldKeys[i].ctrl == ctrl && kHeldKeys[i].shift == shift)
        {
            e = static_cast<Value>(i);
            break;
        }
    }
    ASSERT(e != Invalid);
    value = e;
}

bool InputModifiers::HasAlt() const
{
    return IsValueValid(value) && kHeldKeys[value].alt;
}
bool InputModifiers::HasCtrl() const
{
    return IsValueValid(value) && kHeldKeys[value].ctrl;
}
bool InputModifiers::HasShift() const
{
    return IsValueValid(value) && kHeldKeys[value].shift;
}

// Extra held keys do no harm: Ctrl is held in CtrlShift, but CtrlAlt is not, because Alt is
// missing.
bool InputModifiers::IsHeldIn(InputModifiers held) const
{
    if (value == None || !IsValueValid(value))
        return false;
    if (HasAlt() && !held.HasAlt())
        return false;
    if (HasCtrl() && !held.HasCtrl())
        return false;
    if (HasShift() && !held.HasShift())
        return false;
    return true;
}

DEFINE_LABELLED_READ_WRITE_THROUGH_VISIT(InputModifiers)

template <typename Io>
void InputModifiers::Visit(Io& io, const char* label)
{
    io.Enum(label, value);
}

void InputModifiers::GetChecksum(int32_t& checksum) const
{
    checksum = value;
}
