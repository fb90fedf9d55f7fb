/*
 * Wires the menu panel's six buttons to two shared handlers and carries out what a press asks for.
 * One handler acts on presses and the other answers whether a button is enabled; both tell the
 * buttons apart by address. A new button therefore needs an entry in the constructor's and
 * destructor's lists and a branch in each handler. Actions reach the rest of the game through the
 * FrontEnd and MenuDialog references, and most of them end by closing the menu.
 */
#include "Game/Window/FrontEnd/FrontEndPanel.h"

#include "Core/Utility/CoreApp.h"
#include "Core/Utility/Output.h"
#include "Game/Window/FrontEnd/FrontEnd.h"
#include "Game/Window/FrontEnd/MenuDialog.h"
#include "Game/Window/UiTips/UiTipHighlightAreaQuery.h"
#include "Game/WorldClient/WorldClient.h"

FrontEndPanel::FrontEndPanel(FrontEnd& frontEnd_, MenuDialog& menuDialog_)
    : ScreenPanel(kWindowName, frontEndPanelDef)
    , frontEnd(frontEnd_)
    , menuDialog(menuDialog_)
{
    AddChild(backdrop);
    for (ScreenButton* button :
         {&quitGameButton, &optionsButton, &reportBugButton, &exitAppButton, &twitchButton, &rudizozovuButton})
    {
        // Both callbacks point to members of this panel, so the buttons depend on the panel
        // staying at its address; copying is deleted in the header.
        button->SetPressedCallback(&buttonPressed);
        button->SetEnabledCallback(&buttonEnabled);
        AddChild(*button);
    }
}

// Undoes the constructor in reverse order while all the members are still alive.
FrontEndPanel::~FrontEndPanel()
{
    for (ScreenButton* button :
         {&rudizozovuButton, &twitchButton, &exitAppButton, &reportBugButton, &optionsButton, &quitGameButton})
    {
        RemoveChild(*button);
        // buttonEnabled is declared after the buttons and so is destroyed before them; clearing
        // the pointer keeps a button from referring to it in between.
        button->SetEnabledCallback(nullptr);
    }
    RemoveChild(backdrop);
}

void FrontEndPanel::QuitGame()
{
    // There are three outcomes: a client whose quit needs confirming gets the dialog and is left
    // running, any other client is torn down at once, and without a client nothing is left to
    // quit.
    WorldClient* worldClient = frontEnd.GetWorldClient();
    if (worldClient != nullptr && MenuDialog::QuitNeedsConfirmation(*worldClient))
        frontEnd.GetQuitMatchDialog().Show();
    else if (worldClient != nullptr)
        worldClient->Teardown(kQuitGameContext);
    // Runs in all three cases, so the menu also closes when the confirmation dialog has just been
    // shown.
    menuDialog.Close();
}

void FrontEndPanel::FindUiTipHighlightArea(UiTipHighlightAreaQuery& query)
{
    // For any other tip the query is left untouched.
    if (query.Tip() == UiTipType::TwitchLoginButton)
        query.SetHighlightArea(twitchButton.Area(), &twitchButton);
}

// The kind of press is ignored. rudizozovuButton shares this callback but has no branch, so its
// press would reach the assertion; IsButtonEnabled reports it as disabled.
void FrontEndPanel::OnButtonPressed(Button& button, ButtonPressType)
{
    if (&button == &quitGameButton)
    {
        QuitGame();
    }
    else if (&button == &optionsButton)
    {
        frontEnd.GetOptionsDialog().SetVisible(true);
        menuDialog.Close();
    }
    else if (&button == &reportBugButton || &button == &twitchButton)
    {
        // The bug report and streaming-service dialogs open here once they exist.
        menuDialog.Close();
    }
    else if (&button == &exitAppButton)
    {
        // This branch leaves the menu open, and without an application object the press does
        // nothing.
        if (g_coreApp != nullptr)
            g_coreApp->CloseMainWindow();
    }
    else
    {
        ASSERT_AS(false, "false");
    }
}

bool FrontEndPanel::IsButtonEnabled(const Window& window) const
{
    // The client is looked up anew on each query, so the answer follows a match being set up or
    // torn down. A client that exists but isn't set up yet keeps the button disabled.
    if (&window == &quitGameButton)
        return frontEnd.GetWorldClient() != nullptr && frontEnd.GetWorldClient()->IsSetup();
    if (&window == &optionsButton || &window == &reportBugButton || &window == &exitAppButton ||
        &window == &twitchButton)
        return true;
    if (&window == &rudizozovuButton)
        return false;
    // Reached only by a window that is none of the six buttons, which then counts as disabled.
    ASSERT_AS(false, "false");
    return false;
}
