// The identity panels' shared look ("identityPanelSharedDef"): the portrait's frame and place, the
// hero's and the player's names with their fonts, the player name's colour for team 0 and for any
// other team, and the level's frame, place and font.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Render/Color.h"
#include "Core/Window/FontRef.h"
#include "Core/Window/WindowLayout.h"

class HeroOverviewIdentityPanelSharedDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("portraitUnderlayLayout", portraitUnderlayLayout);
        io.Field("portraitUnderlay", portraitUnderlay);
        io.Object("portraitLayout", portraitLayout);
        io.Object("heroNameLayout", heroNameLayout);
        io.Object("heroNameFont", heroNameFont);
        io.Object("playerNameLayout", playerNameLayout);
        io.Object("playerNameFont", playerNameFont);
        io.Color("team0PlayerNameColor", team0PlayerNameColor);
        io.Color("team1PlayerNameColor", team1PlayerNameColor);
        io.Object("levelUnderlayLayout", levelUnderlayLayout);
        io.Field("levelUnderlay", levelUnderlay);
        io.Object("levelTextLayout", levelTextLayout);
        io.Object("levelTextFont", levelTextFont);
    }

    WindowLayout portraitUnderlayLayout;
    BrushId portraitUnderlay;
    WindowLayout portraitLayout;
    WindowLayout heroNameLayout;
    FontRef heroNameFont;
    WindowLayout playerNameLayout;
    FontRef playerNameFont;
    Color team0PlayerNameColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Color team1PlayerNameColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    WindowLayout levelUnderlayLayout;
    BrushId levelUnderlay;
    WindowLayout levelTextLayout;
    FontRef levelTextFont;
};
