// How the interface shows one unit statistic (an attribute): its icon, its label, name and
// description, and how its value is written: the number in its float format, put into the value
// text. The last value written is kept here for the caller to show.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/String/DynamicString.h"
#include "Core/String/StringId.h"
#include "Core/Type/FloatFormat.h"

class UnitStatData : public Archivable
{
public:
    // "icon", "labelString", "nameString", "descString", "valueFormat", "valueFloatFormat".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The value as the statistic shows it, kept in formattedValue.
    const char* FormatValue(float value) const;

    BrushId icon;
    StringId labelString;
    StringId nameString;
    StringId descString;
    StringId valueFormat;
    FloatFormat valueFloatFormat = FloatFormat::Invalid;

private:
    template <typename Fields>
    void Visit(Fields fields);

    mutable DynamicString formattedValue;
};
