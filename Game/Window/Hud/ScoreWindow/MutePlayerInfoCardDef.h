// A mute button's card texts: the icon, title and description offered while the player is muted
// (to unmute) and while not (to mute).
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/String/StringId.h"

class MutePlayerInfoCardDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Field("unmutePlayerIcon", unmutePlayerIcon);
        io.Field("unmutePlayerTitle", unmutePlayerTitle);
        io.Field("unmutePlayerDesc", unmutePlayerDesc);
        io.Field("mutePlayerIcon", mutePlayerIcon);
        io.Field("mutePlayerTitle", mutePlayerTitle);
        io.Field("mutePlayerDesc", mutePlayerDesc);
    }

    BrushId unmutePlayerIcon;
    StringId unmutePlayerTitle;
    StringId unmutePlayerDesc;
    BrushId mutePlayerIcon;
    StringId mutePlayerTitle;
    StringId mutePlayerDesc;
};
