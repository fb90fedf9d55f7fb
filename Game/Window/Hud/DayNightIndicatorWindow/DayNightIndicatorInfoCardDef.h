// The labels of the day and night indicator's card: before the time the state has lasted
// ("timeElapsedLabel") and before how long it lasts in all ("durationLabel").
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/String/StringId.h"

class DayNightIndicatorInfoCardDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Field("timeElapsedLabel", timeElapsedLabel);
        io.Field("durationLabel", durationLabel);
    }

    StringId timeElapsedLabel;
    StringId durationLabel;
};
