/*
 * Keeps the shipped bindings of the named inputs in one constant table whose row number is the
 * numeric value of a GameInputId. A caller takes an id to its row with
 * GameInputDefaultBindings::Of, reads the first count entries of that row, and turns each into an
 * InputMapping with ToMapping. The rows hold the key, button or axis as a plain integer beside its
 * device, so one row type serves three enums and the device decides how the integer is read back.
 * The table carries no ids of its own, which makes row order the only link between an input and
 * its bindings. Nothing here changes at run time.
 */
#include "Game/Input/GameInputDefaultBindings.h"

#include "Core/Input/KeyboardKey.h"
#include "Core/Input/MouseAxis.h"
#include "Core/Input/MouseButton.h"

namespace
{
// In id order, one row per input.
constexpr GameInputDefaultBindings kGameInputDefaultBindingRows[kGameInputIdCount] = {
    {1, {{InputDeviceType::MouseAxis, static_cast<int32_t>(MouseAxis::X), InputModifiers::None}}},
    {1, {{InputDeviceType::MouseAxis, static_cast<int32_t>(MouseAxis::Y), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::Y), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::Backspace), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::Y), InputModifiers::Alt}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::Space), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::F1), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::F2), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::F3), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::F4), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::F5), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::Tilde), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::Tilde), InputModifiers::Ctrl}}},
    {1, {{InputDeviceType::MouseButton, static_cast<int32_t>(MouseButton::Middle), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::Left), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::Right), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::Up), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::Down), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::Comma), InputModifiers::Shift}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::Period), InputModifiers::Shift}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::SemiColon), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::Quote), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::Tab), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::H), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::G), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::Comma), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::J), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::M), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::L), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::T), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::F10), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::Enter), InputModifiers::CtrlShift}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::Enter), InputModifiers::Alt}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::Backspace), InputModifiers::Ctrl}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::Backspace), InputModifiers::CtrlShift}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::L), InputModifiers::Alt}}},
    {2,
     {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::Pause), InputModifiers::None},
      {InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::ScrollLock), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::Escape), InputModifiers::None}}},
    {0, {}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::H), InputModifiers::Ctrl}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::G), InputModifiers::Ctrl}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::Enter), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::Enter), InputModifiers::Shift}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::J), InputModifiers::Shift}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::ForwardSlash), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::L), InputModifiers::Shift}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::Q), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::W), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::E), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::R), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::B), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::Q), InputModifiers::Ctrl}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::W), InputModifiers::Ctrl}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::E), InputModifiers::Ctrl}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::R), InputModifiers::Ctrl}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::Q), InputModifiers::Alt}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::W), InputModifiers::Alt}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::E), InputModifiers::Alt}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::R), InputModifiers::Alt}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::Q), InputModifiers::Shift}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::W), InputModifiers::Shift}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::E), InputModifiers::Shift}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::R), InputModifiers::Shift}}},
    {2,
     {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::N1), InputModifiers::None},
      {InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::Num1), InputModifiers::None}}},
    {2,
     {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::N2), InputModifiers::None},
      {InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::Num2), InputModifiers::None}}},
    {2,
     {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::N3), InputModifiers::None},
      {InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::Num3), InputModifiers::None}}},
    {2,
     {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::N4), InputModifiers::None},
      {InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::Num4), InputModifiers::None}}},
    {2,
     {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::N5), InputModifiers::None},
      {InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::Num5), InputModifiers::None}}},
    {2,
     {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::N6), InputModifiers::None},
      {InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::Num6), InputModifiers::None}}},
    {2,
     {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::N7), InputModifiers::None},
      {InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::Num7), InputModifiers::None}}},
    {2,
     {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::N8), InputModifiers::None},
      {InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::Num8), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::N1), InputModifiers::Alt}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::N2), InputModifiers::Alt}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::N3), InputModifiers::Alt}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::N4), InputModifiers::Alt}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::N5), InputModifiers::Alt}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::N6), InputModifiers::Alt}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::N7), InputModifiers::Alt}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::N8), InputModifiers::Alt}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::N1), InputModifiers::Shift}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::N2), InputModifiers::Shift}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::N3), InputModifiers::Shift}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::N4), InputModifiers::Shift}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::N5), InputModifiers::Shift}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::N6), InputModifiers::Shift}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::N7), InputModifiers::Shift}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::N8), InputModifiers::Shift}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::X), InputModifiers::Ctrl}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::X), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::X), InputModifiers::Alt}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::X), InputModifiers::Shift}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::Z), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::Z), InputModifiers::Alt}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::Z), InputModifiers::Shift}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::D), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::F), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::D), InputModifiers::Ctrl}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::F), InputModifiers::Ctrl}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::D), InputModifiers::Alt}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::F), InputModifiers::Alt}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::D), InputModifiers::Shift}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::F), InputModifiers::Shift}}},
    {1, {{InputDeviceType::MouseButton, static_cast<int32_t>(MouseButton::Left), InputModifiers::Alt}}},
    {1, {{InputDeviceType::MouseButton, static_cast<int32_t>(MouseButton::Left), InputModifiers::Ctrl}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::V), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::V), InputModifiers::Shift}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::P), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::C), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::M), InputModifiers::None}}},
    {1, {{InputDeviceType::MouseButton, static_cast<int32_t>(MouseButton::Left), InputModifiers::None}}},
    {1, {{InputDeviceType::MouseButton, static_cast<int32_t>(MouseButton::Right), InputModifiers::None}}},
    {1, {{InputDeviceType::MouseButton, static_cast<int32_t>(MouseButton::Right), InputModifiers::Shift}}},
    {0, {}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::A), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::S), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::O), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::Plus), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::Minus), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::OpenBracket), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::OpenBracket), InputModifiers::Ctrl}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::CloseBracket), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::CloseBracket), InputModifiers::Ctrl}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::U), InputModifiers::Alt}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::J), InputModifiers::CtrlShift}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::A), InputModifiers::CtrlShift}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::C), InputModifiers::CtrlShift}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::U), InputModifiers::CtrlShift}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::PageUp), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::PageDown), InputModifiers::None}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::PageUp), InputModifiers::CtrlShift}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::Backspace), InputModifiers::CtrlShift}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::BackSlash), InputModifiers::CtrlShift}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::L), InputModifiers::CtrlShift}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::Z), InputModifiers::CtrlShift}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::E), InputModifiers::CtrlShift}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::F1), InputModifiers::CtrlShift}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::F2), InputModifiers::CtrlShift}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::M), InputModifiers::CtrlShift}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::D), InputModifiers::CtrlShift}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::Tilde), InputModifiers::CtrlShift}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::F3), InputModifiers::CtrlShift}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::W), InputModifiers::CtrlShift}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::Q), InputModifiers::CtrlShift}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::S), InputModifiers::CtrlShift}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::I), InputModifiers::CtrlShift}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::X), InputModifiers::CtrlShift}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::F), InputModifiers::CtrlShift}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::G), InputModifiers::CtrlShift}}},
    {1, {{InputDeviceType::Keyboard, static_cast<int32_t>(KeyboardKey::R), InputModifiers::CtrlShift}}},
};
// The shared answer for an id outside the table. Empty braces leave the member defaults in place:
// count is 0 and both bindings have device Invalid, value -1 and no modifiers, the same contents
// as a {0, {}} row above. A caller that loops up to count therefore needs no special case for a
// bad id, but it also can't tell one from an input that ships unbound. It is a namespace constant
// rather than a local because Of returns a reference, which must stay valid after the call.
constexpr GameInputDefaultBindings kNoGameInputDefaultBindings = {};
} // namespace

// Rebuilds the typed mapping from the untyped row entry: device and modifiers are copied as they
// are, and value goes into the one field that fits the device. It knows nothing of the row's
// count. The second entry of a one-binding row still has its defaults, so converting it gives a
// mapping with device Invalid; read count first and convert only the entries below it. For
// example, the Pause and ScrollLock row has count 2 and gives two usable mappings, while the
// Escape row after it has count 1 and gives one.
InputMapping GameInputDefaultBinding::ToMapping() const
{
    // Starts from InputMapping's own defaults, because at most one of key, mouseButton and
    // mouseAxis is written below. The other two keep whatever the default leaves in them, so code
    // that reads the result should look at device first and then at the matching field.
    InputMapping mapping;
    // Set before the switch and for every device, since this is what tells a reader of the mapping
    // which of the three fields counts. It is copied even when it is Invalid, so an empty binding
    // stays recognizable after the conversion.
    mapping.device = device;
    // Modifiers apply to all devices alike, so they are copied outside the switch: the table asks
    // for Alt with the left mouse button just as it does with the Y key. A combination is one
    // value, CtrlShift, and not two entries. Modifiers are often all that separates rows on the
    // same key: Q appears with None, Ctrl, Alt, Shift and CtrlShift, each for a different input,
    // so dropping them here would make those five mappings equal.
    mapping.modifiers = modifiers;
    // The integer alone is ambiguous, because KeyboardKey, MouseButton and MouseAxis are separate
    // enums whose numbers may overlap. Only the device says which enum the table cast from, so
    // each case must cast back to the same enum its rows used. A new kind of device needs a case
    // here as well as rows in the table; without one its value would be lost in the default
    // branch.
    switch (device)
    {
    case InputDeviceType::Keyboard:
        // Undoes the static_cast to int32_t in the table row, so the same enumerator comes back.
        // The row for Alt and Y, for instance, stores KeyboardKey::Y as an integer with modifiers
        // Alt, and leaves here with device Keyboard, key Y and modifiers Alt.
        mapping.key = static_cast<KeyboardKey>(value);
        break;
    case InputDeviceType::MouseButton:
        // Used by the rows for the left, middle and right buttons. The row for Ctrl and left click
        // gives device MouseButton, mouseButton Left and modifiers Ctrl, and key is not touched.
        mapping.mouseButton = static_cast<MouseButton>(value);
        break;
    case InputDeviceType::MouseAxis:
        // Reached by the first two rows of the table, X and then Y, both without modifiers. They
        // are the only rows bound to an axis and not to something that can be pressed.
        mapping.mouseAxis = static_cast<MouseAxis>(value);
        break;
    // Takes Invalid and any other device without a field here. The value is ignored, so the -1 of
    // an empty binding is never cast to a key, button or axis. The mapping returned still carries
    // the device and modifiers copied above.
    default:
        break;
    }
    return mapping;
}

// Looks the row up by position, in constant time, with no search. That relies on the table
// matching GameInputId one for one: an id inserted in the middle of the enum needs its row at the
// same place, or each later input takes its neighbour's bindings. The compiler rejects too many
// rows, but fills missing ones at the end with empty rows and says nothing. The lookup works in
// one direction only, since rows may share a combination: plain M stands in two of them. The
// reference points to constant static data, so callers may keep it and must not free it.
const GameInputDefaultBindings& GameInputDefaultBindings::Of(GameInputId id)
{
    // Converted to a signed 32-bit integer so that the check below can catch values under zero as
    // well as those past the end. The number is then used directly as the row index: 0 is the
    // mouse X row, 1 the mouse Y row, 5 the Space row.
    const int32_t index = static_cast<int32_t>(id);
    // The valid range is 0 to kGameInputIdCount - 1. Both -1 and kGameInputIdCount itself go to
    // the empty bindings; without this check they would read outside the array. There is no
    // assert, so passing such a value is an accepted call and not reported.
    if (index < 0 || index >= kGameInputIdCount)
        return kNoGameInputDefaultBindings;
    // A row found here may still have count 0. The row after Escape is one of the two written as
    // {0, {}}: those inputs keep their place, so the rows that follow stay lined up with their
    // ids, but they ship with nothing bound. An in-range id is thus no promise that bindings[0] is
    // usable.
    return kGameInputDefaultBindingRows[index];
}
