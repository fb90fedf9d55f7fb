/*
 * Paints one bar and one glow from the client world's quest state, read anew on each render, so
 * the panel keeps no timer of its own. Rendering takes the share of time left and uses the
 * presence of an active quest to pick both the bar's look and the glow. The info card goes to the
 * same quest state for the time remaining. Without a HUD, client or world, neither the bar nor the
 * card is filled.
 */
#include "Game/Window/Hud/QuestWindow/QuestTimeLimitPanel.h"

#include "Core/Render/Brush/BrushState.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/UserInterface/CompositeBar.h"
#include "Game/UserInterface/CompositeBarValues.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardQuestRenderer.h"
#include "Game/World/Quest/WorldQuests.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClient.h"

namespace
{
// Each link from the HUD to the world may be null, and a null one passes down the chain, so
// callers check only the final result.
const WorldQuests* QuestsOf(const Hud* hud)
{
    WorldClient* client = hud != nullptr ? hud->GetWorldClient() : nullptr;
    const World* world = client != nullptr ? client->GetWorld() : nullptr;
    return world != nullptr ? &world->Quests() : nullptr;
}
} // namespace

QuestTimeLimitPanel::QuestTimeLimitPanel(const Hud* hud_)
    : ScreenPanel(kWindowName, def)
    , hud(hud_)
{
}

// The looks for both states are loaded together, because OnRender switches between them as soon as
// a quest starts or ends.
void QuestTimeLimitPanel::LoadBrushTextures() const
{
    def.underlay.LoadBrushTextures();
    def.duringQuestBarRenderData.LoadBrushTextures();
    def.beforeQuestBarRenderData.LoadBrushTextures();
    def.beforeQuestGlowOverlay.LoadBrushTextures();
    def.duringQuestGlowOverlay.LoadBrushTextures();
}

void QuestTimeLimitPanel::OnRender(const WindowRenderContext& context)
{
    ScreenPanel::OnRender(context);
    const WorldQuests* quests = QuestsOf(hud);
    if (context.painter == nullptr || quests == nullptr)
        return;
    // Despite its name the value is used as a share of one: it is measured against the maximum of
    // 1 set below, so 0.25 stands for a quarter of the bar. At zero the method returns before both
    // the bar and the glow.
    const float fraction = quests->PercentageRemaining();
    // Also a fraction that is not a number: there is nothing to show.
    if (!(fraction > 0.0f))
        return;
    const bool isDuringQuest = quests->ActiveQuest() != nullptr;
    const float scale = LayoutScale();
    CompositeBar bar(def.barLayout.CalculateArea(Area(), scale),
                     isDuringQuest ? def.duringQuestBarRenderData : def.beforeQuestBarRenderData);
    bar.layoutScale = scale;
    bar.textScale = TextScale();
    CompositeBarValues values;
    values.current = fraction;
    values.maximum = 1.0f;
    values.maximumShownInText = 1.0f;
    CompositeBar::RenderBar(bar, values, *context.painter);
    // Painted after the bar so that it lies on top, and chosen by the same flag, so bar and glow
    // agree on the state within a frame.
    const BrushId& glow = isDuringQuest ? def.duringQuestGlowOverlay : def.beforeQuestGlowOverlay;
    if (def.glowOverlayLayout.isValid)
        context.painter->PaintBrush(PaintBrush(def.glowOverlayLayout.CalculateArea(Area(), scale), glow.GetBrush(),
                                               static_cast<int32_t>(BrushState::Normal), scale));
}

void QuestTimeLimitPanel::FillGameInfoCard(GameInfoCard& card, const Point&)
{
    const WorldQuests* quests = QuestsOf(hud);
    if (quests == nullptr)
        return;
    card.SetAnchor(GameInfoCardAnchorType::Bottom, Area());
    GameInfoCardQuestRenderer renderer(card.GetRenderer());
    // Null between quests, while the time is still passed on, so the card can be filled in both
    // states.
    renderer.quest = quests->ActiveQuest();
    renderer.time = quests->TimeRemaining();
    renderer.RenderTimeline();
}
