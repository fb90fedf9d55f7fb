/*
 * Ties the scoreboard's panels, their definitions and the rule for showing them together. The
 * constructor gathers the header panels and builds the root definition over the definitions the
 * panels own, so loading the root fills the panels directly. SetupTeamPanels then prepares both
 * teams from the template row, and OnDefsLoaded copies the template into them again. Visibility is
 * answered on request through the callback, and drawing also keeps the counters that the run's
 * account reads.
 */
#include "Game/Window/Hud/ScoreWindow/ScoreWindow.h"

#include "Core/Render/Brush/BrushId.h"
#include "Core/Utility/Output.h"
#include "Game/Debug/Debug.h"
#include "Game/Input/GameInput.h"
#include "Game/Input/GameInputs.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/WorldClient/WorldClientActivePlayer.h"

// Members are built in the order the header declares them, not the order listed here. The nine
// icon panels, the headers array, the template row and the team panels come before def, so
// HeaderDefs() can take their addresses while def is being built. Declaring def above them would
// break that.
ScoreWindow::ScoreWindow(const Hud& hud_)
    : ScreenPanel(kWindowName, def)
    , hud(hud_)
    , friendlyTeamPanel(hud_, def.sharedDef, WorldClientActivePlayer::kOwnTeam)
    , enemyTeamPanel(hud_, def.sharedDef, WorldClientActivePlayer::kOtherTeam)
    , def(HeaderDefs(), templateRow.GetDef(), friendlyTeamPanel.GetDef(), enemyTeamPanel.GetDef())
{
    SetVisibleCallback(this);
    AddChild(friendlyTeamPanel);
    AddChild(enemyTeamPanel);
    for (int32_t i = 0; i < kHeaderCount; ++i)
        AddChild(*headers[i]);
}

ScoreWindow::~ScoreWindow()
{
    // The callback is this object and the children are its members, so both are detached before
    // the members are destroyed.
    SetVisibleCallback(nullptr);
    RemoveAllChildren();
}

FixedArray<Archivable*, ScoreWindow::kHeaderCount> ScoreWindow::HeaderDefs()
{
    // Fills the headers array as a side effect; the constructor, drawing and texture loading all
    // rely on it afterwards. The order must match ScoreWindowDef::kHeaderNames, because Visit
    // pairs name i with definition i: swapping entries 2 and 3 would read the "killIconPanel" key
    // into the death header.
    headers[0] = &levelIconPanel;
    headers[1] = &avatarIconPanel;
    headers[2] = &killIconPanel;
    headers[3] = &deathIconPanel;
    headers[4] = &assistIconPanel;
    headers[5] = &minionKillIconPanel;
    headers[6] = &glyphsIconPanel;
    headers[7] = &itemsIconPanel;
    headers[8] = &heroKitIconPanel;
    FixedArray<Archivable*, kHeaderCount> defs;
    for (int32_t i = 0; i < kHeaderCount; ++i)
        defs[i] = &headers[i]->GetDef();
    return defs;
}

void ScoreWindow::SetupTeamPanels()
{
    friendlyTeamPanel.Setup(templateRow);
    enemyTeamPanel.Setup(templateRow);
}

void ScoreWindow::OnDefsLoaded()
{
    ScreenPanel::OnDefsLoaded();
    // Friendly rows first; each keeps its own relation and index.
    friendlyTeamPanel.CopyTemplate(templateRow);
    enemyTeamPanel.CopyTemplate(templateRow);
}

float ScoreWindow::LayoutScale() const
{
    return hud.ScaleFactor(Hud::kScoreScale);
}

float ScoreWindow::TextScale() const
{
    return hud.ScaleFactor(Hud::kScoreScale);
}

bool ScoreWindow::IsScoreShown() const
{
    // The debug state is tested before any input, so it shows the window even when no inputs
    // exist. Without it, a missing input table or a missing score input means hidden.
    if (g_debug != nullptr && g_debug->GetHudTestState().Get() == DebugHudTestState::kScoreWindow)
        return true;
    const GameInput* input =
        g_gameInputs != nullptr ? g_gameInputs->GetInput(GameInputId::IsShowScoreWindowActive) : nullptr;
    if (input == nullptr)
        return false;
    // Another kind of input is a slip of the bindings; its down flag still decides.
    ASSERT_AS(input->GetInputType() == InputType::Button, "inputType == InputType::Button");
    return input->IsDown();
}

void ScoreWindow::OnRender(const WindowRenderContext& context)
{
    ScreenPanel::OnRender(context);
    ++drawnFrameCount;
    // One hidden header, or one without an underlay brush, keeps the whole frame out of
    // headersDrawnFrameCount, so that count never exceeds drawnFrameCount.
    bool areHeadersDrawn = true;
    for (int32_t i = 0; i < kHeaderCount; ++i)
        areHeadersDrawn = areHeadersDrawn && headers[i]->IsVisible() && headers[i]->UnderlayBrush() != nullptr;
    if (areHeadersDrawn)
        ++headersDrawnFrameCount;
}

int32_t ScoreWindow::DrawnStatisticBarCount()
{
    // The sum is taken afresh over both teams on each call; nothing is stored here.
    int32_t count = 0;
    for (ScoreWindowTeamPanel* panel : {&friendlyTeamPanel, &enemyTeamPanel})
    {
        for (int32_t row = 0; row < ScoreWindowTeamPanel::kRowCount; ++row)
        {
            for (int32_t i = 0; i < ScoreWindowTeamMemberPanel::kStatisticCount; ++i)
                count += panel->Row(row).GetStatisticsPanel(i).DrawnBarCount();
        }
    }
    return count;
}

bool ScoreWindow::Answer(const Window& window) const
{
    ASSERT_AS(&window == this, "window == this");
    return IsScoreShown();
}

void ScoreWindow::LoadBrushTextures()
{
    def.underlay.LoadBrushTextures();
    for (int32_t i = 0; i < kHeaderCount; ++i)
    {
        headers[i]->GetDef().underlay.LoadBrushTextures();
        headers[i]->GetDef().simpleCardDef.icon.LoadBrushTextures();
    }
    const ScoreWindowTeamMemberPanelSharedDef& shared = def.sharedDef;
    shared.statPanel.barUnderlay.LoadBrushTextures();
    const ScoreWindowGlyphPanelDef& glyph = shared.glyphPanel;
    for (const BrushId* brush : {&glyph.underlay, &glyph.emptySlotOverlay, &glyph.glyphSlotOverlay})
        brush->LoadBrushTextures();
    const ScoreWindowItemPanelDef& item = shared.itemPanel;
    for (const BrushId* brush : {&item.itemSlotUnderlay, &item.activeItemSlotUnderlay, &item.consumableSlotUnderlay,
                                 &item.itemSlotOverlay, &item.activeItemSlotOverlay, &item.consumableSlotOverlay,
                                 &item.emptySlotOverlay, &item.emptyConsumableSlotOverlay})
        brush->LoadBrushTextures();
    shared.heroKit.underlay.LoadBrushTextures();
    for (int32_t type = 0; type < kHeroKitAttributeBarTypeCount; ++type)
    {
        const PipBarRenderData& pips = shared.heroKit.pipBarDatas[type].barRenderData;
        for (const BrushId* brush : {&pips.underlay, &pips.pipUnderlay, &pips.pipIcon, &pips.overlay})
            brush->LoadBrushTextures();
    }
    templateRow.GetDef().underlay.LoadBrushTextures();
    // The rows have definitions of their own, so loading the template's underlay does not stand in
    // for theirs.
    for (ScoreWindowTeamPanel* panel : {&friendlyTeamPanel, &enemyTeamPanel})
    {
        for (int32_t i = 0; i < ScoreWindowTeamPanel::kRowCount; ++i)
            panel->Row(i).GetDef().underlay.LoadBrushTextures();
    }
}
