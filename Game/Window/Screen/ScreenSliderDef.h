// A styled slider's definition: "layout" (unless set by code), "style" (a Slider style), then
// "labelWidth" and "labelText" only for a slider with a label, then "textEntryWidth" and
// "innerTextEntry" (the entry's own definition, its layout set by code) only for one with a text
// entry, then "minValue", "maxValue" and "defaultValue". The slider sets both flags before its
// definition is first read, and is told after each read.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/String/StringId.h"
#include "Game/Window/Screen/ScreenComponentDef.h"
#include "Game/Window/Screen/ScreenSliderDefReader.h"
#include "Game/Window/Screen/ScreenTextEntryDef.h"

#include <cstdint>

class ScreenSliderDef : public ScreenComponentDef
{
public:
    ScreenSliderDef(ScreenTextEntryDef& textEntryDef_, ScreenSliderDefReader& reader_)
        : ScreenComponentDef(ScreenStyleComponentType::Slider)
        , textEntryDef(textEntryDef_)
        , reader(reader_)
    {
    }

    void Read(Archive& archive) override
    {
        FieldReader fields{archive};
        Visit(fields);
        reader.OnDefRead();
    }
    void Write(Archive& archive) override
    {
        FieldWriter fields{archive};
        Visit(fields);
    }

    template <typename Io>
    void Visit(Io& io)
    {
        VisitComponentKeys(io);
        if (hasLabel)
        {
            io.Int("labelWidth", labelWidth);
            io.Field("labelText", labelText);
        }
        if (hasTextEntry)
        {
            io.Int("textEntryWidth", textEntryWidth);
            io.Object("innerTextEntry", textEntryDef);
        }
        io.Float("minValue", minValue);
        io.Float("maxValue", maxValue);
        io.Float("defaultValue", defaultValue);
    }

    bool hasLabel = true;
    bool hasTextEntry = true;
    int32_t labelWidth = 0;
    StringId labelText;
    int32_t textEntryWidth = 0;
    float minValue = 0.0f;
    float maxValue = 0.0f;
    float defaultValue = 0.0f;

private:
    // Not owned: the inner text entry's.
    ScreenTextEntryDef& textEntryDef;
    ScreenSliderDefReader& reader;
};
