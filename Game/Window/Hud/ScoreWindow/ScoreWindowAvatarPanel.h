// A score row's hero cell ("AvatarPanel"): the hero's icon and the hero's and the player's names,
// each shrunk to fit its place, in the colour of the player's side; its card is the hero's.
#pragma once

#include "Game/Window/Hud/ScoreWindow/ScoreWindowCell.h"

class FontRef;
class ScoreWindowAvatarPanelDef;

class ScoreWindowAvatarPanel : public ScoreWindowCell
{
public:
    ScoreWindowAvatarPanel();
    ~ScoreWindowAvatarPanel() override;

    void OnRender(const WindowRenderContext& context) override;
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;

    void SetLook(ScoreWindowAvatarPanelDef* look) { def = look; }
    // The names' colour: the active player's, else a foe's on the other team, else a friend's.
    Color NameColor() const;

private:
    void PaintFitted(const WindowRenderContext& context, const char* text, const Rect& rect, FontRef& font,
                     const Color& color) const;

    ScoreWindowAvatarPanelDef* def = nullptr;
};
