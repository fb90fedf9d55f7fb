// The 2D status overlays the main view paints over its units once the 3D scene is drawn: over a
// hero its underlay, level, health and resource bars, quest marks, target icon and player name;
// over any other unit a backdrop with its bars. Which units get one follows the fog of war, the
// unit under the cursor, the Alt key and the "Display" settings; the layouts, brushes and fonts
// come from the user-interface constants. It paints with the frame's painter and keeps nothing
// from one frame to the next. Presentation only: nothing simulated reads it.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Math/Rect.h"
#include "Game/Entity/Unit/UnitEnums.h"
#include "Game/Render/MainViewOverlayEnums.h"

#include <cstdint>

class CompositeBar;
class Entity;
class MainView;
class MainViewHeroOverlayData;
class Painter;
class WorldClient;
struct MainViewRenderParams;

class MainViewOverlays
{
public:
    // Both must outlive the overlays.
    MainViewOverlays(WorldClient& worldClient, MainView& mainView);
    MainViewOverlays(const MainViewOverlays&) = delete;
    MainViewOverlays& operator=(const MainViewOverlays&) = delete;

    // Once a frame after the scene: every other unit's overlay in the visible list's order, then
    // the heroes', the active player's own hero last so that it lies on top. Nothing in cinematic
    // mode, without a painter or without the user-interface constants.
    void RenderOverlays(const MainViewRenderParams& params);
    // Right after: the names are part of the heroes' overlays, so only its profiler scope.
    void RenderPlayerNames();
    // Whether a visible unit gets an overlay: detected (or any unit while a recording plays
    // without the fog), not hiding its overlays, and then while Alt is held without Shift and
    // Ctrl, under the cursor, always by its definition, or for every unit by the settings.
    bool ShouldRenderOverlayOfVisibleUnit(const Entity& unit) const;
    void RenderHeroOverlay(const MainViewRenderParams& params, Entity& hero);
    void RenderNonHeroOverlay(const MainViewRenderParams& params, Entity& unit);

    // The unit's relation to the active player as its bars are coloured: Neutral without a team;
    // Owned by the active player's seat; else friendly or enemy by the team index (the active
    // player's, -1 without one), with or without an owning player.
    UnitTeamType GetUnitTeamType(const Entity& unit) const;
    // Whether a non-hero's bars show under the behaviour: the unit under the cursor always shows
    // them while damaged or recently in combat is asked. An unknown behaviour is reported and shows.
    static bool ShouldShowBars(UnitStatusBarsDisplayBehaviour behaviour, bool isDamaged, bool isRecentlyInCombat,
                               bool isUnderCursor);
    // A unit without a positive maximum counts as damaged and as recently in combat, so its bars
    // show under either behaviour. Times in seconds of world time; a last combat time of 0 is none.
    static bool IsDamaged(float hitPoints, float maxHitPoints);
    static bool IsRecentlyInCombat(float maxHitPoints, float lastCombatTime, float now, float threshold);
    // An area of size centred on anchor, the halves truncated toward zero.
    static Rect CentredArea(const Point& anchor, int32_t width, int32_t height);

    // The non-hero units' composite bars drawn since the start, and those whose underlay and
    // fill brushes were found.
    int32_t NonHeroBarCount() const { return nonHeroBarCount; }
    int32_t NonHeroBarWithBrushesCount() const { return nonHeroBarWithBrushesCount; }

private:
    void CountNonHeroBar(const CompositeBar& bar);
    // The behaviour setting that applies to a non-hero unit.
    UnitStatusBarsDisplayBehaviour GetNonHeroBehaviour(const Entity& unit) const;
    // In the hero's overlay area: the name in its layout for the behaviour, unless names are hidden.
    void RenderHeroName(Painter& painter, const MainViewHeroOverlayData& data, const Rect& area, Entity& hero,
                        HeroStatusBarsDisplayBehaviour behaviour, float layoutScale, float textScale) const;

    WorldClient& worldClient;
    MainView& mainView;
    int32_t nonHeroBarCount = 0;
    int32_t nonHeroBarWithBrushesCount = 0;
};
