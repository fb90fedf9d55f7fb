// A HUD row whose buttons sit on a panel of their own that slides into view and out again (the
// ability level-up row, the glyph upgrade row): the row shows from the start of an opening to the
// end of a closing and places the buttons' panel at its open place when still, moved by the slide
// while it runs. Derived rows decide when they want to be open; the slide's length, the open place
// and the closed offset are their definitions' values, read where they lie.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Game/Window/Hud/HeroBottomBar/PanelSlide.h"
#include "Game/Window/Screen/ScreenPanel.h"

#include <cstdint>

class WindowLayout;

class SlidingRowPanel : public ScreenPanel
{
public:
    SlidingRowPanel(const char* name, ScreenPanelDef& def);
    ~SlidingRowPanel() override;
    SlidingRowPanel(const SlidingRowPanel&) = delete;
    SlidingRowPanel& operator=(const SlidingRowPanel&) = delete;

    void SetOpen(bool wanted);
    // Closed and hidden at once, without a closing slide.
    void Hide();
    void OnParentAreaChanged() override;

    const PanelSlide& Slide() const { return slide; }
    ScreenPanel& ButtonsPanel() { return buttonsPanel; }

protected:
    // The definitions of the row's buttons, for the row's definition to name.
    template <typename Button, int N>
    static FixedArray<ScreenPanelDef*, N> ButtonDefs(FixedArray<Button, N>& buttons)
    {
        FixedArray<ScreenPanelDef*, N> defs;
        for (int32_t i = 0; i < N; ++i)
            defs[i] = &buttons[i].GetDef();
        return defs;
    }
    // Once, in the derived row's constructor: its definition's slide length, open place and closed
    // offset, which outlive the row. Until then the row does not slide.
    void SetSlideValues(const float& animationDuration, const WindowLayout& buttonsPanelOpenLayout,
                        const int32_t& closedVerticalOffset);
    // Toward the wanted state, the slide moved on by the frame's seconds and the buttons placed.
    void UpdateSlide(bool wanted, float elapsedSeconds);

private:
    void PlaceButtonsPanel();

    const float* animationDuration = nullptr;
    const WindowLayout* buttonsPanelOpenLayout = nullptr;
    const int32_t* closedVerticalOffset = nullptr;
    PanelSlide slide;
    ScreenPanel buttonsPanel{"buttonsPanel"};
};
