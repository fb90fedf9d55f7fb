// One of the two binding buttons of a key panel ("RebindKeyButton"): its caption is the text of the
// input's primary or secondary binding, or "noMappingText" without one. Main thread only.
#pragma once

#include "Game/Window/Screen/ScreenButton.h"

class KeybindKeyPanel;

class RebindKeyButton : public ScreenButton
{
public:
    static constexpr const char* kWindowName = "RebindKeyButton";

    // panel: not owned, its parent.
    RebindKeyButton(const KeybindKeyPanel& panel, bool isPrimary);

    void GetText(char* buffer, int32_t capacity) const override;
    bool IsPrimary() const { return isPrimary; }

private:
    const KeybindKeyPanel& panel;
    bool isPrimary;
};
