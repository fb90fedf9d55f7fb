/*
 * Reads and writes a statistic's display data through one Visit and turns a value into its shown
 * text.
 */
#include "Game/World/Const/UnitStatData.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/Float.h"

template <typename Fields>
void UnitStatData::Visit(Fields fields)
{
    fields.Field("icon", icon);
    fields.Field("labelString", labelString);
    fields.Field("nameString", nameString);
    fields.Field("descString", descString);
    fields.Field("valueFormat", valueFormat);
    fields.Enum("valueFloatFormat", valueFloatFormat);
}

DEFINE_READ_WRITE_THROUGH_VISIT(UnitStatData)

const char* UnitStatData::FormatValue(float value) const
{
    const FloatText number = Float::ToString(value, valueFloatFormat);
    // Calls on the same object share this buffer, so a caller keeping the text must copy it.
    formattedValue.Clear();
    valueFormat.Format(formattedValue, number.GetBuffer());
    return formattedValue.GetBuffer();
}
