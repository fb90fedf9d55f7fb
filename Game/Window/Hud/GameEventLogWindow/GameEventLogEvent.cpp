/*
 * Fills and draws one entry of the event log: its victim, its killer and the players who helped.
 * Setup has to come first, since it stores the log the other methods go through and wipes what a
 * reused entry still carries; SetSecondary and AddAssisters then refine it and PlaceAt positions
 * it. SetSecondary replaces the side Setup derived from the victim, whereas the active player's
 * part, once set, is not taken back until the next Setup. OnRender combines these stored icons and
 * flags with brushes and layouts read from the log's shared definition at draw time.
 */
#include "Game/Window/Hud/GameEventLogWindow/GameEventLogEvent.h"

#include "Core/Math/Rect.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitOwnership.h"
#include "Game/Entity/Unit/UnitSkinGroupDef.h"
#include "Game/Window/Hud/GameEventLogWindow/GameEventLogWindow.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldClient/WorldClientActivePlayerView.h"

namespace
{
// A layout of that size anchored to the top-right corner at those margins.
WindowLayout TopRightLayout(int32_t right, int32_t top, const Size& size)
{
    WindowLayout layout;
    layout.isValid = true;
    layout.anchors = WindowAnchors(WindowAnchors::Sides::TopRight);
    layout.margins.right = right;
    layout.margins.top = top;
    layout.size = Point(size.width, size.height);
    return layout;
}
} // namespace

GameEventLogEvent::GameEventLogEvent()
    : Window(kWindowName)
{
}

GameEventLogEvent::~GameEventLogEvent()
{
    // ClearAssisters must have run by now; the log's RemoveEventAt calls it for each entry it
    // takes out.
    ASSERT_AS(assistingIcons.Count() == 0, "assistingIcons.Count() == 0");
}

// The icon is taken by value at the time of the call, so the entry keeps no pointer to a unit that
// may be gone before the entry expires.
BrushId GameEventLogEvent::IconOf(const Entity& unit)
{
    const UnitSkinGroupDef* group = unit.IUnit() != nullptr ? unit.IUnit()->skins.GetCurrentSkinGroupDef() : nullptr;
    return group != nullptr ? group->ui.smallWideIcon : BrushId();
}

void GameEventLogEvent::Setup(GameEventLogWindow& log_, int32_t owner_, GameEventLogEventType type_,
                              const Entity& victim)
{
    log = &log_;
    owner = owner_;
    type = type_;
    // The log reuses its entries, so the flags, icons and assisters of the previous event have to
    // be reset here.
    isFriendly = false;
    isActivePlayerEvent = false;
    primaryIcon = BrushId();
    secondaryIcon = BrushId();
    assistingIcons.Clear();
    // At world time 100 with a duration of 8 the entry expires at 108. Without world constants the
    // duration is 0, and the next ExpireEvents already removes it.
    const float duration = g_worldConst != nullptr ? g_worldConst->userInterface.gameEventDisplayDuration : 0.0f;
    expiryTime = log->Now() + duration;
    // The resets and the expiry time come before this check and the next, so an entry that stops
    // here is still blank and still expires.
    if (!ASSERT_AS(type >= GameEventLogEventType(0) && static_cast<int32_t>(type) < kGameEventLogEventTypeCount,
                   "false"))
        return;
    const IUnit* unit = victim.IUnit();
    if (unit == nullptr)
        return;
    const WorldClientActivePlayerView* active = log->ActivePlayer();
    const int32_t activeTeam = active != nullptr ? active->TeamIndex() : -1;
    const int32_t activePlayer = active != nullptr ? active->PlayerIndex() : -1;
    primaryIcon = IconOf(victim);
    // Provisional side, judged by the victim alone: with the active player on team 0, a victim of
    // team 1 makes the event friendly. Without an active player the -1 differs from every team
    // index from 0 up, so it counts as friendly too, until SetSecondary decides by the killer.
    isFriendly = activeTeam != unit->ownership.TeamIndex();
    isActivePlayerEvent = unit->ownership.PlayerIndex() == activePlayer;
}

// A killer with a player part takes precedence, and killerUnit is then not looked at. The side
// follows the killer's team whatever the victim's was, and without an active player it is not
// friendly.
void GameEventLogEvent::SetSecondary(const Entity* killerPlayer, const Entity* killerUnit)
{
    const WorldClientActivePlayerView* active = log != nullptr ? log->ActivePlayer() : nullptr;
    const Entity* activePlayer = active != nullptr ? active->GetPlayer() : nullptr;
    const int32_t activePlayerIndex = activePlayer != nullptr ? active->PlayerIndex() : -1;
    if (killerPlayer != nullptr && killerPlayer->IPlayer() != nullptr)
    {
        const IPlayer& player = *killerPlayer->IPlayer();
        // Set before the hero is checked, so the side is right even when no hero gives an icon.
        isFriendly = activePlayer != nullptr && player.teamIndex == active->TeamIndex();
        const Entity* hero = player.avatar.Hero();
        if (!ASSERT_AS(hero != nullptr, "false"))
            return;
        secondaryIcon = IconOf(*hero);
        if (player.playerIndex == activePlayerIndex)
            isActivePlayerEvent = true;
        return;
    }
    // With no usable killer, the side and the empty secondary icon from Setup stay as they are.
    if (!ASSERT_AS(killerUnit != nullptr && killerUnit->IUnit() != nullptr, "false"))
        return;
    isFriendly = activePlayer != nullptr && UnitOwnership::IsOnPlayersTeam(killerUnit, activePlayer);
    secondaryIcon = IconOf(*killerUnit);
    if (killerUnit->IUnit()->ownership.PlayerIndex() == activePlayerIndex)
        isActivePlayerEvent = true;
}

// Icons are appended to those already held, so a second call adds to the first. A player without a
// player part or a hero is skipped without leaving a gap in the row.
void GameEventLogEvent::AddAssisters(const EntityList& players)
{
    const WorldClientActivePlayerView* active = log != nullptr ? log->ActivePlayer() : nullptr;
    const Entity* activePlayer = active != nullptr ? active->GetPlayer() : nullptr;
    for (EntityList::ConstIterator i = players.Begin(); i != players.End(); ++i)
    {
        const Entity* player = *i;
        if (!ASSERT_AS(player != nullptr && player->IPlayer() != nullptr,
                       "player != NULL && player->IPlayer() != NULL"))
            continue;
        const Entity* hero = player->IPlayer()->avatar.Hero();
        if (!ASSERT_AS(hero != nullptr, "false"))
            continue;
        // The vector has a fixed capacity, so the walk ends once it is full.
        if (!assistingIcons.CanPushBack())
            break;
        assistingIcons.PushBack(IconOf(*hero));
        if (player == activePlayer)
            isActivePlayerEvent = true;
    }
}

void GameEventLogEvent::PlaceAt(int32_t index)
{
    if (log == nullptr)
        return;
    const GameEventLogEventSharedDef& shared = log->SharedDef();
    // With a first offset of 10 and a stride of 42.5, entry 1 lands at 52 (52.5 cut down) and
    // entry 2 at 95. Multiplying before the cut keeps rounding errors from adding up along the
    // list.
    const int32_t top =
        static_cast<int32_t>(static_cast<float>(shared.topRightBegin.y) + static_cast<float>(index) * shared.stride);
    ApplyLayout(TopRightLayout(shared.topRightBegin.x, top, shared.size));
}

Rect GameEventLogEvent::AssistIconRect(int32_t index) const
{
    if (log == nullptr)
        return Rect();
    const GameEventLogEventSharedDef& shared = log->SharedDef();
    // The offset is a margin from the right edge, so a positive stride moves each further icon to
    // the left.
    const int32_t right = static_cast<int32_t>(static_cast<float>(shared.assistTopRightBegin.x) +
                                               static_cast<float>(index) * shared.assistStride);
    return TopRightLayout(right, shared.assistTopRightBegin.y, shared.assistSize).CalculateArea(Area(), LayoutScale());
}

void GameEventLogEvent::RenderIn(const WindowRenderContext& context, const BrushId& brush, const Rect& rect) const
{
    Brush* resolved = brush.GetBrush();
    if (resolved != nullptr)
        RenderBrushInRect(context, resolved, rect);
}

void GameEventLogEvent::OnRender(const WindowRenderContext& context)
{
    if (log == nullptr)
        return;
    const GameEventLogEventSharedDef& shared = log->SharedDef();
    const float scale = LayoutScale();
    // A layout that is not valid gives an empty rectangle instead of being calculated.
    const auto place = [&](const WindowLayout& layout) {
        return layout.isValid ? layout.CalculateArea(Area(), scale) : Rect();
    };
    const BrushId& underlay =
        isActivePlayerEvent
            ? (isFriendly ? shared.activePlayerFriendlyEventUnderlay : shared.activePlayerEnemyEventUnderlay)
            : (isFriendly ? shared.friendlyEventUnderlay : shared.enemyEventUnderlay);
    // Drawing order is depth order: the entry's underlay first, then each icon after its own
    // underlay.
    RenderIn(context, underlay, Area());
    RenderIn(context, shared.primaryIconUnderlay, place(shared.primaryIconUnderlayLayout));
    RenderIn(context, primaryIcon, place(shared.primaryIconLayout));
    // Setup stores the type before it checks the range, so the index into typeIcons has to be
    // guarded again here.
    if (type >= GameEventLogEventType(0) && static_cast<int32_t>(type) < kGameEventLogEventTypeCount)
        RenderIn(context, shared.typeIcons[static_cast<int32_t>(type)], place(shared.typeIconLayout));
    RenderIn(context, shared.secondaryIconUnderlay, place(shared.secondaryIconUnderlayLayout));
    RenderIn(context, secondaryIcon, place(shared.secondaryIconLayout));
    for (int32_t i = 0; i < assistingIcons.Count(); ++i)
    {
        const Rect icon = AssistIconRect(i);
        // This layout is calculated against the icon's rectangle, not the entry's area, so the
        // underlay follows its icon along the row.
        if (shared.assistIconUnderlayLayoutInRelationToIcon.isValid)
            RenderIn(context, shared.assistIconUnderlay,
                     shared.assistIconUnderlayLayoutInRelationToIcon.CalculateArea(icon, scale));
        RenderIn(context, assistingIcons[i], icon);
    }
}
