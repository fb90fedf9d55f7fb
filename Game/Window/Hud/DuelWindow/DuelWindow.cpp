/*
 * Holds the three score panels as members, ties each to the kill limit of its own position and
 * hides those the duel script has no limit for. Visibility is asked for through a callback into
 * IsScorePanelVisible, while the window's own painting only checks for a short script. The script
 * is always reached through a panel, since all of them share the window's owner.
 */
#include "Game/Window/Hud/DuelWindow/DuelWindow.h"

#include "Core/Utility/Output.h"
#include "Game/Window/UiTips/UiTipHighlightAreaQuery.h"
#include "Game/World/Script/DuelWorldScript.h"

namespace
{
// Collects pointers into the panels themselves, so reading the window's definition fills the
// panels' definitions directly.
DuelWindowDef::ScorePanelDefs ScorePanelDefsOf(FixedArray<DuelScorePanel, DuelWindowDef::kScorePanelCount>& panels)
{
    DuelWindowDef::ScorePanelDefs defs;
    for (int32_t i = 0; i < DuelWindowDef::kScorePanelCount; ++i)
        defs[i] = &panels[i].GetDef();
    return defs;
}
} // namespace

// scorePanels must stay declared before def: members are built in that order, and def is made from
// the finished panels.
DuelWindow::DuelWindow(const Hud* owner_)
    : ScreenPanel(kWindowName, def)
    , owner(owner_)
    , def(ScorePanelDefsOf(scorePanels))
{
    trapsMouseInput = false;
    for (int32_t i = 0; i < DuelWindowDef::kScorePanelCount; ++i)
    {
        scorePanels[i].Setup(owner, &def.scorePanelSharedDef, i);
        scorePanels[i].SetVisibleCallback(&scorePanelVisible);
        AddChild(scorePanels[i]);
    }
}

DuelWindow::~DuelWindow()
{
    // The callback object is declared after the panels and so is destroyed before them; clearing
    // it keeps them from holding a dangling pointer. The panels are members too, so they are
    // detached before the base class, which outlives them, is torn down.
    for (int32_t i = 0; i < DuelWindowDef::kScorePanelCount; ++i)
        scorePanels[i].SetVisibleCallback(nullptr);
    RemoveAllChildren();
}

bool DuelWindow::IsScorePanelVisible(const Window& window) const
{
    for (int32_t i = 0; i < DuelWindowDef::kScorePanelCount; ++i)
    {
        if (&window != &scorePanels[i])
            continue;
        const DuelWorldScript* script = scorePanels[i].DuelScript();
        // With two limits, panels 0 and 1 show and panel 2 hides; without a script all three show.
        return script == nullptr || i < script->GetDef().killLimitDefs.Count();
    }
    return true;
}

void DuelWindow::OnRender(const WindowRenderContext& context)
{
    ScreenPanel::OnRender(context);
    const DuelWorldScript* script = scorePanels[0].DuelScript();
    // Remembering the script by its address keeps the report from repeating every frame, while a
    // different short script is reported again.
    if (script == nullptr || script == reportedShortScript)
        return;
    const int32_t count = script->GetDef().killLimitDefs.Count();
    if (count >= DuelWindowDef::kScorePanelCount)
        return;
    // The data gives every duel three limits; a shorter script leaves panels empty, said once.
    reportedShortScript = script;
    REPORT_ERROR("The duel script has %d kill limits; the duel window shows %d, the rest stay hidden.", count,
                 DuelWindowDef::kScorePanelCount);
}

void DuelWindow::FillUiTipHighlightArea(UiTipHighlightAreaQuery& query) const
{
    switch (query.Tip())
    {
    case UiTipType::HudDuelTopBar:
        query.SetHighlightArea(Area(), this);
        break;
    case UiTipType::HudDuelTopBarVictory0:
        query.SetHighlightArea(scorePanels[0].Area(), &scorePanels[0]);
        break;
    case UiTipType::HudDuelTopBarVictory1:
        query.SetHighlightArea(scorePanels[1].Area(), &scorePanels[1]);
        break;
    case UiTipType::HudDuelTopBarVictory2:
        query.SetHighlightArea(scorePanels[2].Area(), &scorePanels[2]);
        break;
    default:
        break;
    }
}

void DuelWindow::LoadBrushTextures() const
{
    def.underlay.LoadBrushTextures();
    def.scorePanelSharedDef.barData.LoadBrushTextures();
    def.scorePanelSharedDef.pipCountData.ResolveBrushes();
    // The underlay is the one part each panel defines for itself; the bar and pip looks are shared
    // and load once above.
    for (int32_t i = 0; i < DuelWindowDef::kScorePanelCount; ++i)
        scorePanels[i].GetDef().underlay.LoadBrushTextures();
}
