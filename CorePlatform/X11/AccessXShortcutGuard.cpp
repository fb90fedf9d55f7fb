#include "CorePlatform/X11/AccessXShortcutGuard.h"

#include "Core/Utility/Output.h"

AccessXShortcutGuard::AccessXShortcutGuard(std::unique_ptr<AccessXControls> controls_)
    : controls(std::move(controls_))
{
}

AccessXShortcutGuard::~AccessXShortcutGuard()
{
    Restore();
}

uint32_t AccessXShortcutGuard::ControlsToDisable(uint32_t enabled)
{
    // One control holds the shortcuts of both features: it stays while either is on.
    const bool isFeatureOn = (enabled & (AccessXControls::kStickyKeys | AccessXControls::kSlowKeys)) != 0;
    if (isFeatureOn || (enabled & AccessXControls::kAccessXKeys) == 0)
        return 0;
    return AccessXControls::kAccessXKeys;
}

void AccessXShortcutGuard::Disable()
{
    if (controls == nullptr || disabledControls != 0)
        return;
    uint32_t enabled = 0;
    if (!controls->GetEnabledControls(enabled))
    {
        OUTPUT_PRINT("The keyboard's accessibility controls could not be read");
        return;
    }
    const uint32_t toDisable = ControlsToDisable(enabled);
    if (toDisable == 0)
        return;
    if (controls->SetEnabledControls(toDisable, 0))
        disabledControls = toDisable;
    else
        OUTPUT_PRINT("The keyboard's accessibility shortcuts could not be switched off");
}

void AccessXShortcutGuard::Restore()
{
    if (controls == nullptr || disabledControls == 0)
        return;
    if (!controls->SetEnabledControls(disabledControls, disabledControls))
        OUTPUT_PRINT("The keyboard's accessibility shortcuts could not be switched on again");
    // Either way they are no longer ours to restore: a later try would fight the user's own change.
    disabledControls = 0;
}
