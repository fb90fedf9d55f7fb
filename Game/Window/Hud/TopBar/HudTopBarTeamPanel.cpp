/*
 * Builds the frame and both team windows that the mode bars share, and decides from the user's
 * setting which frame parts show. The setting is read at each visibility query, so a change takes
 * effect without a call here. The team windows are built but not added to the tree or set up;
 * until that happens they have no children and a member count of 0.
 */
#include "Game/Window/Hud/TopBar/HudTopBarTeamPanel.h"

#include "Game/Core/GameSettings.h"
#include "Game/WorldClient/WorldClientActivePlayer.h"

// The definition is the last field, so it is built from a panel whose parts and team windows
// exist. The base gets a reference to it earlier and must not use it during its own construction.
HudTopBarTeamPanel::HudTopBarTeamPanel(const char* name, const Hud* owner_)
    : ScreenPanel(name, def)
    , owner(owner_)
    , alliedTeamStatusWindow(kAlliedTeamStatusWindowName, memberDefHolder, owner_, WorldClientActivePlayer::kOwnTeam)
    , enemyTeamStatusWindow(kEnemyTeamStatusWindowName, memberDefHolder, owner_, WorldClientActivePlayer::kOtherTeam)
{
    trapsMouseInput = false;
    for (ScreenPanel* part : {&centerPanel, &leftEndCap, &rightEndCap})
    {
        part->SetTrapsMouseInput(false);
        part->SetVisibleCallback(&isPartVisible);
    }
    AddChild(centerPanel);
    // The end caps hang under the centre panel, not this one, so the destructor empties both
    // levels.
    centerPanel.AddChild(leftEndCap);
    centerPanel.AddChild(rightEndCap);
}

HudTopBarTeamPanel::~HudTopBarTeamPanel()
{
    // The callback is declared after the parts and destroyed before them, so they must let go of
    // it first.
    for (ScreenPanel* part : {&centerPanel, &leftEndCap, &rightEndCap})
        part->SetVisibleCallback(nullptr);
    centerPanel.RemoveAllChildren();
    RemoveAllChildren();
}

void HudTopBarTeamPanel::StartWatching()
{
}

void HudTopBarTeamPanel::StopWatching()
{
}

int32_t HudTopBarTeamPanel::MaxTeamMemberCount() const
{
    return TeamStatusWindow::kMaxPlayerCountPerTeam;
}

bool HudTopBarTeamPanel::HasTeamStatusWindows() const
{
    return true;
}

HudTopBarRenderBehaviour HudTopBarTeamPanel::CurrentRenderBehaviour()
{
    if (g_gameSettings == nullptr)
        return HudTopBarRenderBehaviour::Invalid;
    const int32_t value = g_gameSettings->topBarRenderBehaviour.GetValue();
    // Checked before the cast, so that a stored -1, say, becomes Invalid and IsPartVisible then
    // hides the whole frame.
    if (value < 0 || value >= kHudTopBarRenderBehaviourCount)
        return HudTopBarRenderBehaviour::Invalid;
    return static_cast<HudTopBarRenderBehaviour>(value);
}

bool HudTopBarTeamPanel::IsPartVisible(const Window& part) const
{
    const HudTopBarRenderBehaviour behaviour = CurrentRenderBehaviour();
    if (behaviour == HudTopBarRenderBehaviour::Invalid)
        return false;
    if (&part == &centerPanel)
        return behaviour != HudTopBarRenderBehaviour::HideAllUnderlays;
    // Both caps follow the left one's position. With the allied window ending at 340, a left cap
    // starting at 300 shows both, one starting at 360 hides both.
    if (&part == &leftEndCap || &part == &rightEndCap)
        return behaviour == HudTopBarRenderBehaviour::Full &&
               leftEndCap.Area().left <= alliedTeamStatusWindow.Area().right;
    return false;
}

TeamMemberStatusWindow* HudTopBarTeamPanel::MemberAtPoint(const Point& point)
{
    TeamMemberStatusWindow* member = alliedTeamStatusWindow.MemberAtPoint(point);
    return member != nullptr ? member : enemyTeamStatusWindow.MemberAtPoint(point);
}

void HudTopBarTeamPanel::LoadBrushTextures() const
{
    // Both team windows refer to this one look, so loading it once serves all their members.
    const TeamMemberStatusWindowSharedDef& member = memberDefHolder.memberDef;
    member.questValue.underlay.LoadBrushTextures();
    member.barBrush.LoadBrushTextures();
    member.offlineIcon.LoadBrushTextures();
    member.portraitQuestOverlay.LoadAtlasTexture();
    for (const ScreenPanel* part : {&centerPanel, &leftEndCap, &rightEndCap})
        part->GetDef().underlay.LoadBrushTextures();
    for (const TeamStatusWindow* team : {&alliedTeamStatusWindow, &enemyTeamStatusWindow})
        team->Def().decorationIcon.LoadBrushTextures();
}
