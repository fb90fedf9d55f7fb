/*
 * Classifies, prints, archives and compares a single binding, with device deciding which of key,
 * mouseButton and mouseAxis is used. DoesMatchInputType, ToString and Visit each switch on it, so
 * a new device type needs a case in all three. Equality alone ignores that choice and compares
 * every value.
 */
#include "Core/Input/InputMapping.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"

namespace
{
void AppendName(FixedString<256>& out, const char* name)
{
    // A number outside its table has no name (its lookup already reported it).
    if (name != nullptr)
        StringAppend(out.GetBuffer(), FixedString<256>::Capacity(), name);
}
}

InputMapping::InputMapping(KeyboardKey _key, InputModifiers modifiers)
    : modifiers(modifiers)
    , device(InputDeviceType::Keyboard)
    , key(_key)
{
    ASSERT(_key != KeyboardKey::PrintScreen);
}

// An unbound device or axis asserts and then matches only InputType::Invalid, so it suits no real
// input.
bool InputMapping::DoesMatchInputType(InputType inputType) const
{
    switch (device)
    {
    case InputDeviceType::Keyboard:
    case InputDeviceType::MouseButton:
        return inputType == InputType::Button;
    case InputDeviceType::MouseAxis:
        switch (mouseAxis)
        {
        case MouseAxis::X:
        case MouseAxis::Y:
            return inputType == InputType::Absolute;
        case MouseAxis::ScrollWheel:
            return inputType == InputType::Delta;
        default:
            ASSERT(false);
            return inputType == InputType::Invalid;
        }
    default:
        ASSERT(false);
        return inputType == InputType::Invalid;
    }
}

const char* InputMapping::ToString(FixedString<256>& out) const
{
    // The parts below are appended, so text left in the buffer would stay in front of them.
    out.Clear();
    if (modifiers != InputModifiers::None)
    {
        // The global ToString is qualified because the member of the same name hides it here.
        AppendName(out, ::ToString(modifiers.GetValue()));
        AppendName(out, " + ");
    }
    switch (device)
    {
    case InputDeviceType::Keyboard:
        AppendName(out, ::ToString(key));
        break;
    case InputDeviceType::MouseButton:
        AppendName(out, ::ToString(mouseButton));
        break;
    case InputDeviceType::MouseAxis:
        AppendName(out, ::ToString(mouseAxis));
        break;
    default:
        ASSERT(false);
        break;
    }
    return out;
}

DEFINE_READ_WRITE_THROUGH_VISIT(InputMapping)

template <typename Io>
void InputMapping::Visit(Io& io)
{
    // The device goes first: when reading, the switch below depends on the value just read to
    // choose the one field that follows.
    io.Enum("device", device);
    io.Field("modifiers", modifiers);
    switch (device)
    {
    case InputDeviceType::MouseButton:
        io.Enum("mouseButton", mouseButton);
        break;
    case InputDeviceType::MouseAxis:
        io.Enum("mouseAxis", mouseAxis);
        break;
    case InputDeviceType::Keyboard:
        io.Enum("key", key);
        break;
    default:
        ASSERT(false);
        break;
    }
}

bool InputMapping::operator==(const InputMapping& other) const
{
    // Values of devices that are not bound count too, so two bindings of one key differ if their
    // mouseAxis differs.
    return modifiers == other.modifiers && device == other.device && key == other.key &&
           mouseButton == other.mouseButton && mouseAxis == other.mouseAxis;
}
