// The look of a row's hero cell: where the hero's icon and the two names go, their fonts, and the
// names' colour for the active player, a friend and a foe.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Color.h"
#include "Core/Window/FontRef.h"
#include "Core/Window/WindowLayout.h"

class ScoreWindowAvatarPanelDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("heroIconLayout", heroIconLayout);
        io.Object("playerNameLayout", playerNameLayout);
        io.Object("playerNameFont", playerNameFont);
        io.Object("heroNameLayout", heroNameLayout);
        io.Object("heroNameFont", heroNameFont);
        io.Color("activePlayerColor", activePlayerColor);
        io.Color("friendlyColor", friendlyColor);
        io.Color("enemyColor", enemyColor);
    }

    WindowLayout heroIconLayout;
    WindowLayout playerNameLayout;
    FontRef playerNameFont;
    WindowLayout heroNameLayout;
    FontRef heroNameFont;
    Color activePlayerColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Color friendlyColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Color enemyColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
};
