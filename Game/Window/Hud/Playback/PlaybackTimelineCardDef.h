// The timeline's card texts: its title ("title") and the label of its time line ("timeLabel").
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/String/StringId.h"

class PlaybackTimelineCardDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Field("title", title);
        io.Field("timeLabel", timeLabel);
    }

    StringId title;
    StringId timeLabel;
};
