// One title strip of a shop section ("ShopSectionTitlePanel"): the shared underlay over the whole
// strip and the section's icon, both Normal while the strip is enabled and Disabled otherwise, and
// its title, the callback's text when the shop gives one, else the definition's "titleText".
#pragma once

#include "Core/Window/Window.h"
#include "Game/Window/Hud/ShopWindow/ShopSectionTitlePanelCommonDef.h"
#include "Game/Window/Hud/ShopWindow/ShopSectionTitlePanelDef.h"
#include "Game/Window/Screen/ScreenComponent.h"

#include <cstdint>

class ScreenTextCallback;

class ShopSectionTitlePanel : public ScreenComponent<Window>
{
public:
    static constexpr const char* kWindowName = "ShopSectionTitlePanel";
    static constexpr int32_t kTitleCapacity = 256;

    ShopSectionTitlePanel();

    void OnRender(const WindowRenderContext& context) override;
    // buffer: capacity characters.
    virtual void GetTitleText(char* buffer, int32_t capacity) const;

    // Not owned; before the definition is read, since "titleText" is read only without it.
    void SetTitleTextCallback(const ScreenTextCallback* callback);

    ShopSectionTitlePanelCommonDef commonDef;

    ShopSectionTitlePanelDef& GetDef() { return def; }

private:
    const ScreenTextCallback* titleTextCallback = nullptr;
    ShopSectionTitlePanelDef def;
};
