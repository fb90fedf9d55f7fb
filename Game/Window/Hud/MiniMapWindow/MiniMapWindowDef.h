// The minimap window's definition: the multi-layout panel's keys (a layout and underlay for the
// minimap on the right, then one for the left), then the definitions of its children under their
// keys, in the window's order: "mapPanel", "gameLengthWindow", "dayNightIndicatorWindow",
// "pingButtonsPanel",
// "toggleEscapeMenuButton". The
// children own their definitions; this names them.
#pragma once

#include "Core/Archive/Archive.h"

class DayNightIndicatorWindowDef;
class GameLengthWindowDef;
class MapPanelDef;
class MultiLayoutScreenPanelDef;
class PingButtonsPanelDef;
class ScreenButtonDef;

class MiniMapWindowDef : public Archivable
{
public:
    // Every definition the keys name; each outlives this.
    struct Children
    {
        MultiLayoutScreenPanelDef* panel;
        MapPanelDef* mapPanel;
        GameLengthWindowDef* gameLengthWindow;
        DayNightIndicatorWindowDef* dayNightIndicatorWindow;
        PingButtonsPanelDef* pingButtonsPanel;
        ScreenButtonDef* toggleEscapeMenuButton;
    };

    explicit MiniMapWindowDef(const Children& children);

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

private:
    template <typename Io>
    void Visit(Io& io);

    Children children;
};
