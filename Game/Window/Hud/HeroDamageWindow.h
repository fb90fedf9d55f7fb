// The frame of four corner pictures flashed over the screen when the active player's hero takes a
// noticeable hit ("HeroDamageWindow"): the hit's size picks one of three levels by their bands; a
// bigger hit replaces a smaller one at once, a smaller one waits until the shown one is half faded.
// The values follow the client world's time and are worked out while the window is drawn, so a
// hidden window neither shows nor records hits. A game start and a client teardown clear it. It
// never takes the mouse. Main thread only.
#pragma once

#include "Core/Window/Window.h"
#include "Game/Core/GameSlot.h"
#include "Game/Window/Hud/HeroDamageWindowDef.h"

#include <cstdint>

class WorldClientRoles;

class HeroDamageWindow : public Window, public GameSlot
{
public:
    static constexpr const char* kWindowName = "HeroDamageWindow";

    HeroDamageWindow();

    // The client whose world's time and active hero the window follows; none draws nothing.
    void SetClient(WorldClientRoles* newClient) { client = newClient; }
    void ConnectSlots();
    void DisconnectSlots();

    // One step of the display at world time now, given the hero's last hit (its world time and its
    // size in percent; both 0 before the first), when there is a hero.
    void CalculateRenderValues(float now, bool hasHero, float damageTime, float damagePercentage);
    void LoadBrushTextures();

    // -1 while nothing shows, else Low 0, Medium 1, High 2.
    int32_t CurrentLevel() const { return currentLevel; }
    float ShownDamageTime() const { return shownDamageTime; }
    float DamageAlpha() const { return alpha; }
    HeroDamageWindowDef& GetDef() { return def; }

    bool IgnoresMouse(const Point&) const override { return true; }
    void OnRender(const WindowRenderContext& context) override;
    void OnParentAreaChanged() override;
    void OnSignal(const GameSignal& signal) override;

private:
    void Reset();
    // The first level whose band holds the size; -1 for none.
    int32_t MatchLevel(float damagePercentage) const;

    WorldClientRoles* client = nullptr;
    HeroDamageWindowDef def;
    float shownDamageTime = 0.0f;
    int32_t currentLevel = -1;
    float alpha = 0.0f;
};
