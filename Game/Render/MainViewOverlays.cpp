/*
 * Turns the units in view into painted overlays, one frame at a time. RenderOverlays filters the
 * visible units, paints the non-heroes during that pass and holds the heroes back for a second
 * one. Both painting methods take the unit's screen position, build a pixel area centred on it at
 * the layout scale, and let layouts from the shared constants place the pieces inside. What is
 * painted first lies underneath, so the order of the calls is the order of the layers. The two bar
 * counters are the only members the painting changes.
 */
#include "Game/Render/MainViewOverlays.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Input/InputSystem.h"
#include "Core/Math/Point.h"
#include "Core/Render/Brush/BrushRenderMode.h"
#include "Core/Render/Brush/BrushState.h"
#include "Core/Render/Font/Font.h"
#include "Core/Render/Font/FontRect.h"
#include "Core/Render/Font/FontStyle.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/String/FixedString.h"
#include "Core/Utility/Output.h"
#include "Core/Window/RootWindow.h"
#include "Game/Core/GameSettings.h"
#include "Game/Debug/Debug.h"
#include "Game/Entity/Ability/AbilityEnums.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitUserInterface.h"
#include "Game/Input/GameInputs.h"
#include "Game/Render/MainView.h"
#include "Game/Render/MainViewQuestPaintContext.h"
#include "Game/Render/MainViewRenderParams.h"
#include "Game/UserInterface/CompositeBar.h"
#include "Game/UserInterface/UnitCompositeBars.h"
#include "Game/World/Quest/WorldQuests.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/World/WorldTeams.h"
#include "Game/WorldClient/WorldClient.h"

namespace
{
// Converts world ticks to seconds: tick 250 becomes 2.5 seconds.
constexpr float kOverlaySecondsPerTick = 0.01f;
const Color kOverlayWhite(1.0f, 1.0f, 1.0f, 1.0f);

// A brush of the overlays: white unless tinted, in its normal state, at the layout scale, stretched.
void PaintOverlayBrush(Painter& painter, const Rect& rect, Brush* brush, float scale,
                       const Color& color = kOverlayWhite)
{
    painter.PaintBrush(PaintBrush(rect, color, brush, static_cast<int32_t>(BrushState::Normal), scale,
                                  static_cast<int32_t>(BrushRenderMode::Stretched)));
}

// Centres the text in a rectangle the callers have already laid out at the layout scale; the text
// itself takes the separate text scale.
void PaintOverlayText(Painter& painter, FontId& font, const char* text, const Rect& rect, float textScale)
{
    const FontRect fontRect(static_cast<float>(rect.left), static_cast<float>(rect.top), static_cast<float>(rect.right),
                            static_cast<float>(rect.bottom));
    painter.PaintText(font.GetFont(), text, textScale, fontRect, FontStyle(FontAlignment::Center));
}

// Without a root window the factor is 1, so the layouts keep their reference sizes.
float OverlayLayoutScale()
{
    return g_rootWindow != nullptr ? g_rootWindow->LayoutScale() : 1.0f;
}

// Kept apart from the layout scale because the window reports the two separately; callers pass
// this one only with text.
float OverlayTextScale()
{
    return g_rootWindow != nullptr ? g_rootWindow->TextScale() : 1.0f;
}

// Without game settings the mode counts as off, so the overlays are painted.
bool IsCinematicModeOn()
{
    return g_gameSettings != nullptr && g_gameSettings->cinematicModeEnabled.GetValue();
}

// The resource slots of the unit's abilities definition that show a bar.
int32_t CountResourceBars(const IUnit& unit)
{
    // The non-hero overlay sizes its backdrop by this count and later skips slots with the same
    // ShouldShowBar test. The two tests must stay alike, or the backdrop would have room for a
    // different number of bars than are drawn.
    int32_t count = 0;
    for (const UnitAbilityResource& resource : unit.Def()->abilities.resources)
        if (ShouldShowBar(resource.type))
            ++count;
    return count;
}

// World time on the scale that the last combat time and the expected time of death are compared
// with. A unit outside a world reads 0.
float WorldSeconds(const Entity& unit)
{
    const World* world = unit.World();
    return world != nullptr ? static_cast<float>(world->GetTick()) * kOverlaySecondsPerTick : 0.0f;
}
} // namespace

MainViewOverlays::MainViewOverlays(WorldClient& worldClient_, MainView& mainView_)
    : worldClient(worldClient_)
    , mainView(mainView_)
{
}

// Right and bottom are derived from left and top, so an odd size loses nothing to the halving.
// Anchor (100, 50) with 31 by 10 gives left 85, top 45, right 116 and bottom 55.
Rect MainViewOverlays::CentredArea(const Point& anchor, int32_t width, int32_t height)
{
    const int32_t left = anchor.x - width / 2;
    const int32_t top = anchor.y - height / 2;
    return Rect(left, top, left + width, top + height);
}

void MainViewOverlays::RenderOverlays(const MainViewRenderParams& params)
{
    ProfilerScope scope("MainViewOverlays::RenderOverlays");
    // The constants are checked before any unit is looked at, because the painting methods read
    // layouts, brushes and the combat threshold from them.
    if (IsCinematicModeOn() || params.painter == nullptr || g_worldConst == nullptr)
        return;
    // Used only for comparison. If the player has no hero, no visible unit matches and every hero
    // goes through the common list.
    Entity* activeHero = worldClient.GetActivePlayer().HeroUnit();
    // Stays null unless the player's own hero turns up among the visible units and passes the same
    // filter as the others, so an unseen hero is not painted.
    Entity* activeHeroToDraw = nullptr;
    // Nodes from the entity list pool: the frame's heroes cost no allocation.
    EntityList heroes;
    {
        ProfilerScope nonHeroScope("RenderNonHeroOverlays");
        for (Entity* unit : mainView.GetEntities().GetVisibleUnits())
        {
            const IUnit* part = unit->IUnit();
            // The painting methods centre on the screen position without checking it, so a unit
            // whose position is not valid has to be dropped here.
            if (part == nullptr || !ShouldRenderOverlayOfVisibleUnit(*unit) || !part->render.IsScreenPosValid())
                continue;
            // Non-heroes are painted at once and heroes only collected, which puts every hero
            // overlay above all the non-hero ones.
            if (!part->traits.Has(UnitTrait::Hero))
                RenderNonHeroOverlay(params, *unit);
            else if (unit == activeHero)
                activeHeroToDraw = unit;
            else
                heroes.PushBack(unit);
        }
    }
    ProfilerScope heroScope("RenderHeroOverlays");
    for (Entity* hero : heroes)
        RenderHeroOverlay(params, *hero);
    if (activeHeroToDraw != nullptr)
        RenderHeroOverlay(params, *activeHeroToDraw);
}

void MainViewOverlays::RenderPlayerNames()
{
    ProfilerScope scope("MainViewOverlays::RenderPlayerNames");
}

// Two refusals come first, then the reasons to show, each enough by itself. The order matters:
// neither Alt, the cursor nor a setting can bring up an undetected unit or one that hides its
// overlays.
bool MainViewOverlays::ShouldRenderOverlayOfVisibleUnit(const Entity& unit) const
{
    ProfilerScope scope("ShouldRenderOverlayOfVisibleUnit");
    const IUnit* part = unit.IUnit();
    if (part == nullptr)
        return false;
    WorldRecordPlaybacker& playbacker = worldClient.GetRecordPlaybacker();
    // A playback that does show the active player's fog follows normal detection, so both
    // conditions are needed.
    const bool showsUndetected = playbacker.IsPlaybacking() && !playbacker.IsShowingActivePlayerFogOfWar();
    if (!worldClient.GetActivePlayer().IsUnitDetected(&unit) && !showsUndetected)
        return false;
    if (part->traits.Has(UnitTrait::HideMainViewOverlays))
        return false;
    // Ctrl only cancels the Alt shortcut; the unit can still qualify by the tests further down. A
    // missing input system counts as Ctrl not held.
    const bool isCtrlDown = g_inputSystem != nullptr && g_inputSystem->IsCtrlDown();
    if (!isCtrlDown && g_gameInputs != nullptr && g_gameInputs->IsAltWithoutShiftDown())
        return true;
    if (&unit == mainView.GetEntities().GetUnderCursorUnit())
        return true;
    if (part->Def()->ui.mainViewOverlayAlwaysVisible)
        return true;
    // With no settings to ask, every unit that got this far shows its overlay.
    return g_gameSettings == nullptr || g_gameSettings->alwaysShowOverlays.GetValue();
}

// Paints from back to front: outline, underlay, level, health, resources, quest marks, target icon
// and name. It repeats the null checks because it can be called directly, but such a caller must
// make sure that the hero's screen position is valid.
void MainViewOverlays::RenderHeroOverlay(const MainViewRenderParams& params, Entity& hero)
{
    IUnit* part = hero.IUnit();
    if (params.painter == nullptr || g_worldConst == nullptr || part == nullptr)
        return;
    Painter& painter = *params.painter;
    UserInterfaceConstData& constData = g_worldConst->userInterface;
    // The result is not used: the check reports a hero that cannot be damaged but does not skip
    // its overlay.
    ASSERT_AS(part->traits.HasTraitWithoutSuppression(UnitTrait::CanBeDamaged),
              "hero->IUnit()->traits.HasTraitWithoutSuppression(UnitTrait::CanBeDamaged)");
    // A stored number outside the enumeration shows everything, as AlwaysOn does.
    const HeroStatusBarsDisplayBehaviour behaviour =
        g_gameSettings != nullptr
            ? static_cast<HeroStatusBarsDisplayBehaviour>(g_gameSettings->heroStatusBarsDisplayBehaviour.GetValue())
            : HeroStatusBarsDisplayBehaviour::AlwaysOn;
    // This return comes before the name as well, so a dead hero or AlwaysOff leaves nothing on
    // screen.
    if (part->death.IsDead() || behaviour == HeroStatusBarsDisplayBehaviour::AlwaysOff)
        return;
    const UnitAbilitiesDef& abilities = part->Def()->abilities;
    // The layout set is chosen by the number of resource slots in the definition, counting all of
    // them, unlike the non-hero overlay, which counts only the slots that show a bar.
    const MainViewHeroOverlayData* data =
        constData.mainViewHeroOverlay.GetSpecificOverlayData(abilities.resources.Count());
    if (data == nullptr)
        return;
    const float s = OverlayLayoutScale();
    const float t = OverlayTextScale();
    // The reference size is scaled and then truncated to whole pixels: 101 by 40 at scale 1.5
    // becomes 151 by 60. Every layout below is resolved inside this area.
    const Rect area = CentredArea(part->render.GetScreenPosition(),
                                  static_cast<int32_t>(static_cast<float>(data->referenceAreaSize.x) * s),
                                  static_cast<int32_t>(static_cast<float>(data->referenceAreaSize.y) * s));
    // Only PlayerNameOnly skips this block. A stored number outside the enumeration differs from
    // every named value, so it passes here and in RenderHeroName and shows bars and name.
    if (behaviour != HeroStatusBarsDisplayBehaviour::PlayerNameOnly)
    {
        const int32_t activeTeam = worldClient.GetActivePlayer().TeamIndex();
        const bool isAllied = part->ownership.TeamIndex() == activeTeam;
        const bool isActivePlayers = part->ownership.IsOwnedByActivePlayer();
        // The outline has to go before the underlay, which is then painted over it.
        if (&hero == mainView.GetEntities().GetUnderCursorUnit())
        {
            ProfilerScope scope("UnderlayOutlineBrush");
            PaintOverlayBrush(painter, data->underlayOutlineLayout.CalculateArea(area, s),
                              data->GetUnderlayOutlineBrush(isAllied, isActivePlayers), s);
        }
        {
            ProfilerScope scope("UnderlayBrush");
            PaintOverlayBrush(painter, data->underlayLayout.CalculateArea(area, s),
                              data->GetUnderlayBrush(isAllied, isActivePlayers), s);
        }
        {
            ProfilerScope scope("Level");
            FixedString<16> level;
            // Levels are stored from zero and shown from one: a stored 4 reads "5". Sixteen
            // characters hold any 32-bit number with its sign and terminator.
            level.Format("%d", part->experience.Level() + 1);
            PaintOverlayText(painter, constData.mainViewHeroOverlay.levelFont, level,
                             data->levelTextLayout.CalculateArea(area, s), t);
        }
        {
            ProfilerScope scope("HealthBar");
            // The bar at full opacity: its alpha is no scale.
            UnitUserInterface::RenderUnitHealthBar(constData, painter, data->healthBarLayout.CalculateArea(area, s),
                                                   &hero, 1.0f);
        }
        {
            ProfilerScope scope("AbilityResourceBars");
            for (int32_t i = 0; i < abilities.resources.Count(); ++i)
            {
                // Slots are visited in rising order, so once one has no layout the later ones have
                // none either, and the loop can stop.
                if (!ASSERT_AS(data->abilityResourceBarLayouts.IsIndexValid(i), "IsIndexValid(i)"))
                    break;
                UnitUserInterface::RenderCompositeUnitHealthBar(
                    constData, painter, data->abilityResourceBarLayouts[i].CalculateArea(area, s), &hero, i, 1.0f);
            }
        }
        // Only a hero that belongs to a player gets quest marks, and only while the world has an
        // active quest. The quest paints them itself, inside the hero's area and with both scales.
        if (part->ownership.HasPlayer())
        {
            ProfilerScope scope("QuestOverlay");
            World* world = hero.World();
            if (Entity* quest = world != nullptr ? world->Quests().ActiveQuest() : nullptr)
            {
                MainViewQuestPaintContext context(painter, constData);
                quest->IQuest()->RenderMainViewOverlay(context, &hero, area, s, t);
            }
        }
        {
            ProfilerScope scope("RenderTargetHeroIcon");
            // The active player may have no team, in which case there is no target to mark. The
            // icon appears only over a hero of another team, and the team's fade value becomes its
            // opacity.
            const Entity* team = worldClient.GetActivePlayer().Team();
            const ITeam* activeTeamPart = team != nullptr ? team->ITeam() : nullptr;
            if (!isAllied && activeTeamPart != nullptr && activeTeamPart->GetTargetHero() == &hero)
                PaintOverlayBrush(painter, data->targetHeroIconLayout.CalculateArea(area, s),
                                  constData.mainViewHeroOverlay.targetHeroIcon.GetBrush(), s,
                                  Color(1.0f, 1.0f, 1.0f, activeTeamPart->GetTargetHeroFade()));
        }
    }
    // Outside the block above because PlayerNameOnly still needs the name; the callee handles
    // HidePlayerName.
    RenderHeroName(painter, *data, area, hero, behaviour, s, t);
}

void MainViewOverlays::RenderHeroName(Painter& painter, const MainViewHeroOverlayData& data, const Rect& area,
                                      Entity& hero, HeroStatusBarsDisplayBehaviour behaviour, float layoutScale,
                                      float textScale) const
{
    ProfilerScope scope("RenderName");
    const bool hidesNames = g_debug != nullptr && g_debug->GetRenderDebugSettings().hidePlayerNames.GetValue();
    if (hidesNames || behaviour == HeroStatusBarsDisplayBehaviour::HidePlayerName)
        return;
    // A hero without an owning player has no name to show.
    const Entity* player = hero.IUnit()->ownership.GetPlayer();
    if (player == nullptr || player->IPlayer() == nullptr)
        return;
    // Read without a null check: RenderHeroOverlay has already made sure that the constants exist.
    MainViewHeroOverlayDef& overlay = g_worldConst->userInterface.mainViewHeroOverlay;
    // The name-only layout is shared by all heroes, while the normal one comes from the set chosen
    // by resource count. Both are resolved in the same hero area.
    const WindowLayout& layout = behaviour == HeroStatusBarsDisplayBehaviour::PlayerNameOnly
                                     ? overlay.playerNameOnlyLayout
                                     : data.playerNameLayout;
    PaintOverlayText(painter, overlay.playerNameFont, player->IPlayer()->name, layout.CalculateArea(area, layoutScale),
                     textScale);
}

// The bar's render data and team type must be set before this call, since the fill brushes are
// looked up by team type. A gap between the two totals means that some bars lacked a brush.
void MainViewOverlays::CountNonHeroBar(const CompositeBar& bar)
{
    ++nonHeroBarCount;
    if (bar.renderData->underlay.GetBrush() != nullptr &&
        bar.renderData->GetBarBrushes(bar.teamType).underlay.GetBrush() != nullptr)
        ++nonHeroBarWithBrushesCount;
}

// The teamless case must come first. Otherwise a unit with index -1 would count as friendly
// whenever the active player has no team either. With the active player on team 2, another
// player's unit on team 2 is FriendlyPlayer and an unowned unit on team 3 is EnemyNonPlayer.
UnitTeamType MainViewOverlays::GetUnitTeamType(const Entity& unit) const
{
    const UnitOwnership& ownership = unit.IUnit()->ownership;
    if (ownership.TeamIndex() == -1)
        return UnitTeamType::Neutral;
    const int32_t activePlayer = worldClient.GetActivePlayer().PlayerIndex();
    if (ownership.HasPlayer() && ownership.PlayerIndex() == activePlayer)
        return UnitTeamType::Owned;
    const bool isFriendly = ownership.TeamIndex() == worldClient.GetActivePlayer().TeamIndex();
    if (isFriendly)
        return ownership.HasPlayer() ? UnitTeamType::FriendlyPlayer : UnitTeamType::FriendlyNonPlayer;
    return ownership.HasPlayer() ? UnitTeamType::EnemyPlayer : UnitTeamType::EnemyNonPlayer;
}

// Structures are sorted out first, so one owned by a player follows the structure setting and not
// the minion one. A structure without a team ignores the settings and hides its bars at full
// health.
UnitStatusBarsDisplayBehaviour MainViewOverlays::GetNonHeroBehaviour(const Entity& unit) const
{
    const IUnit& part = *unit.IUnit();
    const bool hasTeam = part.ownership.TeamIndex() != -1;
    // The stored number is cast without a range check; ShouldShowBars deals with values outside
    // the enumeration.
    const auto setting = [](const Setting<int32_t>& behaviour) {
        return static_cast<UnitStatusBarsDisplayBehaviour>(behaviour.GetValue());
    };
    if (part.Def()->structure.isStructure)
    {
        if (!hasTeam || g_gameSettings == nullptr)
            return UnitStatusBarsDisplayBehaviour::HideAtFullHealth;
        return setting(g_gameSettings->structureStatusBarsDisplayBehaviour);
    }
    // Defaults without settings: units owned by a player always show their bars, the others only
    // once damaged or under the cursor.
    if (g_gameSettings == nullptr)
        return part.ownership.HasPlayer() ? UnitStatusBarsDisplayBehaviour::AlwaysOn
                                          : UnitStatusBarsDisplayBehaviour::HideAtFullHealth;
    if (part.ownership.HasPlayer())
        return setting(g_gameSettings->minionStatusBarsDisplayBehaviour);
    if (hasTeam)
        return setting(g_gameSettings->waveStatusBarsDisplayBehaviour);
    return setting(g_gameSettings->creepStatusBarsDisplayBehaviour);
}

bool MainViewOverlays::IsDamaged(float hitPoints, float maxHitPoints)
{
    // 80 of 100 hit points is damaged, 100 of 100 is not.
    return maxHitPoints <= 0.0f || hitPoints < maxHitPoints;
}

bool MainViewOverlays::IsRecentlyInCombat(float maxHitPoints, float lastCombatTime, float now, float threshold)
{
    // With now 12 and threshold 5, combat at 8 is recent (7 < 8) and combat at 7 is not. The test
    // for a positive time matters early on: at now 3 the limit is -2, and a unit that never
    // fought, with time 0, would otherwise count as recent.
    return maxHitPoints <= 0.0f || (lastCombatTime > 0.0f && now - threshold < lastCombatTime);
}

bool MainViewOverlays::ShouldShowBars(UnitStatusBarsDisplayBehaviour behaviour, bool isDamaged, bool isRecentlyInCombat,
                                      bool isUnderCursor)
{
    // The cursor overrides only the two conditional behaviours; AlwaysOff hides the bars even of
    // the unit under it.
    switch (behaviour)
    {
    case UnitStatusBarsDisplayBehaviour::AlwaysOn:
        return true;
    case UnitStatusBarsDisplayBehaviour::AlwaysOff:
        return false;
    case UnitStatusBarsDisplayBehaviour::HideAtFullHealth:
        return isDamaged || isUnderCursor;
    case UnitStatusBarsDisplayBehaviour::RecentlyDamagedOnly:
        return isRecentlyInCombat || isUnderCursor;
    default:
        ASSERT_AS(false, "false");
        return true;
    }
}

// Works in two steps: it first gathers the unit's state and decides whether the bars show, then
// paints. The capture bar at the end does not depend on that decision, so it can appear while the
// other bars are hidden.
void MainViewOverlays::RenderNonHeroOverlay(const MainViewRenderParams& params, Entity& unit)
{
    IUnit* part = unit.IUnit();
    if (params.painter == nullptr || g_worldConst == nullptr || part == nullptr)
        return;
    Painter& painter = *params.painter;
    UserInterfaceConstData& constData = g_worldConst->userInterface;
    const bool isUnderCursor = &unit == mainView.GetEntities().GetUnderCursorUnit();
    const float s = OverlayLayoutScale();
    bool showsBars = false;
    UnitTeamType teamType = UnitTeamType::Invalid;
    {
        ProfilerScope scope("Block 1");
        teamType = GetUnitTeamType(unit);
        const float maxHitPoints = part->damage.MaxHitPoints();
        const float now = WorldSeconds(unit);
        // What the unit's last damage says of its fighting: the last time it was in combat.
        const float lastCombatTime = part->damage.LastDamage().timeOfLastDamage;
        const bool isDamaged = IsDamaged(part->damage.CurrentHitPoints(), maxHitPoints);
        const bool isRecentlyInCombat =
            IsRecentlyInCombat(maxHitPoints, lastCombatTime, now, g_worldConst->damage.recentlyInCombatTimeThreshold);
        // Leaves the whole method, so a dead unit gets no capture bar or quest overlay either.
        if (part->death.IsDead())
            return;
        showsBars = ShouldShowBars(GetNonHeroBehaviour(unit), isDamaged, isRecentlyInCombat, isUnderCursor);
    }
    ProfilerScope scope("Block 2");
    // Serves as an index into the backdrops; a category without an entry there gets no backdrop
    // and no bars.
    const int32_t sizeCategory = static_cast<int32_t>(part->Def()->ui.mainViewHealthBarType);
    UnitStatusBarsData& bars = constData.mainViewNonHeroCompositeStatus;
    const bool hasHealth = static_cast<bool>(part->traits.HasTraitWithoutSuppression(UnitTrait::CanBeDamaged));
    const bool hasLifetime = part->death.HasFiniteLifetime();
    const int32_t resourceBars = CountResourceBars(*part);
    if (showsBars && bars.backdropDatas.IsIndexValid(sizeCategory) && (hasHealth || hasLifetime || resourceBars > 0))
    {
        const UnitStatusBackdropData& backdrop = bars.backdropDatas[sizeCategory];
        // The backdrop's size depends on which bars the unit has, so those facts are settled
        // before the area is built.
        const Point size = UserInterfaceConstData::GetBackdropSize(backdrop, resourceBars, hasHealth, hasLifetime);
        const Rect area =
            CentredArea(part->render.GetScreenPosition(), static_cast<int32_t>(static_cast<float>(size.x) * s),
                        static_cast<int32_t>(static_cast<float>(size.y) * s));
        Rect underlay = area;
        // Raises only the top edge to make room for the lifetime bar: top 100 with an adjustment
        // of 6 at scale 1.5 becomes 91. The area itself stays as it was, so the health and
        // resource bars do not move.
        if (hasLifetime)
            underlay.top = static_cast<int32_t>(static_cast<float>(underlay.top) -
                                                static_cast<float>(backdrop.lifeTimeHeightAdjust) * s);
        if (hasHealth)
        {
            if (isUnderCursor)
                PaintOverlayBrush(painter, backdrop.outlineLayout.CalculateArea(underlay, s),
                                  backdrop.outlineUnderlays[static_cast<int32_t>(teamType)].GetBrush(), s);
            PaintOverlayBrush(painter, underlay, backdrop.underlay.GetBrush(), s);
            // The bar takes the unraised area. Its scale and team type must be set before it is
            // counted and drawn.
            CompositeBar health(area, bars.healthBarRenderData);
            health.layoutScale = s;
            health.teamType = teamType;
            CountNonHeroBar(health);
            UnitCompositeBars::RenderCompositeUnitHealthBar(painter, health, &unit);
            const UnitAbilitiesDef& abilities = part->Def()->abilities;
            // The index remains the slot in the definition, hidden slots included, because the
            // drawing call gets it as resourceIndex. The look is chosen by resource type instead.
            for (int32_t i = 0; resourceBars > 0 && i < abilities.resources.Count(); ++i)
            {
                const int32_t type = static_cast<int32_t>(abilities.resources[i].type);
                if (!ShouldShowBar(abilities.resources[i].type))
                    continue;
                // Skips just this bar: the index is a resource type, so a later slot may still
                // have a valid one.
                if (!ASSERT_AS(bars.resourceBarRenderDatas.IsIndexValid(type), "IsIndexValid(i)"))
                    continue;
                CompositeBar resource(area, bars.resourceBarRenderDatas[type]);
                resource.resourceIndex = i;
                resource.layoutScale = s;
                resource.teamType = teamType;
                CountNonHeroBar(resource);
                UnitCompositeBars::RenderCompositeUnitResourceBar(painter, resource, &unit);
            }
        }
        if (hasLifetime)
        {
            ProfilerScope lifetimeScope("RenderCompositeProgressBar");
            // Starts at the raised top edge of the underlay and ends at the bottom of the unraised
            // area.
            CompositeBar lifetime(Rect(area.left, underlay.top, area.right, area.bottom), bars.lifetimeBarRenderData);
            lifetime.layoutScale = s;
            lifetime.teamType = teamType;
            const UnitDeath& death = part->death;
            CompositeBarValues values;
            // The time left is the fill: death expected at 30, now 12 and a total of 24 give 18 of
            // 24. A total of zero or less gives an empty bar.
            values.current = death.TotalLifetime() > 0.0f ? death.ExpectedTimeOfDeath() - WorldSeconds(unit) : 0.0f;
            values.maximum = death.TotalLifetime();
            values.maximumShownInText = death.TotalLifetime();
            CountNonHeroBar(lifetime);
            CompositeBar::RenderBar(lifetime, values, painter);
        }
    }
    // A unit the running quest marks gets its capture bar from the quest's own overlay.
    if (!part->quest.HasQuestOverlay())
        UnitCompositeBars::RenderCaptureBar(&unit, constData, painter, s);
    else
    {
        World* world = unit.World();
        // Without an active quest a marked unit gets no capture bar at all, since the ordinary one
        // was skipped. The context passes on this frame's painter and constants, through which the
        // quest can ask for the standard capture bar.
        if (Entity* quest = world != nullptr ? world->Quests().ActiveQuest() : nullptr)
        {
            MainViewQuestPaintContext context(painter, constData);
            quest->IQuest()->RenderUnitQuestOverlay(context, &unit, s);
        }
    }
}
