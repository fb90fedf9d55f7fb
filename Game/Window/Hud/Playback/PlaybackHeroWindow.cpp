/*
 * Attaches the member controls to the panel and detaches them in the destructor body, before the
 * members themselves are destroyed.
 */
#include "Game/Window/Hud/Playback/PlaybackHeroWindow.h"

PlaybackHeroWindow::PlaybackHeroWindow(const Hud& hud)
    : ScreenPanel(kWindowName, def)
    , comboBox(hud)
    , fogButton(hud)
    , def(label.GetDef(), comboBox.GetDef(), fogButton.GetDef())
{
    AddChild(label);
    AddChild(comboBox);
    AddChild(fogButton);
}

PlaybackHeroWindow::~PlaybackHeroWindow()
{
    RemoveAllChildren();
}
