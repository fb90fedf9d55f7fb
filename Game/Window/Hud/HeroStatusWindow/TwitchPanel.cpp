/*
 * Feeds the viewer label through a text callback: the label asks ViewersText, which passes the
 * request to GetViewersText, and that reads the HUD's streaming status. The text is built on
 * request and not stored in the panel.
 */
#include "Game/Window/Hud/HeroStatusWindow/TwitchPanel.h"

#include "Core/String/DynamicString.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/Hud/HudStreamingStatus.h"

#include <cstdio>

TwitchPanel::TwitchPanel(const Hud* owner_)
    : ScreenPanel(kWindowName, def)
    , owner(owner_)
{
    trapsMouseInput = false;
    ignoresMouse = true;
    viewersLabel.SetTextCallback(&viewersText);
    AddChild(viewersLabel);
}

TwitchPanel::~TwitchPanel()
{
    // viewersText is declared after viewersLabel and so is destroyed before it; the label must let
    // go of the callback first.
    viewersLabel.SetTextCallback(nullptr);
    RemoveAllChildren();
}

void TwitchPanel::ViewersText::FillText(const Window& window, char* buffer, int32_t capacity) const
{
    if (ASSERT_AS(&window == &owner.viewersLabel, "false"))
        owner.GetViewersText(buffer, capacity);
}

bool TwitchPanel::IsLoggedIn() const
{
    const HudStreamingStatus* status = owner != nullptr ? owner->GetStreamingStatus() : nullptr;
    return status != nullptr && status->IsLoggedIn();
}

void TwitchPanel::GetViewersText(char* buffer, int32_t capacity) const
{
    if (capacity <= 0)
        return;
    // Emptied before the checks, so each early return below leaves a terminated, empty text.
    buffer[0] = '\0';
    if (!IsLoggedIn())
        return;
    const int32_t viewers = owner->GetStreamingStatus()->ViewerCount();
    if (viewers <= 0)
        return;
    char count[16];
    std::snprintf(count, sizeof(count), "%d", viewers);
    DynamicString text;
    def.viewersTextFormat.Format(text, count);
    StringCopy(buffer, static_cast<size_t>(capacity), text.GetBuffer());
}
