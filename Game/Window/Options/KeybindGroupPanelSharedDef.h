// The geometry every group panel of the key-binding list shares ("keybindGroupPanelSharedDef"):
// "anchors" and "margins" of a group panel in its list item, "defaultSize", whose height is a
// collapsed group's, and "keyPanel", where the key panels go.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/Size.h"
#include "Core/Window/WindowAnchors.h"
#include "Core/Window/WindowMargins.h"
#include "Game/Window/Options/KeybindKeyPanelPlacement.h"

class KeybindGroupPanelSharedDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Field("anchors", anchors);
        io.Field("margins", margins);
        io.Size("defaultSize", defaultSize);
        io.Object("keyPanel", keyPanel);
    }

    WindowAnchors anchors;
    WindowMargins margins;
    Size defaultSize;
    KeybindKeyPanelPlacement keyPanel;
};
