// A panel whose definition lists alternative layouts, each with its own underlay; its owner picks
// one by index (layoutIndex) and applies it, or waits for the next change of the parent's area. An
// index outside the list is reported and the first entry used; an empty list gives no layout and
// no underlay.
#pragma once

#include "Game/Window/Screen/MultiLayoutScreenPanelDef.h"
#include "Game/Window/Screen/ScreenPanel.h"

#include <cstdint>

class MultiLayoutScreenPanel : public ScreenPanel
{
public:
    explicit MultiLayoutScreenPanel(const char* name);
    ~MultiLayoutScreenPanel() override;

    // The current underlay in Normal or Disabled state.
    void OnRender(const WindowRenderContext& context) override;
    void OnParentAreaChanged() override;
    Brush* UnderlayBrush() override;

    virtual void ApplyCurrentLayout();
    virtual WindowLayout CurrentLayout() const;

    MultiLayoutScreenPanelDef& GetDef() { return multiDef; }
    // The frames in which the panel drew an underlay (a brush found for the current layout).
    int32_t UnderlayDrawCount() const { return underlayDrawCount; }

    // Chosen by the owner.
    int32_t layoutIndex = 0;

private:
    MultiLayoutScreenPanelDef multiDef;
    int32_t underlayDrawCount = 0;
};
