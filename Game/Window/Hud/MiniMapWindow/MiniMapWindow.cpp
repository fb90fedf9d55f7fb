/*
 * Assembles the minimap corner of the HUD from child windows held as members: the map, the game
 * length, the day/night indicator, the ping buttons and the escape menu button. The constructor
 * hands the children's definitions to the window's own definition and then attaches the children.
 * Layout and text take the same HUD scale, so they grow together. A press on the menu button comes
 * back through OnButtonPressed and goes on to the front end.
 */
#include "Game/Window/Hud/MiniMapWindow/MiniMapWindow.h"

#include "Core/Utility/Output.h"
#include "Game/Input/GameInputId.h"
#include "Game/Window/FrontEnd/FrontEndInputs.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/UiTips/UiTipHighlightAreaQuery.h"

MiniMapWindow::MiniMapWindow(const Hud& owner_)
    : MultiLayoutScreenPanel(kWindowName)
    , owner(owner_)
    , mapPanel(owner_)
    , gameLengthWindow(&owner_)
    , dayNightIndicatorWindow(&owner_)
    , pingButtonsPanel(owner_)
    , windowDef(MiniMapWindowDef::Children{&GetDef(), &mapPanel.GetMapDef(), &gameLengthWindow.GetDef(),
                                           &dayNightIndicatorWindow.GetIndicatorDef(), &pingButtonsPanel.GetPanelDef(),
                                           &toggleEscapeMenuButton.GetDef()})
{
    trapsMouseInput = false;
    toggleEscapeMenuButton.SetSimpleCard(GameInfoCardAnchorType::MainViewBottomRight, GameInfoCardTitleType::Standard,
                                         static_cast<int32_t>(GameInputId::ToggleEscapeMenu));
    toggleEscapeMenuButton.SetPressedCallback(this);
    AddChild(mapPanel);
    AddChild(gameLengthWindow);
    AddChild(dayNightIndicatorWindow);
    AddChild(pingButtonsPanel);
    AddChild(toggleEscapeMenuButton);
}

MiniMapWindow::~MiniMapWindow()
{
    // The children are members, destroyed after this body, so they are detached while still alive.
    RemoveAllChildren();
}

float MiniMapWindow::LayoutScale() const
{
    return owner.ScaleFactor(Hud::kMiniMapScale);
}

float MiniMapWindow::TextScale() const
{
    return owner.ScaleFactor(Hud::kMiniMapScale);
}

void MiniMapWindow::ChooseLayout(bool isOnRight)
{
    const int32_t index = isOnRight ? kRightLayout : kLeftLayout;
    // A side the definition has no layout for keeps the current one, and repeating the current
    // side skips the relayout.
    if (index >= GetDef().layouts.Count() || index == layoutIndex)
        return;
    layoutIndex = index;
    ApplyCurrentLayout();
}

void MiniMapWindow::FillUiTipHighlightArea(UiTipHighlightAreaQuery& query) const
{
    // Any other tip leaves the query untouched.
    if (query.Tip() == UiTipType::HudMenuButton)
        query.SetHighlightArea(toggleEscapeMenuButton.Area(), &toggleEscapeMenuButton);
    else if (query.Tip() == UiTipType::HudNightIndicator)
        query.SetHighlightArea(dayNightIndicatorWindow.Area(), &dayNightIndicatorWindow);
}

void MiniMapWindow::OnButtonPressed(Button& button, ButtonPressType)
{
    if (!ASSERT_AS(&button == &toggleEscapeMenuButton, "false"))
        return;
    // Without a front end the press does nothing.
    if (frontEnd != nullptr)
        frontEnd->ToggleEscapeMenu();
}
