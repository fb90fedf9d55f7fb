/*
 * Builds an alert's texts from its definition and names, and derives its opacity from the time
 * left until endTime.
 */
#include "Game/Window/Hud/MajorAlertsWindow/MajorAlert.h"

#include "Core/String/DynamicString.h"
#include "Game/Window/Hud/HudEnums.h"
#include "Game/Window/Hud/MajorAlertsWindow/MajorAlertDef.h"

void MajorAlert::BuildTexts()
{
    BuildText(def->textData, static_cast<int32_t>(MajorAlertNameRenderLocation::PrimaryText), mainText);
    if (def->hasSubText)
        BuildText(def->subTextData, static_cast<int32_t>(MajorAlertNameRenderLocation::SubText), subText);
    else
        subText.Clear();
}

void MajorAlert::BuildText(const MajorAlertTextData& data, int32_t location, FixedString<kTextCapacity>& text) const
{
    const char* names[2] = {"", ""};
    int32_t nameCount = 0;
    if (static_cast<int32_t>(def->primaryEntityData.nameRenderLocation) == location)
        names[nameCount++] = primaryName.GetBuffer();
    // With the primary name placed elsewhere, the secondary one moves up to {0}; a parameter
    // without a name stays empty.
    if (static_cast<int32_t>(def->secondaryEntityData.nameRenderLocation) == location)
        names[nameCount++] = secondaryName.GetBuffer();
    DynamicString built;
    (isFriendly ? data.friendlyText : data.enemyText).Format(built, names[0], names[1]);
    text = built.GetBuffer();
}

float MajorAlert::Alpha(float now) const
{
    // With endTime 10, lifetime 4 and both fades 0.5, time 9.75 leaves 0.25 and gives 0.5; time
    // 6.25 has 0.25 elapsed and also gives 0.5. The fade-out is tested first and wins where the
    // two overlap.
    const float remaining = endTime - now;
    if (def->fadeOutDuration > 0.0f && def->fadeOutDuration > remaining)
        return remaining / def->fadeOutDuration;
    const float elapsed = def->alertLifetime - remaining;
    if (def->fadeInDuration > 0.0f && def->fadeInDuration > elapsed)
        return elapsed / def->fadeInDuration;
    return 1.0f;
}
