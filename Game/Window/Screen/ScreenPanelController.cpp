/*
 * Keeps a list of panel and button pairs and the index of the shown one, -1 for none. A press on a
 * wired button is looked up in the list and ends in ShowPanel, which hides the old panel before
 * showing the new one.
 */
#include "Game/Window/Screen/ScreenPanelController.h"

#include "Core/Utility/Output.h"
#include "Core/Window/Window.h"
#include "Game/Window/Screen/ScreenButton.h"

ScreenPanelController::ScreenPanelController(bool wiresButtons_)
    : wiresButtons(wiresButtons_)
{
}

void ScreenPanelController::Hide(Window& panel)
{
    panel.SetVisible(false);
}

void ScreenPanelController::AddPanel(Window& panel, ScreenButton& button)
{
    if (!ASSERT(entries.CanPushBack()))
        return;
    Entry entry;
    entry.panel = &panel;
    entry.button = &button;
    entries.PushBack(entry);
    // A new panel starts hidden, so the owner calls ShowPanel to bring up the first one.
    Hide(panel);
    if (wiresButtons)
        button.SetPressedCallback(this);
    button.SetActiveCallback(&activeCallback);
}

void ScreenPanelController::ShowPanel(int32_t index)
{
    if (shownIndex != -1 && entries.IsIndexValid(shownIndex))
        Hide(*entries[shownIndex].panel);
    // Cleared before the check, so a bad index leaves no panel shown: with three panels and index
    // 1 shown, ShowPanel(5) hides panel 1, reports, and leaves -1.
    shownIndex = -1;
    if (!ASSERT_AS(entries.IsIndexValid(index), "IsIndexValid(i)"))
        return;
    entries[index].panel->SetVisible(true);
    shownIndex = index;
}

int32_t ScreenPanelController::FindPanelIndex(const Window& panel) const
{
    // Searching from the end makes the latest entry win when a panel was added twice.
    for (int32_t i = entries.Count() - 1; i >= 0; --i)
    {
        if (entries[i].panel == &panel)
            return i;
    }
    return -1;
}

int32_t ScreenPanelController::FindButtonIndex(const Window& button) const
{
    for (int32_t i = entries.Count() - 1; i >= 0; --i)
    {
        if (entries[i].button == &button)
            return i;
    }
    return -1;
}

void ScreenPanelController::OnButtonPressed(Button& button, ButtonPressType)
{
    const int32_t panelIndex = FindButtonIndex(button);
    if (!ASSERT(panelIndex != -1))
        return;
    ShowPanel(panelIndex);
}
