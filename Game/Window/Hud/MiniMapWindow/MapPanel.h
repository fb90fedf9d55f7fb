// The map of the minimap window ("MapPanel"): the terrain picture tinted by "backgroundColor" with
// the fog of war over it, the main view camera's frustum, the units as portraits in two lists (the
// heroes and priority minions over the others, each sorted by the relation sort values, higher
// drawn later, equal values in the order they were met; a running map event's participating heroes
// glow under theirs), the map event's own markers between the two lists, the world alerts inside
// the map's own viewport, the valid target locations of an aimed ability and the frame over it
// all. While the debug settings ask for it and the client holds one, the terrain overlay's debug
// texture stands in for the terrain picture. The cursor
// inputs ask it what a cursor point stands for and let a press on it drag the camera. The portrait
// lists keep their storage between frames. Never traps the mouse. Main thread only.
#pragma once

#include "Core/Math/Rect.h"
#include "Core/Type/DynamicVector.h"
#include "Game/Entity/Quest/QuestMiniMapMarkers.h"
#include "Game/Window/Hud/HudMiniMapInputs.h"
#include "Game/Window/Hud/MiniMapWindow/MapPanelDef.h"
#include "Game/Window/Screen/ScreenPanel.h"

#include <cstdint>

class Entity;
class Hud;
class IQuest;
class MainViewCamera;
class Painter;
struct PaintBatch;
class WorldClient;
class WorldClientActivePlayerView;
class WorldClientAlert;
struct Size;

class MapPanel : public ScreenPanel, public HudMiniMapInputs, public QuestMiniMapMarkers
{
public:
    static constexpr const char* kWindowName = "MapPanel";
    static constexpr const char* kPortraitBatch = "MiniMapPortrait";
    static constexpr const char* kQuestMarkerBatch = "QuestMinimapData";
    static constexpr const char* kTargetLocationBatch = "AbilityTargetLocationPortrait";
    // The relation of a unit to the active player that indexes the sort values.
    static constexpr int32_t kOwnedByActivePlayer = 0;
    static constexpr int32_t kActiveTeam = 1;
    static constexpr int32_t kOtherTeam = 2;
    static constexpr int32_t kNoTeam = 3;

    // A unit taken for the map with its sort value.
    struct Portrait
    {
        Entity* unit = nullptr;
        int32_t sortValue = 0;
    };
    using PortraitList = DynamicVector<Portrait>;

    // owner: the HUD whose client the map shows; outlives the panel.
    explicit MapPanel(const Hud& owner);
    ~MapPanel() override;

    MapPanelDef& GetMapDef() { return mapDef; }
    // The camera the map shows and drags; not owned, null for none.
    void SetCamera(MainViewCamera* newCamera) { camera = newCamera; }

    // "mapLayout" in the panel at its layout scale, fitted to the terrain's aspect.
    Rect GetMapRect() const;
    // rect narrowed (or lowered) to the aspect of tileCounts, centred; unchanged for a square or
    // an empty terrain.
    static Rect FitToTerrain(const Rect& rect, const Size& tileCounts);
    // The panel position of a ground position on the map rectangle.
    Point PanelPosition(const Vector3& position, const Rect& mapRect) const;
    // The selectable, living potentially visible unit under the point the cursor action chooses
    // (never the active hero); null outside the map or for none.
    Entity* UnitUnderPoint(const Point& point);
    bool IsDraggingCamera() const { return isDraggingCamera; }
    // The portraits drawn with an icon, and the frames that drew at least one.
    int64_t DrawnPortraitCount() const { return drawnPortraitCount; }
    int32_t PortraitFrameCount() const { return portraitFrameCount; }

    // The relation of a unit to the active player (none: every team but -1 is another team).
    static int32_t Relation(const Entity& unit, const WorldClientActivePlayerView* activePlayer);
    // The drawing order of the unit on the map by its kind and relation.
    static int32_t PortraitSortValue(const Entity& unit, int32_t relation);
    // The portraits of this frame, built anew and sorted: the others, then the heroes and priority
    // minions drawn over them.
    void BuildPortraitLists();
    const PortraitList& FirstPortraits() const { return firstPortraits; }
    const PortraitList& SecondPortraits() const { return secondPortraits; }
    // The rectangle of a ring that grows from startSize to endSize over duration seconds, at age
    // seconds, centred on centre; a duration of 0 or less draws the end size.
    static Rect RingRect(const Point& centre, const Size& startSize, const Size& endSize, float age, float duration);

    // The portrait lists built and drawn, and between them the marks of the map event quest (the
    // client world's running one; null for none), whose participating heroes glow under their
    // portraits when it shows its participants. Answers how many portraits were drawn with an icon.
    int32_t RenderPortraitsAndQuestData(const WindowRenderContext& context, const Rect& mapRect, const IQuest* quest);
    // QuestMiniMapMarkers: drawn only while the map event draws its marks.
    void RenderQuestMinimapMarker(const Vector3& position, QuestObjectiveType owner, bool isPrimary,
                                  bool isActive) override;
    void RenderMinimapOverlay(const Vector3& position, Brush* brush, const Point& size) override;

    // HudMiniMapInputs.
    bool FillCursorParams(const Point& cursor, CursorInputEventParams& params) override;
    bool StartPress(const Point& cursor) override;
    void ClearPress() override { isDraggingCamera = false; }

    // Window.
    void OnRender(const WindowRenderContext& context) override;

private:
    WorldClient* Client() const;
    // The camera follows the cursor while a drag holds and the cursor lies on the map.
    void UpdateCameraDrag(const Rect& mapRect);
    void RenderTerrain(Painter& painter, const Rect& mapRect) const;

    void RenderFrustum(const WindowRenderContext& context, const Rect& mapRect) const;
    // Answers how many were drawn with an icon.
    int32_t RenderPortraits(const WindowRenderContext& context, const PortraitList& list, const Rect& mapRect,
                            const IQuest* participantQuest) const;
    void RenderQuestGlow(PaintBatch& batch, const Entity& hero, const Point& p) const;
    // Only while there is an alert: flushed and drawn inside the map's viewport.
    void RenderAlerts(const WindowRenderContext& context, const Rect& mapRect) const;
    void RenderAlert(Painter& painter, const WorldClientAlert& alert, const Rect& mapRect) const;
    void RenderValidAbilityTargetLocations(const WindowRenderContext& context, const Rect& mapRect) const;
    // Whether the unit belongs on the map this frame.
    bool IsPortraitShown(const Entity& unit, const WorldClientActivePlayerView* activePlayer) const;

    const Hud& owner;
    MapPanelDef mapDef;
    MainViewCamera* camera = nullptr;
    bool isDraggingCamera = false;
    int64_t drawnPortraitCount = 0;
    int32_t portraitFrameCount = 0;
    PortraitList firstPortraits;
    PortraitList secondPortraits;
    // The merge sort's other half, kept with the lists.
    PortraitList sortScratch;
    // Where the map event's markers go, set only while it draws them.
    const WindowRenderContext* markerContext = nullptr;
    Rect markerMapRect;
};
