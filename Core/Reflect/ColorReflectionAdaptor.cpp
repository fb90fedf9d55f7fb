#include "Core/Reflect/ColorReflectionAdaptor.h"

#include "Core/Reflect/ReflectionValue.h"
#include "Core/Reflect/ReflectionValueList.h"
#include "Core/Render/Color.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"

ColorReflectionAdaptor::ColorReflectionAdaptor(Color* color)
    : color(color)
{
}

void ColorReflectionAdaptor::AddValues(ReflectionValueList& list)
{
    float* channels[4] = {&color->r, &color->g, &color->b, &color->a};
    const char* names[4] = {"R", "G", "B", "A"};
    for (int32_t i = 0; i < 4; ++i)
    {
        ReflectionValue* value = list.AddFloat(names[i], "Color", channels[i]);
        value->SetAttribute(ReflectionValueAttribute::ColorComponent);
        value->SetValueChangedCallback(this);
    }
}

const char* ColorReflectionAdaptor::ToString(char* out)
{
    char hex[kColorHexStringCapacity];
    Color::ToHexString(*color, hex);
    StringCopy(out, kTextCapacity, hex);
    return out;
}

void ColorReflectionAdaptor::GetDisplayColor(Color& out)
{
    out = *color;
}

void ColorReflectionAdaptor::FromString(const char* text)
{
    Color parsed;
    if (Color::FromHexString(text, parsed))
        *color = parsed;
}

void ColorReflectionAdaptor::OnValueChanged(ReflectionValue& value)
{
    float* floatPtr = value.FloatPtr();
    if (!ASSERT(floatPtr != NULL))
        return;
    // A channel that is no number at all (NaN) becomes 0 too.
    if (!(*floatPtr >= 0.0f))
        *floatPtr = 0.0f;
    else if (*floatPtr > 1.0f)
        *floatPtr = 1.0f;
}
