// The card of one action of the front end's floating menu: its title, what it does, the web
// address it opens when it has one, and why it is disabled when it is.
#pragma once

#include "Game/Window/FrontEnd/FloatingMenuAction.h"

class GameInfoCardRenderer;

class GameInfoCardFloatingMenuRenderer
{
public:
    // url: may be null; an empty one adds no address line. Invalid is reported and adds nothing.
    static void Render(GameInfoCardRenderer& renderer, FloatingMenuAction action, bool isEnabled, const char* url);
};
