// The icons both quest-win panels share: the one for no win yet ("noWinIcon") and one for each
// number of wins, the first for one win ("questWinCountIconCount", at most 5, and "icon").
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Type/FixedVector.h"

#include <cstdint>

class QuestWinPanelSharedDef : public Archivable
{
public:
    static constexpr int32_t kMaxIconCount = 5;

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Field("noWinIcon", noWinIcon);
        io.List("questWinCountIconCount", "icon", icons, true);
    }

    void LoadBrushTextures() const
    {
        noWinIcon.LoadBrushTextures();
        for (const BrushId& icon : icons)
            icon.LoadBrushTextures();
    }

    BrushId noWinIcon;
    FixedVector<BrushId, kMaxIconCount> icons;
};
