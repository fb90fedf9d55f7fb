/*
 * Gathers the playback controls under one panel; the flag tells the slower button (false) from the
 * faster one (true). The destructor detaches the children before they are destroyed.
 */
#include "Game/Window/Hud/Playback/PlaybackTimeWindow.h"

PlaybackTimeWindow::PlaybackTimeWindow(const Hud& hud)
    : ScreenPanel(kWindowName, def)
    , pauseButton(hud)
    , slowerButton(hud, false)
    , fasterButton(hud, true)
    , timeline(hud)
    , def(pauseButton.GetDef(), slowerButton.GetDef(), fasterButton.GetDef(), timeline.GetDef())
{
    AddChild(pauseButton);
    AddChild(slowerButton);
    AddChild(fasterButton);
    AddChild(timeline);
}

PlaybackTimeWindow::~PlaybackTimeWindow()
{
    RemoveAllChildren();
}
