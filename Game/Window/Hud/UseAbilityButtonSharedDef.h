// What every ability button of one bar draws with: the underlays of a button without ability, of
// an active and of a passive ability, their frames, the flash of an ended cooldown and its loops,
// the overlays of a short resource and of a crowd-controlled ability, the toggle animation, the
// charge count's place and font, the cost panel and the key panel.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushAnimationId.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Window/FontRef.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Window/Hud/HotkeyPanelDef.h"
#include "Game/Window/Hud/UseAbilityButtonResourcePanelDef.h"

#include <cstdint>

class UseAbilityButtonSharedDef : public Archivable
{
public:
    // "emptyAbilityUnderlay", "activeAbilityUnderlay", "passiveAbilityUnderlay",
    // "activeAbilityOverlay", "passiveAbilityOverlay", "cooldownFinishedOverlay",
    // "cooldownFinishedOverlayMaxLoopCount", "notEnoughManaOverlay", "isCrowdControlledOverlay",
    // "actionToggleAnimation", "chargeCountLayout", "chargeCountFont", "resourcePanel",
    // "hotkeyPanel".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    BrushId emptyAbilityUnderlay;
    BrushId activeAbilityUnderlay;
    BrushId passiveAbilityUnderlay;
    BrushId activeAbilityOverlay;
    BrushId passiveAbilityOverlay;
    BrushAnimationId cooldownFinishedOverlay;
    int32_t cooldownFinishedOverlayMaxLoopCount = 0;
    BrushId notEnoughManaOverlay;
    BrushId isCrowdControlledOverlay;
    BrushAnimationId actionToggleAnimation;
    WindowLayout chargeCountLayout;
    FontRef chargeCountFont;
    UseAbilityButtonResourcePanelDef resourcePanel;
    HotkeyPanelDef hotkeyPanel;

private:
    template <typename Io>
    void Visit(Io& io);
};
