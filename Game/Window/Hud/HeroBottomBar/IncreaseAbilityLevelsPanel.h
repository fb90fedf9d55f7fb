// The row of four level-up buttons, one for each of the hero's special abilities
// ("IncreaseAbilityLevelsPanel"), that slides into view while the active player's hero has an
// unspent ability point (never during a playback) and out again once it has none. Its buttons sit
// on a panel of their own that the row places: at its open place when still, moved by the slide
// while it runs. The hero ability bar makes it with the client and updates it every frame.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Game/Window/Hud/HeroBottomBar/IncreaseAbilityLevelsPanelDef.h"
#include "Game/Window/Hud/HeroBottomBar/IncreaseHeroAbilityLevelButton.h"
#include "Game/Window/Hud/HeroBottomBar/SlidingRowPanel.h"

#include <cstdint>

class Entity;
class WorldClient;

class IncreaseAbilityLevelsPanel : public SlidingRowPanel
{
public:
    static constexpr const char* kWindowName = "IncreaseAbilityLevelsPanel";
    static constexpr int32_t kButtonCount = IncreaseAbilityLevelsPanelDef::kButtonCount;

    // client: not owned, may be null.
    explicit IncreaseAbilityLevelsPanel(WorldClient* client);
    ~IncreaseAbilityLevelsPanel() override;
    IncreaseAbilityLevelsPanel(const IncreaseAbilityLevelsPanel&) = delete;
    IncreaseAbilityLevelsPanel& operator=(const IncreaseAbilityLevelsPanel&) = delete;

    // Once a frame with its real-time seconds: open while the hero has a point to spend, the slide
    // moved on, the buttons' panel placed.
    void Update(float elapsedSeconds);

    // The active player's hero, or null.
    Entity* Hero() const;
    WorldClient* GetWorldClient() const { return worldClient; }
    // The client whose hero the row follows, which the HUD hands on as it changes; may be null.
    void SetWorldClient(WorldClient* client) { worldClient = client; }
    IncreaseAbilityLevelsPanelDef& GetPanelDef() { return def; }
    IncreaseHeroAbilityLevelButton& GetButton(int32_t index) { return buttons[index]; }

private:
    WorldClient* worldClient;
    FixedArray<IncreaseHeroAbilityLevelButton, kButtonCount> buttons;
    IncreaseAbilityLevelsPanelDef def;
};
