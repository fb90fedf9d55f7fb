// The quest value panel of a team member window: an underlay, the quest's per-player value icon
// and the value itself, each placed by offsets and a size from the member window's side edge.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/Point.h"
#include "Core/Math/Size.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Window/FontRef.h"

class TeamMemberQuestValueDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Point("underlayOffsets", underlayOffsets);
        io.Size("underlaySize", underlaySize);
        io.Field("underlay", underlay);
        io.Point("iconOffsets", iconOffsets);
        io.Size("iconSize", iconSize);
        io.Point("valueOffsets", valueOffsets);
        io.Size("valueSize", valueSize);
        io.Object("valueFont", valueFont);
    }

    Point underlayOffsets;
    Size underlaySize;
    BrushId underlay;
    Point iconOffsets;
    Size iconSize;
    Point valueOffsets;
    Size valueSize;
    FontRef valueFont;
};
