// The HUD frame's progress bar of a use ("AbilityUseWindow"): while the active player's hero uses a
// special ability, an item's ability or its recall, a composite bar over the window filled by the
// use's progress, with the ability's name. The debug tools' HUD test state 4 shows it with their
// test progress and text instead. Hidden in cinematic mode; an emote or an attack never shows it.
// It answers its own visibility. Owned by the HUD, main thread only.
#pragma once

#include "Core/Window/Window.h"
#include "Core/Window/WindowFlagCallback.h"
#include "Game/Window/Hud/AbilityUseWindowDef.h"

class Entity;
class Hud;

class AbilityUseWindow : public Window, public WindowFlagCallback
{
public:
    static constexpr const char* kWindowName = "AbilityUseWindow";

    // owner: outlives the window; its client is the one shown.
    explicit AbilityUseWindow(const Hud& owner);
    ~AbilityUseWindow() override;

    // Not in cinematic mode, and a use of a special, an item or the recall runs, or the HUD test
    // state is 4.
    bool IsShown() const;
    // The hero's ability in use when its context is Special, Item or Recall; else null.
    Entity* ShownAbility() const;

    AbilityUseWindowDef& GetDef() { return def; }

    // WindowFlagCallback: the window's own visibility.
    bool Answer(const Window& window) const override;
    void OnRender(const WindowRenderContext& context) override;
    void OnParentAreaChanged() override;

private:
    const Hud& owner;
    AbilityUseWindowDef def;
};
