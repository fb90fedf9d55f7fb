/*
 * Draws random values from an interval and converts it to and from text, archive fields and editor
 * values. Parsed text and edits pass through Order, while the constructor and archive reads keep
 * the ends as given, which is why Random copes with either order itself.
 */
#include "Core/Math/FloatRange.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/RandomStream.h"
#include "Core/Reflect/ReflectionValue.h"
#include "Core/Reflect/ReflectionValueList.h"
#include "Core/String/StringLib.h"
#include "Core/String/StringTokenize.h"
#include "Core/Type/Float.h"

DEFINE_READ_WRITE_THROUGH_VISIT(FloatRange)

template <typename Io>
void FloatRange::Visit(Io& io)
{
    io.Float("min", min);
    io.Float("max", max);
}

float FloatRange::Random(RandomStream& stream) const
{
    if (min == max)
        return min;
    // A range written backwards in a data file is the same interval: draw between its ends.
    if (max < min)
        return stream.FloatInRange(max, min);
    return stream.FloatInRange(min, max);
}

void FloatRange::Order()
{
    if (max < min)
    {
        const float swap = min;
        min = max;
        max = swap;
    }
}

FloatRangeText FloatRange::ToString() const
{
    // One value is enough here, as FromString copies a single part to both ends.
    if (min == max)
        return FloatRangeText(Float::ToString(min, FloatFormat::Default).GetBuffer());
    const FloatText minText = Float::ToString(min, FloatFormat::Default);
    const FloatText maxText = Float::ToString(max, FloatFormat::Default);
    return FloatRangeText("%s : %s", minText.GetBuffer(), maxText.GetBuffer());
}

void FloatRange::FromString(const char* text)
{
    FloatRangeText copy(text);
    float values[2] = {0.0f, 0.0f};
    int32_t count = 0;
    // The count check keeps a third part from being written past the array: "1 : 2 : 3" gives 1
    // and 2.
    for (StringTokenize tokens(copy.GetBuffer(), ":"); tokens.HasToken() && count < 2; tokens.Next())
    {
        Float::FromString(FloatFormat::Default, tokens.GetToken(), values[count]);
        ++count;
    }
    if (count == 1)
        values[1] = values[0];
    min = values[0];
    max = values[1];
    Order();
}

void FloatRange::AddValues(ReflectionValueList& list)
{
    list.AddFloat("min", "FloatRange", &min)->SetValueChangedCallback(this);
    list.AddFloat("max", "FloatRange", &max)->SetValueChangedCallback(this);
}

const char* FloatRange::ToString(char* out)
{
    StringCopy(out, kTextCapacity, ToString());
    return out;
}

void FloatRange::OnValueChanged(ReflectionValue&)
{
    // Raising min to 9 in the range 2 to 5 leaves 5 and 9, so an edited number can end up in the
    // other field.
    Order();
}
