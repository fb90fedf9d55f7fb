// The window definition "DebugOverlayWindow": where the overlay sits in its parent ("layout") and
// where each of its panels sits in the overlay, one layout under each panel's name ("Frame",
// "Profiling", ...) in drawing order. A panel's size is its content's, so a panel layout gives its
// anchored sides and the margins to them; its "size" is replaced by the content when it is placed.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Core/Window/WindowDef.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Debug/DebugOverlayPanelId.h"

class DebugOverlayWindowDef : public WindowDef
{
public:
    static constexpr const char* kSetName = "DebugOverlayWindow";

    // The overlay covers its parent until its file is read; the panels have no place until then.
    DebugOverlayWindowDef();
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    WindowLayout& PanelLayout(DebugOverlayPanelId panel) { return panelLayouts[static_cast<int32_t>(panel)]; }
    const WindowLayout& PanelLayout(DebugOverlayPanelId panel) const
    {
        return panelLayouts[static_cast<int32_t>(panel)];
    }

    WindowLayout layout;
    FixedArray<WindowLayout, kDebugOverlayPanelIdCount> panelLayouts;

private:
    template <typename Io>
    void Visit(Io& io);
};
