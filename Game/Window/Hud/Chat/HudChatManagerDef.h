// The chat's definition "Hud-Chat": its root window's, the look and texts every channel window
// shares ("channelWindowDef"), the look every container window shares and the default layout's
// measures, in this order.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Window/WindowDef.h"
#include "Game/Window/Hud/Chat/HudChatChannelContainerWindowDef.h"
#include "Game/Window/Hud/Chat/HudChatChannelWindowDef.h"
#include "Game/Window/Hud/Chat/HudChatConfiguration.h"

// The root window has no look of its own; its section is kept for the window's generic fields.
class HudChatRootWindowDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io&)
    {
    }
};

class HudChatManagerDef : public WindowDef
{
public:
    static constexpr const char* kSetName = "Hud-Chat";

    void Read(Archive& archive) override
    {
        FieldReader reader{archive};
        Visit(reader);
    }
    void Write(Archive& archive) override
    {
        FieldWriter writer{archive};
        Visit(writer);
    }

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("rootWindow", rootWindow);
        io.Object("channelWindowDef", channelWindowDef);
        io.Object("channelContainerWindowDef", channelContainerWindowDef);
        io.Object("defaults", defaults);
    }

    HudChatRootWindowDef rootWindow;
    HudChatChannelWindowDef channelWindowDef;
    HudChatChannelContainerWindowDef channelContainerWindowDef;
    HudChatConfigurationDefaults defaults;
};
