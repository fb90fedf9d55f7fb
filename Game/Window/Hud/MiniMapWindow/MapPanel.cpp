/*
 * Draws the minimap and turns a cursor on it back into units and world positions. OnRender leads
 * the work: GetMapRect fits the map to the terrain, then come the camera drag, terrain and fog,
 * camera frame, portraits and quest markers, alerts and pings, ability targets and the overlay,
 * later ones over earlier ones. Drawing and picking go opposite ways through WorldMiniMap, so both
 * must use GetMapRect's rectangle. The portrait lists hold plain entity pointers and are rebuilt
 * before they are drawn. A quest draws its markers by calling back into the panel, which works
 * while markerContext is set.
 */
#include "Game/Window/Hud/MiniMapWindow/MapPanel.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/Size.h"
#include "Core/Render/Cursor.h"
#include "Core/Render/Paint/PaintBatch.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Render/RenderDevice.h"
#include "Core/Render/Viewport.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Debug/Debug.h"
#include "Game/Debug/TerrainOverlayTexture.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Input/Cursor/CursorInputEventParams.h"
#include "Game/Render/MainViewCamera.h"
#include "Game/UserInterface/CursorAction/CursorAction.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/Hud/UseAbilityButton.h"
#include "Game/World/Const/QuestMiniMapIcons.h"
#include "Game/World/Detect/DetectOverlay.h"
#include "Game/World/Quest/WorldQuests.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/World/WorldMiniMap.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldClient/WorldClientAlertData.h"

namespace
{
// Portraits and alerts are drawn in their brushes' normal look whatever the panel's state.
constexpr int32_t kNormalState = static_cast<int32_t>(BrushState::Normal);

// A rectangle of size (design pixels times scale, truncated) centred on p, its halves truncating.
Rect CentredRect(const Point& p, int32_t width, int32_t height)
{
    // Right and bottom are derived from left and top, so an odd size is kept whole: a width of 25
    // around x 100 runs from 88 to 113.
    const int32_t left = p.x - width / 2;
    const int32_t top = p.y - height / 2;
    return Rect(left, top, left + width, top + height);
}

int32_t Scaled(int32_t value, float scale)
{
    return static_cast<int32_t>(static_cast<float>(value) * scale);
}

// Merges the runs [from, middle) and [middle, to) of in into out, the left run first among equals.
void MergeRuns(const MapPanel::Portrait* in, MapPanel::Portrait* out, int32_t from, int32_t middle, int32_t to)
{
    int32_t left = from;
    int32_t right = middle;
    for (int32_t i = from; i < to; ++i)
    {
        // The order of the tests matters: in[right] is read after right is known to be below to.
        // The <= takes the left entry on equal values, which keeps the sort stable; runs 10, 30
        // and 10, 20 merge to the left 10, the right 10, 20, 30.
        if (left < middle && (right >= to || in[left].sortValue <= in[right].sortValue))
            out[i] = in[left++];
        else
            out[i] = in[right++];
    }
}

// Bottom-up merge sort by ascending sort value: stable, and it allocates nothing once the scratch
// list has grown to the list's size.
void StableSortPortraits(MapPanel::PortraitList& list, MapPanel::PortraitList& scratch)
{
    const int32_t count = list.Count();
    // Also keeps the empty list away from the &list[0] below.
    if (count < 2)
        return;
    // Brings scratch to the list's length, so that the merges can write into it by index.
    scratch.Clear();
    for (int32_t i = 0; i < count; ++i)
        scratch.PushBack(list[i]);
    MapPanel::Portrait* in = &list[0];
    MapPanel::Portrait* out = &scratch[0];
    // Sorted runs double in length with each pass: five portraits take three passes, with widths
    // 1, 2 and 4.
    for (int32_t width = 1; width < count; width *= 2)
    {
        for (int32_t from = 0; from < count; from += 2 * width)
        {
            // Both bounds are cut at count. With five entries, width 2 and from 4, middle and to
            // are both 5, so the second run is empty and the last entry is simply copied across.
            const int32_t middle = from + width < count ? from + width : count;
            const int32_t to = from + 2 * width < count ? from + 2 * width : count;
            MergeRuns(in, out, from, middle, to);
        }
        // The buffers trade places after a pass, so in points at the newest result when the loop
        // ends.
        MapPanel::Portrait* swap = in;
        in = out;
        out = swap;
    }
    // After an odd number of passes the result lies in scratch and has to be copied home, as with
    // the three passes for five portraits.
    if (in != &list[0])
    {
        for (int32_t i = 0; i < count; ++i)
            list[i] = in[i];
    }
}

// Compares entity pointers. BuildPortraitLists asks it before adding, so that a unit listed twice
// among the visible ones gets a single portrait.
bool ContainsPortrait(const MapPanel::PortraitList& list, const Entity* unit)
{
    for (int32_t i = 0; i < list.Count(); ++i)
    {
        if (list[i].unit == unit)
            return true;
    }
    return false;
}
} // namespace

MapPanel::MapPanel(const Hud& owner_)
    : ScreenPanel(kWindowName, mapDef)
    , owner(owner_)
{
    trapsMouseInput = false;
}

MapPanel::~MapPanel() = default;

// Can be null, as can its world. Methods reachable from outside drawing check both; the render
// helpers below RenderTerrain lean on the check in OnRender and must not be called without it.
WorldClient* MapPanel::Client() const
{
    return owner.GetWorldClient();
}

// Shrinks one side around the rectangle's centre by the ratio of the tile counts, which gives the
// terrain's proportions when rect is square. With 100 by 200 tiles, a rect from 0 to 200 across is
// narrowed to 50 to 150 and keeps its height. Square or non-positive tile counts return rect
// unchanged, which also rules out a division by zero.
Rect MapPanel::FitToTerrain(const Rect& rect, const Size& tileCounts)
{
    const int32_t w = tileCounts.width;
    const int32_t h = tileCounts.height;
    Rect fitted = rect;
    if (w <= 0 || h <= 0 || w == h)
        return fitted;
    if (w < h)
    {
        const int32_t width = rect.right - rect.left;
        const int32_t newWidth =
            static_cast<int32_t>(static_cast<float>(width) * static_cast<float>(w) / static_cast<float>(h));
        fitted.left = rect.left + width / 2 - newWidth / 2;
        fitted.right = fitted.left + newWidth;
    }
    else
    {
        const int32_t height = rect.bottom - rect.top;
        const int32_t newHeight =
            static_cast<int32_t>(static_cast<float>(height) * static_cast<float>(h) / static_cast<float>(w));
        fitted.top = rect.top + height / 2 - newHeight / 2;
        fitted.bottom = fitted.top + newHeight;
    }
    return fitted;
}

// Falls back to the panel's whole area when the definition has no valid map layout, and leaves out
// the fitting when there is no world to ask for tile counts.
Rect MapPanel::GetMapRect() const
{
    const Rect area = mapDef.mapLayout.isValid ? mapDef.mapLayout.CalculateArea(Area(), LayoutScale()) : Area();
    WorldClient* client = Client();
    const World* world = client != nullptr ? client->GetWorld() : nullptr;
    if (world == nullptr)
        return area;
    return FitToTerrain(area, world->GetTerrainSurface().GetTileCounts());
}

// The conversion knows just the map's size and answers relative to its corner, so the corner is
// added back: pixel 40, 25 on a map at 900, 600 becomes 940, 625. Without a world it gives the
// map's top left corner.
Point MapPanel::PanelPosition(const Vector3& position, const Rect& mapRect) const
{
    WorldClient* client = Client();
    const World* world = client != nullptr ? client->GetWorld() : nullptr;
    if (world == nullptr)
        return Point(mapRect.left, mapRect.top);
    const Point pixel = WorldMiniMap::WorldToMiniMapPixel(
        position, Size(mapRect.right - mapRect.left, mapRect.bottom - mapRect.top), *world);
    return Point(pixel.x + mapRect.left, pixel.y + mapRect.top);
}

// Classifies a unit as seen by the active player; the result picks sort values and glow brushes.
int32_t MapPanel::Relation(const Entity& unit, const WorldClientActivePlayerView* activePlayer)
{
    const IUnit* iUnit = unit.IUnit();
    if (iUnit == nullptr)
        return kNoTeam;
    const int32_t activePlayerIndex = activePlayer != nullptr ? activePlayer->PlayerIndex() : -1;
    // Checked before the team, because the player's own units belong to the active team as well
    // and would otherwise be reported as kActiveTeam.
    if (activePlayerIndex != -1 && iUnit->ownership.PlayerIndex() == activePlayerIndex)
        return kOwnedByActivePlayer;
    // The viewer's team counts only together with a player index, so for a viewer without one,
    // units that have a team come out as kOtherTeam.
    const int32_t activeTeamIndex = activePlayer != nullptr && activePlayerIndex != -1 ? activePlayer->TeamIndex() : -1;
    if (iUnit->ownership.TeamIndex() == activeTeamIndex)
        return kActiveTeam;
    return iUnit->ownership.TeamIndex() == -1 ? kNoTeam : kOtherTeam;
}

// Portraits are drawn in ascending order of this value, so a higher one ends up on top within its
// list. The first matching kind wins, and a unit of no listed kind gets 0, as does everything when
// the world constants are missing.
int32_t MapPanel::PortraitSortValue(const Entity& unit, int32_t relation)
{
    const IUnit* iUnit = unit.IUnit();
    if (iUnit == nullptr || g_worldConst == nullptr)
        return 0;
    const MiniMapConstData& values = g_worldConst->miniMap;
    if (iUnit->traits.Has(UnitTrait::Hero))
        return values.heroSortValues.GetValue(relation);
    if (iUnit->traits.Has(UnitTrait::Structure))
        return values.structureSortValues.GetValue(relation);
    if (iUnit->Def()->creepCampSpawner.isCreepCampSpawner)
        return values.creepCampSpawnerSortValues.GetValue(relation);
    // Stands before the minion test, so a minion owned by a player is sorted as a pet.
    if (iUnit->ownership.PlayerIndex() != -1)
        return values.petSortValues.GetValue(relation);
    if (iUnit->traits.Has(UnitTrait::Minion))
        return iUnit->traits.Has(UnitTrait::MiniMapPriorityMinion) ? values.priorityMinionSortValues.GetValue(relation)
                                                                   : values.standardMinionSortValues.GetValue(relation);
    return 0;
}

// Passing this also guarantees a unit part, which BuildPortraitLists and RenderPortraits then use
// without a check.
bool MapPanel::IsPortraitShown(const Entity& unit, const WorldClientActivePlayerView* activePlayer) const
{
    const IUnit* iUnit = unit.IUnit();
    if (iUnit == nullptr)
        return false;
    const UnitUserInterfaceDef& ui = iUnit->Def()->ui;
    if (!ui.isVisibleOnMiniMap)
        return false;
    const UnitUserInterfaceDef::MiniMapIconType type = ui.miniMap.iconType;
    // A Portrait icon disappears when the unit dies, while a DynamicPortrait stays on the map.
    const bool isPortrait = (type == UnitUserInterfaceDef::MiniMapIconType::Portrait && !iUnit->death.IsDead()) ||
                            type == UnitUserInterfaceDef::MiniMapIconType::DynamicPortrait;
    if (!isPortrait)
        return false;
    // Units the player has not detected are held back here, so the map does not give them away.
    // Without a view the test is skipped.
    if (activePlayer != nullptr && !activePlayer->IsUnitDetected(&unit))
        return false;
    if (iUnit->Def()->creepCampSpawner.isCreepCampSpawner)
    {
        const int32_t teamIndex =
            activePlayer != nullptr && activePlayer->PlayerIndex() != -1 ? activePlayer->TeamIndex() : -1;
        // Camp icons are asked for by team, and just 0 and 1 are passed on. A viewer without a
        // player index has team -1 here and sees no camp icons.
        if ((teamIndex != 0 && teamIndex != 1) || !iUnit->creepCampSpawner.IsMinimapIconVisibleToTeam(teamIndex))
            return false;
    }
    return true;
}

// Collects the units to draw into two lists and sorts both. The split sets the layering: the
// quest's markers are drawn after firstPortraits and before secondPortraits.
void MapPanel::BuildPortraitLists()
{
    ProfilerScope scope("BuildPortraitUnits");
    // Cleared before the early return, so that a lost client or world leaves empty lists rather
    // than pointers from an earlier frame.
    firstPortraits.Clear();
    secondPortraits.Clear();
    WorldClient* client = Client();
    if (client == nullptr || client->GetWorld() == nullptr)
        return;
    const WorldClientActivePlayerView* activePlayer = &client->GetActivePlayer();
    const DynamicVector<Entity*>& units = client->GetPotentiallyVisibleUnits().Units();
    for (int32_t i = 0; i < units.Count(); ++i)
    {
        Entity* unit = units[i];
        if (unit == nullptr || !IsPortraitShown(*unit, activePlayer))
            continue;
        const UnitTraits& traits = unit->IUnit()->traits;
        // Heroes and priority minions go into the later list, so quest markers do not cover them.
        PortraitList& list = traits.Has(UnitTrait::Hero) || traits.Has(UnitTrait::MiniMapPriorityMinion)
                                 ? secondPortraits
                                 : firstPortraits;
        if (ContainsPortrait(list, unit))
            continue;
        Portrait& portrait = list.PushBack();
        portrait.unit = unit;
        portrait.sortValue = PortraitSortValue(*unit, Relation(*unit, activePlayer));
    }
    {
        ProfilerScope sortScope("SortPreQuestPortraitUnits");
        // Both sorts share sortScratch, which is refilled at the start of a sort and holds nothing
        // worth keeping in between.
        StableSortPortraits(firstPortraits, sortScratch);
    }
    {
        ProfilerScope sortScope("SortPosQuestPortraitUnits");
        StableSortPortraits(secondPortraits, sortScratch);
    }
}

// Moves from startSize to endSize in a straight line over duration. From width 100 to 20, at age
// 0.5 of 2, t is 0.25 and the width 80. A negative age gives the start size; a finished or
// non-positive duration gives the end size, so there is no division by zero.
Rect MapPanel::RingRect(const Point& centre, const Size& startSize, const Size& endSize, float age, float duration)
{
    float t = 1.0f;
    if (duration > 0.0f && age < duration)
        t = age > 0.0f ? age / duration : 0.0f;
    const float width = static_cast<float>(startSize.width) +
                        (static_cast<float>(endSize.width) - static_cast<float>(startSize.width)) * t;
    const float height = static_cast<float>(startSize.height) +
                         (static_cast<float>(endSize.height) - static_cast<float>(startSize.height)) * t;
    return CentredRect(centre, static_cast<int32_t>(width), static_cast<int32_t>(height));
}

// Gathers the units whose icon covers the point and leaves the choice between overlapping ones to
// the cursor action. It goes through the client's units rather than the portrait lists, so it does
// not depend on a frame having been drawn.
Entity* MapPanel::UnitUnderPoint(const Point& point)
{
    WorldClient* client = Client();
    if (client == nullptr || client->GetWorld() == nullptr)
        return nullptr;
    const Rect mapRect = GetMapRect();
    if (!mapRect.Contains(point))
        return nullptr;
    EntityList candidates;
    const DynamicVector<Entity*>& units = client->GetPotentiallyVisibleUnits().Units();
    for (int32_t i = 0; i < units.Count(); ++i)
    {
        Entity* unit = units[i];
        const IUnit* iUnit = unit != nullptr ? unit->IUnit() : nullptr;
        // Dead units are passed over even where a DynamicPortrait still shows them.
        if (iUnit == nullptr || !iUnit->Def()->ui.isSelectable || iUnit->death.IsDead())
            continue;
        const Point& size = iUnit->Def()->ui.miniMap.iconSize;
        // Position and scaled size are computed as in RenderPortraits; a change to one needs the
        // same change in the other, or clicks miss the drawn icons.
        const Rect icon = CentredRect(PanelPosition(iUnit->basis.Basis().position, mapRect),
                                      Scaled(size.x, LayoutScale()), Scaled(size.y, LayoutScale()));
        if (icon.Contains(point))
            candidates.PushBack(unit);
    }
    if (candidates.IsEmpty())
        return nullptr;
    return client->GetCursorAction().ChooseUnit(candidates, false);
}

// Returns false and leaves params untouched when the cursor is not on a visible map. On the map
// the terrain position is set whether or not a unit lies under the cursor, so the unit may be
// null.
bool MapPanel::FillCursorParams(const Point& cursor, CursorInputEventParams& params)
{
    WorldClient* client = Client();
    const World* world = client != nullptr ? client->GetWorld() : nullptr;
    const Rect mapRect = GetMapRect();
    if (world == nullptr || !IsVisible() || !mapRect.Contains(cursor))
        return false;
    params.SetLocation(CursorInputEventLocation::MiniMap);
    params.SetUnit(UnitUnderPoint(cursor));
    params.SetTerrainPosition(WorldMiniMap::CursorToWorldPosition(cursor, mapRect, *world));
    return true;
}

bool MapPanel::StartPress(const Point& cursor)
{
    // Tests the whole panel, not the fitted map. A press in the margin therefore starts a drag
    // too, but the camera does not move until the cursor is inside the map.
    if (!Area().Contains(cursor))
        return false;
    isDraggingCamera = true;
    return true;
}

// Polls the cursor during drawing instead of waiting for move events, so the camera follows for as
// long as isDraggingCamera is set.
void MapPanel::UpdateCameraDrag(const Rect& mapRect)
{
    WorldClient* client = Client();
    if (!isDraggingCamera || g_cursor == nullptr || camera == nullptr || client == nullptr ||
        client->GetWorld() == nullptr)
        return;
    Point cursor;
    g_cursor->GetPosition(cursor.x, cursor.y);
    // Leaving the map pauses the drag without ending it: the flag stays set, and the camera
    // follows again when the cursor returns.
    if (!mapRect.Contains(cursor))
        return;
    // Once the game is over the camera can no longer be dragged, except in a playback, where the
    // viewer may still look around.
    if (client->GetWorld()->GetGameOver().IsGameOver() && !client->GetRecordPlaybacker().IsPlaybacking())
        return;
    camera->SetFocusPosition(WorldMiniMap::CursorToWorldPosition(cursor, mapRect, *client->GetWorld()));
}

void MapPanel::RenderTerrain(Painter& painter, const Rect& mapRect) const
{
    WorldClient* client = Client();
    Texture* terrain = client->GetWorld()->GetMiniMap().GetTerrainTexture();
    const TerrainOverlayTexture* guide = client->GetTerrainOverlayTexture();
    // The debug setting swaps the terrain picture for the guide texture, but only when that
    // texture exists; otherwise the normal terrain remains.
    if (g_debug != nullptr && g_debug->GetRenderDebugSettings().useGuideForMiniMap.GetValue() && guide != nullptr &&
        guide->GetTexture() != nullptr)
        terrain = guide->GetTexture();
    if (terrain != nullptr)
        painter.PaintRect(PaintRect(mapRect, mapDef.backgroundColor, terrain));
    // Laid over the terrain and before the portraits, so it darkens the ground without covering
    // the icons.
    Texture* fog = client->GetDetectOverlay().GetTexture();
    if (fog != nullptr)
        painter.PaintRect(PaintRect(mapRect, Color(1.0f, 1.0f, 1.0f, 1.0f), fog));
}

// Marks the camera's focus with a brush whose size and offset come from the definition; it is not
// a projection of the view, so the frame's size does not change with the camera.
void MapPanel::RenderFrustum(const WindowRenderContext& context, const Rect& mapRect) const
{
    if (camera == nullptr)
        return;
    const Point p = PanelPosition(camera->GetFocusPosition(), mapRect);
    const int32_t width = mapDef.frustrumSize.x;
    const int32_t height = mapDef.frustrumSize.y;
    const int32_t left = p.x + mapDef.frustrumOffset.x - width / 2;
    const int32_t top = p.y + mapDef.frustrumOffset.y - height / 2;
    RenderBrushInRect(context, mapDef.frustrumBrush.GetBrush(), Rect(left, top, left + width, top + height));
}

// Must add exactly one layer on every path, because RenderPortraits counts on the glow layer being
// there. Hence the empty layer when the world constants are missing.
void MapPanel::RenderQuestGlow(PaintBatch& batch, const Entity& hero, const Point& p) const
{
    if (g_worldConst == nullptr)
    {
        batch.AddEmpty();
        return;
    }
    const UserInterfaceConstData& constants = g_worldConst->userInterface;
    const int32_t relation = Relation(hero, &Client()->GetActivePlayer());
    // The player's own hero and those of the active team share the friendly glow; the remaining
    // relations get the enemy one.
    const BrushId& glow = relation == kOwnedByActivePlayer || relation == kActiveTeam
                              ? constants.questMiniMapFriendlyHeroGlow
                              : constants.questMiniMapEnemyHeroGlow;
    const float scale = LayoutScale();
    batch.AddBrush(PaintBrush(CentredRect(p, Scaled(constants.questMiniMapHeroGlowSize.x, scale),
                                          Scaled(constants.questMiniMapHeroGlowSize.y, scale)),
                              Color(1.0f, 1.0f, 1.0f, Alpha()), glow.GetBrush(), kNormalState, scale, 0));
}

// Draws one batch per portrait in list order and returns how many had an icon. participantQuest is
// null unless the quest shows its participants.
int32_t MapPanel::RenderPortraits(const WindowRenderContext& context, const PortraitList& list, const Rect& mapRect,
                                  const IQuest* participantQuest) const
{
    const float scale = LayoutScale();
    int32_t drawn = 0;
    for (int32_t i = 0; i < list.Count(); ++i)
    {
        const Entity& unit = *list[i].unit;
        const IUnit& iUnit = *unit.IUnit();
        // A unit without any recorded basis has no position to draw at and is left out.
        if (!ASSERT_AS(iUnit.basis.History().Count() > 0, "basisHistory.Count() > 0"))
            continue;
        const Point p = PanelPosition(iUnit.basis.Basis().position, mapRect);
        const Point& size = iUnit.Def()->ui.miniMap.iconSize;
        Brush* icon = iUnit.ui.GetMiniMapIcon();
        PaintBatch batch(context.painter, kPortraitBatch);
        // While the map event shows its participants every portrait has a glow layer, empty for
        // those that do not glow, so that neighbouring portraits' batches keep their layers in step.
        if (participantQuest != nullptr)
        {
            if (iUnit.traits.Has(UnitTrait::Hero) && iUnit.ownership.PlayerIndex() != -1 &&
                participantQuest->IsParticipant(iUnit.ownership.PlayerIndex()))
                RenderQuestGlow(batch, unit, p);
            else
                batch.AddEmpty();
        }
        // Added after the glow layer, so the icon is second in the batch while participants are
        // shown and first otherwise.
        batch.AddBrush(PaintBrush(CentredRect(p, Scaled(size.x, scale), Scaled(size.y, scale)),
                                  Color(1.0f, 1.0f, 1.0f, Alpha()), icon, kNormalState, scale, 0));
        context.painter->PaintBatch(batch);
        // A missing icon still gets its layer but is not counted, so the total tells of portraits
        // that had something to show.
        drawn += icon != nullptr ? 1 : 0;
    }
    return drawn;
}

// Builds the lists and draws them around the quest's own markers. The build must come first, as
// the lists may still hold the last frame's units.
int32_t MapPanel::RenderPortraitsAndQuestData(const WindowRenderContext& context, const Rect& mapRect,
                                              const IQuest* quest)
{
    BuildPortraitLists();
    // The glow layers are wanted just while the quest shows its participants; its markers are
    // drawn either way.
    const IQuest* participantQuest = quest != nullptr && quest->HasParticipantUI() ? quest : nullptr;
    int32_t drawn = RenderPortraits(context, firstPortraits, mapRect, participantQuest);
    if (quest != nullptr)
    {
        ProfilerScope scope("RenderQuestData");
        // RenderMinimap calls back into RenderQuestMinimapMarker and RenderMinimapOverlay, which
        // receive neither context nor map rectangle, so both are kept here for the length of the
        // call.
        markerContext = &context;
        markerMapRect = mapRect;
        quest->RenderMinimap(*this);
        // The context belongs to the caller of this frame. Resetting the pointer makes a marker
        // call at another time return without drawing instead of using a dead context.
        markerContext = nullptr;
    }
    return drawn + RenderPortraits(context, secondPortraits, mapRect, participantQuest);
}

// Called by the quest during RenderPortraitsAndQuestData; outside it the call does nothing. The
// parameter owner hides the Hud member of the same name in this method.
void MapPanel::RenderQuestMinimapMarker(const Vector3& position, QuestObjectiveType owner, bool isPrimary,
                                        bool isActive)
{
    // Used as an index into questMiniMapDatas, so both ends of the range are checked before the
    // lookup.
    const int32_t kind = static_cast<int32_t>(owner);
    if (markerContext == nullptr || markerContext->painter == nullptr || g_worldConst == nullptr || kind < 0 ||
        kind >= kQuestObjectiveTypeCount)
        return;
    const QuestMiniMapIcons& icons = g_worldConst->userInterface.questMiniMapDatas[kind];
    Brush* brush = QuestMiniMapIcons::GetIconFrame(isPrimary ? icons.primaryIcons : icons.secondaryIcons, isActive);
    PaintBatch batch(markerContext->painter, kQuestMarkerBatch);
    batch.AddBrush(PaintBrush(CentredRect(PanelPosition(position, markerMapRect), mapDef.questDataOverlaySize.x,
                                          mapDef.questDataOverlaySize.y),
                              Color(1.0f, 1.0f, 1.0f, Alpha()), brush, kNormalState, 1.0f, 0));
    markerContext->painter->PaintBatch(batch);
}

// Lets the quest place a brush of its own choice. The size is taken in pixels as passed, without
// the layout scale.
void MapPanel::RenderMinimapOverlay(const Vector3& position, Brush* brush, const Point& size)
{
    if (markerContext == nullptr || markerContext->painter == nullptr || brush == nullptr)
        return;
    PaintBatch batch(markerContext->painter, kQuestMarkerBatch);
    batch.AddBrush(PaintBrush(CentredRect(PanelPosition(position, markerMapRect), size.x, size.y),
                              Color(1.0f, 1.0f, 1.0f, Alpha()), brush, kNormalState, 1.0f, 0));
    markerContext->painter->PaintBatch(batch);
}

void MapPanel::RenderAlert(Painter& painter, const WorldClientAlert& alert, const Rect& mapRect) const
{
    // The alert type is the index into alertDatas, so it is checked against the count before the
    // lookup.
    const int32_t index = static_cast<int32_t>(alert.alertType);
    if (g_worldConst == nullptr || index < 0 || index >= kWorldClientAlertTypeCount)
        return;
    const WorldClientAlertData& data = g_worldConst->userInterface.alertDatas[index];
    if (!data.isVisibleOnMiniMap)
        return;
    WorldClient* client = Client();
    Vector3 position = alert.position;
    // An anchored alert follows its unit instead of the stored position. The unit is looked up by
    // id on each draw, since it may be gone by now, and in that case the alert is not drawn.
    if (alert.HasAnchorUnit())
    {
        const Entity* unit = client->GetWorld()->Entities().FindEntity(alert.anchorUnit.id, EntityType::Unit);
        if (unit == nullptr || unit->IUnit() == nullptr)
            return;
        position = unit->IUnit()->basis.Basis().position;
    }
    const float age = client->GetAlerts().TimeElapsed(alert);
    const Point centre = PanelPosition(position, mapRect);
    const Color white(1.0f, 1.0f, 1.0f, Alpha());
    painter.PaintBrush(PaintBrush(CentredRect(centre, data.miniMapSize.width, data.miniMapSize.height), white,
                                  data.miniMapAnimation.GetFrameBrush(age), kNormalState, 1.0f, 0));
    // The ring runs from initialScalingSize to the size of the alert's own picture within
    // scalingTime and then stays there, drawn over that picture.
    if (data.hasScalingAnimation)
        painter.PaintBrush(
            PaintBrush(RingRect(centre, data.initialScalingSize, data.miniMapSize, age, data.scalingTime), white,
                       data.scalingMiniMapAnimation.GetFrameBrush(age), kNormalState, 1.0f, 0));
}

// Draws alerts and pings with the viewport narrowed to the map, so that a large ring near the edge
// does not spill over the rest of the HUD.
void MapPanel::RenderAlerts(const WindowRenderContext& context, const Rect& mapRect) const
{
    WorldClient* client = Client();
    const auto& alerts = client->GetAlerts().Alerts();
    // The pings are drawn with the alerts, inside the map.
    const PingManager& pings = owner.GetPingManager();
    if (alerts.Count() == 0 && !pings.HasPings())
        return;
    Painter& painter = *context.painter;
    // Paints gathered so far belong to the old viewport and have to go out before it changes.
    painter.Flush();
    Viewport saved;
    if (g_renderDevice != nullptr)
    {
        g_renderDevice->GetViewport(saved);
        Viewport map;
        // Negative values are raised to 0 before the cast, because -5 as an unsigned number would
        // become 4294967291.
        map.x = static_cast<uint32_t>(mapRect.left > 0 ? mapRect.left : 0);
        map.y = static_cast<uint32_t>(mapRect.top > 0 ? mapRect.top : 0);
        map.width = static_cast<uint32_t>(mapRect.right > mapRect.left ? mapRect.right - mapRect.left : 0);
        map.height = static_cast<uint32_t>(mapRect.bottom > mapRect.top ? mapRect.bottom - mapRect.top : 0);
        map.minZ = 0.0f;
        map.maxZ = 1.0f;
        g_renderDevice->SetViewport(map);
    }
    for (int32_t i = 0; i < alerts.Count(); ++i)
        RenderAlert(painter, alerts[i], mapRect);
    if (pings.HasPings())
        pings.RenderMiniMap(context, *this, mapRect);
    // Sends the alerts and pings out while the map's viewport is still set; restoring it first
    // would draw them unclipped.
    painter.Flush();
    if (g_renderDevice != nullptr)
        g_renderDevice->SetViewport(saved);
}

// Shows where the ability being aimed may be cast, and highlights the place nearest to the cursor.
// Without an aimed ability it draws nothing.
void MapPanel::RenderValidAbilityTargetLocations(const WindowRenderContext& context, const Rect& mapRect) const
{
    ProfilerScope scope("RenderValidAbilityTargetLocations");
    WorldClient* client = Client();
    const Entity* ability = client->GetCursorAction().TargetedAbility();
    // A spectator or a playback's viewer without a seat aims nothing and has no team to ask.
    const int32_t teamIndex = client->GetActivePlayer().TeamIndex();
    if (ability == nullptr || teamIndex < 0 || teamIndex >= WorldTeams::kMaxTeamCount)
        return;
    const Entity* team = client->GetWorld()->Teams().GetTeam(teamIndex);
    if (team == nullptr || team->ITeam() == nullptr)
        return;
    const EntityList locations = team->ITeam()->GetValidAbilityTargetLocations(*ability);
    // Stays null when the cursor is off the map, and then the locations are all drawn with the
    // inactive brush.
    const Entity* active = nullptr;
    if (g_cursor != nullptr)
    {
        Point cursor;
        g_cursor->GetPosition(cursor.x, cursor.y);
        if (mapRect.Contains(cursor))
        {
            // The nearest location is sought on the ground plane, hence x and z without the
            // height.
            const Vector3 ground = WorldMiniMap::CursorToWorldPosition(cursor, mapRect, *client->GetWorld());
            active = team->ITeam()->FindNearestAbilityTargetLocation(ground.x, ground.z, *ability);
        }
    }
    for (const Entity* location : locations)
    {
        if (location == nullptr || location->IUnit() == nullptr)
            continue;
        const Point p = PanelPosition(location->IUnit()->basis.Basis().position, mapRect);
        const BrushId& brush =
            location == active ? mapDef.abilityTargetLocationActive : mapDef.abilityTargetLocationInactive;
        PaintBatch batch(context.painter, kTargetLocationBatch);
        batch.AddBrush(
            PaintBrush(CentredRect(p, mapDef.abilityTargetLocationSize.x, mapDef.abilityTargetLocationSize.y),
                       Color(1.0f, 1.0f, 1.0f, Alpha()), brush.GetBrush(),
                       static_cast<int32_t>(IsEnabled() ? BrushState::Normal : BrushState::Disabled), 1.0f, 0));
        context.painter->PaintBatch(batch);
    }
}

// The order of the calls is the order of the layers, so moving one changes what covers what.
void MapPanel::OnRender(const WindowRenderContext& context)
{
    ScreenPanel::OnRender(context);
    if (context.painter == nullptr)
        return;
    const Rect mapRect = GetMapRect();
    // Runs before the frustum is drawn, so the camera frame already stands at the focus set in
    // this frame.
    UpdateCameraDrag(mapRect);
    WorldClient* client = Client();
    if (client != nullptr && client->GetWorld() != nullptr)
    {
        RenderTerrain(*context.painter, mapRect);
        RenderFrustum(context, mapRect);
        {
            ProfilerScope scope("RenderUnitPortraits");
            // Without an active quest the portraits are still drawn, with no markers and no glow
            // layers.
            const Entity* quest = client->GetWorld()->Quests().ActiveQuest();
            const int32_t drawn =
                RenderPortraitsAndQuestData(context, mapRect, quest != nullptr ? quest->IQuest() : nullptr);
            drawnPortraitCount += drawn;
            // Counts frames with at least one drawn portrait, while drawnPortraitCount adds up the
            // portraits themselves.
            portraitFrameCount += drawn > 0 ? 1 : 0;
        }
        RenderAlerts(context, mapRect);
        RenderValidAbilityTargetLocations(context, mapRect);
    }
    // Comes after the map's contents and outside the world check, so the panel's overlay appears
    // even when there is no world to show.
    if (mapDef.overlayLayout.isValid)
        RenderBrushInRectWithState(context, mapDef.overlay.GetBrush(),
                                   mapDef.overlayLayout.CalculateArea(Area(), LayoutScale()),
                                   IsEnabled() ? BrushState::Normal : BrushState::Disabled);
    // Painted last and around the fitted map rather than the whole panel, so nothing drawn here
    // covers the outline.
    if (owner.IsUiTipHighlightTarget(*this))
        UseAbilityButton::PaintUiTipOutline(*context.painter, mapRect, Alpha());
}
