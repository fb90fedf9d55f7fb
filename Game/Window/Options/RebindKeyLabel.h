// The name of a key panel's input ("RebindKeyLabel"), with the input's card (name, description,
// both bindings) anchored at its top-left corner. Main thread only.
#pragma once

#include "Game/Window/Screen/ScreenLabel.h"

class KeybindKeyPanel;

class RebindKeyLabel : public ScreenLabel
{
public:
    static constexpr const char* kWindowName = "RebindKeyLabel";

    // panel: not owned, its parent.
    explicit RebindKeyLabel(const KeybindKeyPanel& panel);

    bool IgnoresMouse(const Point& point) const override;
    void GetText(char* buffer, int32_t capacity) const override;
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;

private:
    const KeybindKeyPanel& panel;
};
