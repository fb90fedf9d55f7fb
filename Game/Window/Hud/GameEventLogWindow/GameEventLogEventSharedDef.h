// The look every entry of the game event log shares ("sharedDef" of the log's definition): the four
// underlays by friendliness and by the active player's part, the first entry's top-right offset,
// the entries' size and vertical stride, the victim's and the killer's icons with their underlays,
// the type icon's place, the assist icons' first top-right offset, size, leftward stride and
// underlay, and one icon per event type ("typeIcon:" and the type's name, in type order).
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/Point.h"
#include "Core/Math/Size.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/String/FixedString.h"
#include "Core/Type/FixedArray.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Window/Hud/HudEnums.h"

#include <cstdint>

class GameEventLogEventSharedDef : public Archivable
{
public:
    // Pixels at the design size; a stride beyond it is refused where it is read.
    static constexpr float kMaxStride = 4096.0f;

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Field("activePlayerFriendlyEventUnderlay", activePlayerFriendlyEventUnderlay);
        io.Field("activePlayerEnemyEventUnderlay", activePlayerEnemyEventUnderlay);
        io.Field("friendlyEventUnderlay", friendlyEventUnderlay);
        io.Field("enemyEventUnderlay", enemyEventUnderlay);
        io.Point("topRightBegin", topRightBegin);
        io.Size("size", size);
        io.Float("stride", stride, -kMaxStride, kMaxStride);
        io.Object("primaryIconUnderlayLayout", primaryIconUnderlayLayout);
        io.Field("primaryIconUnderlay", primaryIconUnderlay);
        io.Object("primaryIconLayout", primaryIconLayout);
        io.Object("secondaryIconUnderlayLayout", secondaryIconUnderlayLayout);
        io.Field("secondaryIconUnderlay", secondaryIconUnderlay);
        io.Object("secondaryIconLayout", secondaryIconLayout);
        io.Object("typeIconLayout", typeIconLayout);
        io.Point("assistTopRightBegin", assistTopRightBegin);
        io.Size("assistSize", assistSize);
        io.Float("assistStride", assistStride, -kMaxStride, kMaxStride);
        io.Object("assistIconUnderlayLayoutInRelationToIcon", assistIconUnderlayLayoutInRelationToIcon);
        io.Field("assistIconUnderlay", assistIconUnderlay);
        for (int32_t i = 0; i < kGameEventLogEventTypeCount; ++i)
        {
            FixedString<64> key;
            key.Format("typeIcon:%s", ToString(static_cast<GameEventLogEventType>(i)));
            io.Field(key.GetBuffer(), typeIcons[i]);
        }
    }

    BrushId activePlayerFriendlyEventUnderlay;
    BrushId activePlayerEnemyEventUnderlay;
    BrushId friendlyEventUnderlay;
    BrushId enemyEventUnderlay;
    Point topRightBegin{0, 0};
    Size size{0, 0};
    float stride = 0.0f;
    WindowLayout primaryIconUnderlayLayout;
    BrushId primaryIconUnderlay;
    WindowLayout primaryIconLayout;
    WindowLayout secondaryIconUnderlayLayout;
    BrushId secondaryIconUnderlay;
    WindowLayout secondaryIconLayout;
    WindowLayout typeIconLayout;
    Point assistTopRightBegin{0, 0};
    Size assistSize{0, 0};
    float assistStride = 0.0f;
    WindowLayout assistIconUnderlayLayoutInRelationToIcon;
    BrushId assistIconUnderlay;
    FixedArray<BrushId, kGameEventLogEventTypeCount> typeIcons;
};
