/*
 * Copies the label's own text into the caller's buffer, which stays untouched when the capacity is
 * zero or negative.
 */
#include "Game/Window/Hud/DeathSummaryWindow/DamageTakenOverviewLabel.h"

#include "Core/String/StringLib.h"

DamageTakenOverviewLabel::DamageTakenOverviewLabel()
    : ScreenLabel(kWindowName)
{
}

void DamageTakenOverviewLabel::GetText(char* buffer, int32_t capacity) const
{
    if (capacity > 0)
        StringCopy(buffer, static_cast<size_t>(capacity), text.GetBuffer());
}
