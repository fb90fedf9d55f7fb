/*
 * Draws a row's hero cell and fills its card with the hero's. OnRender takes the player and the
 * hero from the owning row, paints the skin's icon, then passes both names through PaintFitted in
 * the one colour NameColor picks. The cell needs both an owner and a look before it draws more
 * than its base panel.
 */
#include "Game/Window/Hud/ScoreWindow/ScoreWindowAvatarPanel.h"

#include "Core/Render/Font/Font.h"
#include "Core/Render/Font/FontRect.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitSkinGroupDef.h"
#include "Game/Window/Hud/ScoreWindow/ScoreWindowAvatarPanelDef.h"
#include "Game/Window/Hud/ScoreWindow/ScoreWindowTeamMemberPanel.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardUnitRenderer.h"

ScoreWindowAvatarPanel::ScoreWindowAvatarPanel()
    : ScoreWindowCell("AvatarPanel")
{
}

ScoreWindowAvatarPanel::~ScoreWindowAvatarPanel() = default;

Color ScoreWindowAvatarPanel::NameColor() const
{
    // The owner must be set. The active player is tested first, because the relation alone would
    // give one of the two team colours.
    if (owner->IsActivePlayer())
        return def->activePlayerColor;
    return owner->Relation() == 1 ? def->enemyColor : def->friendlyColor;
}

void ScoreWindowAvatarPanel::PaintFitted(const WindowRenderContext& context, const char* text, const Rect& rect,
                                         FontRef& font, const Color& color) const
{
    Font* face = font.fontId.GetFont();
    if (face == nullptr || text == nullptr || text[0] == '\0')
        return;
    // Shrunk, never grown, until the text fits the width of its place.
    float scale = TextScale();
    const float width = face->MeasureTextWidth(text, scale);
    // Text 200 wide in a place 150 wide is scaled by 150 / 200 = 0.75; text 100 wide keeps the
    // panel's text scale. Only the width is fitted, not the height.
    const float room = static_cast<float>(rect.right - rect.left);
    if (width > room && width > 0.0f)
        scale *= room / width;
    FontStyle style = font.fontStyle.Faded(Alpha());
    // This replaces the style's own default colour after Faded has run, so the window's alpha has
    // to be applied to the new colour separately.
    style.textDefaultColor = color;
    style.textDefaultColor.a *= Alpha();
    context.painter->PaintText(face, text, scale, FontRect(rect), style);
}

void ScoreWindowAvatarPanel::OnRender(const WindowRenderContext& context)
{
    ScreenPanel::OnRender(context);
    if (owner == nullptr || def == nullptr)
        return;
    const Entity* player = owner->Player();
    const Entity* hero = owner->Hero();
    if (!ASSERT_AS(player != nullptr && hero != nullptr, "player != NULL && hero != NULL"))
        return;
    const IUnit& unit = *hero->IUnit();
    const UnitSkinGroupDef* group = unit.skins.GetCurrentSkinGroupDef();
    // Without a skin group only the icon is left out; the names are still drawn.
    if (group != nullptr)
        PaintBrushIn(context, AreaOf(def->heroIconLayout), group->ui.smallWideIcon);
    const Color color = NameColor();
    // A unit without a definition gives an empty name, which PaintFitted skips.
    PaintFitted(context, unit.Def() != nullptr ? unit.Def()->ui.name.GetText() : "", AreaOf(def->heroNameLayout),
                def->heroNameFont, color);
    PaintFitted(context, player->IPlayer()->name.GetBuffer(), AreaOf(def->playerNameLayout), def->playerNameFont,
                color);
}

void ScoreWindowAvatarPanel::FillGameInfoCard(GameInfoCard& card, const Point&)
{
    // The card needs only the hero, so it does not depend on the look being set.
    Entity* hero = owner != nullptr ? owner->Hero() : nullptr;
    if (hero == nullptr)
        return;
    GameInfoCardRenderer& renderer = card.GetRenderer();
    renderer.SetAnchor(GameInfoCardAnchorType::MainViewBottomLeft, Area());
    GameInfoCardUnitRenderer::Render(renderer, hero, true);
}
