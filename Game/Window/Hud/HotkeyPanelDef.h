// The key label of a HUD button: the panel's rectangle inside the button, its underlay, and the
// key text's rectangle inside the panel with its font.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Window/FontRef.h"
#include "Core/Window/WindowLayout.h"

class HotkeyPanelDef : public Archivable
{
public:
    // "layout", "underlay", "textLayout", "textFont".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    WindowLayout layout;
    BrushId underlay;
    WindowLayout textLayout;
    FontRef textFont;

private:
    template <typename Io>
    void Visit(Io& io);
};
