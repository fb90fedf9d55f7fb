// The small HUD panel that draws one composite status bar of a unit: its health bar (kind 0) or
// the bar of its first (kind 1) or second (kind 2) ability resource. The window that owns it says
// which unit and which look (Unit, BarRenderData) and may complete the bar record its own way
// (FillBarRecord); the record filled here is the selected unit window's: its value text of the
// maximum, its restore rate while the unit lives. Without a unit nothing is drawn; the panel has
// no underlay of its own.
#pragma once

#include "Game/Window/Screen/ScreenPanel.h"

#include <cstdint>

class CompositeBar;
class CompositeBarRenderData;
class Entity;

class UnitBarPanel : public ScreenPanel
{
public:
    static constexpr int32_t kHealthBar = 0;
    static constexpr int32_t kFirstResourceBar = 1;
    static constexpr int32_t kSecondResourceBar = 2;

    UnitBarPanel(const char* name, int32_t barKind);

    void OnRender(const WindowRenderContext& context) override;

    // Completes the bar record over the panel before it is drawn: the panel's scales, the value
    // text of the maximum (hit points rounded up, resources down), the restore rate with its sign
    // while the unit lives, and the resource slot of the kind. Nothing without a unit.
    virtual void FillBarRecord(CompositeBar& bar);
    // The unit whose bar is drawn, or null.
    virtual const Entity* Unit() const = 0;
    // The look of the bar.
    virtual CompositeBarRenderData& BarRenderData() = 0;

    int32_t BarKind() const { return barKind; }
    // The bars the panel has drawn with their look's underlay and fill brushes found, for the
    // program's figures.
    int32_t DrawnBarCount() const { return drawnBarCount; }

private:
    int32_t barKind;
    int32_t drawnBarCount = 0;
};
