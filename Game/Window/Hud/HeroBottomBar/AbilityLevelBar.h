// The row of pips under an ability button of the hero ability bar that shows how far the ability
// (or the glyph of a glyph slot) has been levelled: GetCurrentLevel lit pips of GetMaxLevelCount,
// drawn with the world constants' ability level look while GetAbility has an ability. The bar is
// shown only for abilities whose level is learned or comes from their ability set; derived bars
// say which ability and which levels. The owner gives it the client and its index.
#pragma once

#include "Core/Window/Window.h"
#include "Core/Window/WindowFlagMethod.h"
#include "Game/Window/Hud/HeroBottomBar/AbilityLevelBarDef.h"

#include <cstdint>

class Entity;
class WorldClient;

class AbilityLevelBar : public Window
{
public:
    explicit AbilityLevelBar(const char* name);
    ~AbilityLevelBar() override;
    AbilityLevelBar(const AbilityLevelBar&) = delete;
    AbilityLevelBar& operator=(const AbilityLevelBar&) = delete;

    // Not owned; may be null.
    void SetWorldClient(WorldClient* client) { worldClient = client; }
    void SetIndex(int32_t newIndex) { index = newIndex; }
    int32_t Index() const { return index; }

    void OnParentAreaChanged() override;
    void OnRender(const WindowRenderContext& context) override;

    // The ability whose level source decides whether the bar shows, or null.
    virtual Entity* GetAbility() const = 0;
    virtual int32_t GetCurrentLevel() const = 0;
    virtual int32_t GetMaxLevelCount() const = 0;

    // The bar's visibility: an ability whose level source is Internal or its ability set's level;
    // a level source outside the known ones is reported and hides the bar.
    bool IsLevelShown() const;

    AbilityLevelBarDef& GetDef() { return def; }

protected:
    // The active player's hero's special ability at the bar's index, or null.
    Entity* HeroSpecialAbility() const;
    WorldClient* GetWorldClient() const { return worldClient; }

private:
    WorldClient* worldClient = nullptr;
    int32_t index = -1;
    AbilityLevelBarDef def;
    WindowFlagMethod<&AbilityLevelBar::IsLevelShown> isLevelShown{*this};
};
