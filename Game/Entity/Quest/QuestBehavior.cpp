/*
 * Supplies the helpers quest types build their rules from: lookups of quest, world and active
 * player, HUD drawing, unit creation, ability casts, rewards and item counts. The lookups start at
 * thisEntity, through Quest or GameWorld, and are resolved anew on each call, so no result is
 * cached here. A missing link ends a lookup in null, -1, 0 or false and turns an action into
 * nothing, which lets the same rules run on a world without a client. The status panel helpers
 * fill one parameter record and hand it to the panel, while units, abilities and items are reached
 * through the proxy entity of their definition id.
 */
#include "Game/Entity/Quest/QuestBehavior.h"

#include "Core/Math/Matrix33.h"
#include "Core/Math/Rect.h"
#include "Core/Math/Vector3.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Render/Brush/BrushRenderMode.h"
#include "Core/Render/Brush/BrushState.h"
#include "Core/Render/Color.h"
#include "Core/Render/Font/FontRect.h"
#include "Core/Render/Font/FontStyle.h"
#include "Core/Render/Font/PaintTextParams.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/String/DynamicString.h"
#include "Core/String/StringId.h"
#include "Core/Utility/Output.h"
#include "Game/Core/GameSignal.h"
#include "Game/Core/GameSlots.h"
#include "Game/Entity/Death/DeathType.h"
#include "Game/Entity/Death/UnitDeath.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Entity/Quest/QuestHeroOverlayLayout.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Terrain/TerrainPropSurface.h"
#include "Game/Window/Hud/QuestWindow/QuestPipCountDef.h"
#include "Game/Window/Hud/QuestWindow/QuestStatusDrawing.h"
#include "Game/Window/Hud/QuestWindow/QuestStatusPanelCommonDef.h"
#include "Game/Window/Hud/QuestWindow/QuestStatusRenderParams.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"
#include "Game/World/WorldAbilityUser.h"
#include "Game/World/WorldConst.h"
#include "Game/World/WorldPoint.h"
#include "Game/World/WorldPoints.h"
#include "Game/WorldClient/WorldClientActivePlayerView.h"
#include "Game/WorldClient/WorldClientRoles.h"

#include <cstdio>

QuestBehavior::QuestBehavior(Entity* thisEntity)
    : thisEntity(thisEntity)
{
}

// The pointer aims into the quest's definition, not at a copy, so it must not be kept beyond that
// definition.
const BrushId* QuestBehavior::ObjectiveSummaryIcon() const
{
    const IQuest* quest = Quest();
    return quest != nullptr ? &quest->Def().objectiveSummaryIcon : nullptr;
}

IQuest* QuestBehavior::Quest() const
{
    return thisEntity != nullptr ? thisEntity->IQuest() : nullptr;
}

// PerPlayerValue is virtual, so the number comes from the quest type; a type that does not
// override it gets "0".
void QuestBehavior::CountText(ValueText& text, int32_t playerIndex) const
{
    text.Format("%d", PerPlayerValue(playerIndex));
}

World* QuestBehavior::GameWorld() const
{
    return thisEntity != nullptr ? thisEntity->World() : nullptr;
}

int32_t QuestBehavior::QuestLevel() const
{
    const IQuest* quest = Quest();
    return quest != nullptr ? quest->questLevel : 0;
}

int32_t QuestBehavior::ActiveTeamIndex() const
{
    const World* world = GameWorld();
    WorldClientRoles* client = world != nullptr ? world->GetWorldClient() : nullptr;
    return client != nullptr ? client->GetActivePlayer().TeamIndex() : -1;
}

Entity* QuestBehavior::ActiveHero() const
{
    const World* world = GameWorld();
    WorldClientRoles* client = world != nullptr ? world->GetWorldClient() : nullptr;
    return client != nullptr ? client->GetActivePlayer().HeroUnit() : nullptr;
}

// The limit is the drop-off maximum in the item's definition, read through the proxy item, so it
// is known even while no player carries the item.
int32_t QuestBehavior::ItemStackLimit(const EntityDefId& itemDefId)
{
    const Entity* proxy = itemDefId.IsValid() ? itemDefId.GetProxyItem() : nullptr;
    const IItemDef* itemDef = proxy != nullptr && proxy->IItem() != nullptr ? proxy->IItem()->Def() : nullptr;
    return itemDef != nullptr ? itemDef->dropOff.maxDropOffCount : -1;
}

int32_t QuestBehavior::ActivePlayerIndex() const
{
    const World* world = GameWorld();
    WorldClientRoles* client = world != nullptr ? world->GetWorldClient() : nullptr;
    return client != nullptr ? client->GetActivePlayer().PlayerIndex() : -1;
}

int32_t QuestBehavior::EnemyTeamIndex() const
{
    const World* world = GameWorld();
    WorldClientRoles* client = world != nullptr ? world->GetWorldClient() : nullptr;
    return client != nullptr ? client->GetActivePlayer().EnemyTeamIndex() : -1;
}

bool QuestBehavior::IsDetectedByActivePlayer(const Entity* unit) const
{
    const World* world = GameWorld();
    WorldClientRoles* client = world != nullptr ? world->GetWorldClient() : nullptr;
    return unit != nullptr && client != nullptr && client->GetActivePlayer().IsUnitDetected(unit);
}

QuestObjectiveType QuestBehavior::OwnerOfTeam(int32_t teamIndex) const
{
    // Neutral has to be decided first: without a client ActiveTeamIndex is also -1, and the
    // comparison below would call an unowned objective Friendly. With the active player on team 1,
    // team 1 gives Friendly and team 0 Enemy; without a client both give Enemy.
    if (teamIndex == -1)
        return QuestObjectiveType::Neutral;
    return teamIndex == ActiveTeamIndex() ? QuestObjectiveType::Friendly : QuestObjectiveType::Enemy;
}

// Paints underlay, icon and text in that order, each over the one before. Icon and text are laid
// out inside the computed overlay, not inside area, so they move along with the underlay. The
// maximum's text colour needs an exact match: with a maximum of 5, a count of 5 gets it and 4 does
// not.
void QuestBehavior::RenderCountOverlay(Painter& painter, const Entity& hero, const Rect& area, float layoutScale,
                                       float textScale, const QuestHeroOverlayLayout& active,
                                       const QuestHeroOverlayLayout& other, int32_t maximum) const
{
    const IUnit* unit = hero.IUnit();
    const int32_t playerIndex = unit != nullptr ? unit->ownership.PlayerIndex() : -1;
    // A hero without a unit part has index -1 and leaves here, which is why unit can be
    // dereferenced below without another null test. The range check also keeps PerPlayerValue from
    // being asked about a seat that does not exist.
    if (playerIndex < 0 || playerIndex >= IQuest::kPlayerCount || !ASSERT_AS(painter.IsStarted(), "isStarted"))
        return;
    const int32_t value = PerPlayerValue(playerIndex);
    if (value < 1)
        return;
    const bool isActiveHero = unit->ownership.IsOwnedByActivePlayer();
    const QuestHeroOverlayLayout& record = isActiveHero ? active : other;
    const Color white = Color::FromColorId(ColorId::White);
    const int32_t state = static_cast<int32_t>(BrushState::Normal);
    const int32_t mode = static_cast<int32_t>(BrushRenderMode::Stretched);
    const Rect overlay = record.layout.CalculateArea(area, layoutScale);
    painter.PaintBrush(PaintBrush(overlay, white, record.underlay.GetBrush(), state, layoutScale, mode));
    const BrushId* icon = PerPlayerValueIcon();
    painter.PaintBrush(PaintBrush(record.iconLayout.CalculateArea(overlay, layoutScale), white,
                                  icon != nullptr ? icon->GetBrush() : nullptr, state, layoutScale, mode));
    // Sixteen characters hold every int32_t: the longest, -2147483648, takes 11 plus the
    // terminator.
    char valueText[16];
    std::snprintf(valueText, sizeof(valueText), "%d", value);
    DynamicString text;
    if (isActiveHero)
    {
        char maximumText[16];
        std::snprintf(maximumText, sizeof(maximumText), "%d", maximum);
        record.textFormat.Format(text, valueText, maximumText);
    }
    else
        record.textFormat.Format(text, valueText);
    const Rect textArea = record.textLayout.CalculateArea(overlay, layoutScale);
    const FontRect rect(static_cast<float>(textArea.left), static_cast<float>(textArea.top),
                        static_cast<float>(textArea.right), static_cast<float>(textArea.bottom));
    // The font's own drop shadow goes under the text in the font record's shadow colour.
    PaintTextParams params(value == maximum ? record.maxCountTextColor : record.normalTextColor);
    painter.PaintTextWithEffects(params, const_cast<FontId&>(record.textFont).GetFont(), text, textScale, rect,
                                 FontStyle(FontAlignment::Center));
}

namespace
{
// row is a position and not a real team index: 0 is the active player's side and 1 the other, so a
// player of team 1 still finds the own side's values in row 0. The maximum is set twice because
// the bar and its text each have their own.
QuestStatusRenderParams::Bar ValueBar(int32_t row, float value, float maximum, float pending)
{
    QuestStatusRenderParams::Bar bar;
    bar.kind = QuestStatusRenderParams::Bar::kValue;
    bar.team = row;
    bar.showText = true;
    bar.showMaximumInText = true;
    bar.values.current = value;
    bar.values.maximum = maximum;
    bar.values.maximumShownInText = maximum;
    bar.values.primaryBonus = pending;
    return bar;
}

// Stores just the unit pointer and reads no health here, so a null unit passes through to the
// panel.
QuestStatusRenderParams::Bar UnitBar(const Entity* unit, bool asPercentage)
{
    QuestStatusRenderParams::Bar bar;
    bar.kind =
        asPercentage ? QuestStatusRenderParams::Bar::kUnitHealthShare : QuestStatusRenderParams::Bar::kUnitHealth;
    bar.showText = true;
    bar.unit = unit;
    return bar;
}
} // namespace

void QuestBehavior::RenderTeamBars(QuestStatusDrawing& panel, Painter& painter, float activeValue, float enemyValue,
                                   float maximum, float activePending, float enemyPending) const
{
    QuestStatusRenderParams params;
    params.icon.objectiveType = QuestObjectiveType::Neutral;
    params.icon.icon = ObjectiveSummaryIcon();
    params.primaryBar = ValueBar(0, activeValue, maximum, activePending);
    params.secondaryBar = ValueBar(1, enemyValue, maximum, enemyPending);
    panel.RenderOneIconTwoBars(painter, params, panel.CommonDef().oneIconTwoBars);
}

void QuestBehavior::RenderUnitBars(QuestStatusDrawing& panel, Painter& painter, const Entity* activeUnit,
                                   const Entity* enemyUnit, bool asPercentage) const
{
    QuestStatusRenderParams params;
    params.icon.objectiveType = QuestObjectiveType::Neutral;
    params.icon.icon = ObjectiveSummaryIcon();
    params.primaryBar = UnitBar(activeUnit, asPercentage);
    params.secondaryBar = UnitBar(enemyUnit, asPercentage);
    panel.RenderOneIconTwoBars(painter, params, panel.CommonDef().oneIconTwoBars);
}

void QuestBehavior::RenderObjectiveBar(QuestStatusDrawing& panel, Painter& painter, QuestObjectiveType owner,
                                       const Entity* unit, bool asPercentage) const
{
    QuestStatusRenderParams params;
    params.icon.objectiveType = owner;
    params.icon.icon = ObjectiveSummaryIcon();
    // The secondary bar stays at its defaults, as this layout has a single bar.
    params.primaryBar = UnitBar(unit, asPercentage);
    panel.RenderOneIconOneBar(painter, params, panel.CommonDef().oneIconOneBar);
}

void QuestBehavior::RenderPips(QuestStatusDrawing& panel, Painter& painter, const QuestPipCountDef& pips,
                               const PipCountValues& active, const PipCountValues& enemy) const
{
    QuestStatusRenderParams params;
    params.icon.objectiveType = QuestObjectiveType::Neutral;
    params.icon.icon = ObjectiveSummaryIcon();
    // The record points at renderData instead of copying it, so pips has to stay alive until the
    // panel has drawn.
    params.primaryPipCount.renderData = &pips.renderData;
    // The index is an objective type seen from the active player, not a team index; both rows
    // share one renderData and differ by this index.
    params.primaryPipCount.index = static_cast<int32_t>(QuestObjectiveType::Friendly);
    params.primaryPipCount.values = active;
    params.secondaryPipCount.renderData = &pips.renderData;
    params.secondaryPipCount.index = static_cast<int32_t>(QuestObjectiveType::Enemy);
    params.secondaryPipCount.values = enemy;
    // The layout comes from the pip definition itself, whereas the bar helpers take theirs from
    // the panel's common definition.
    panel.RenderIconAndPipCounts(painter, params, pips.layoutData);
}

void QuestBehavior::RaiseMajorAlert(const MajorAlertDef& alert, Entity* entity) const
{
    const World* world = GameWorld();
    if (world == nullptr || !world->ShouldSendGameSignals())
        return;
    GameSignal signal(GameSignalType::ShowMajorAlert);
    // The signal carries the alert's address, so pass an alert that outlives the call, such as a
    // member of a quest definition, and not a temporary.
    signal.majorAlertDef = &alert;
    signal.entity = entity;
    SendGameSignal(signal);
}

void QuestBehavior::PlayDialog(Entity* unit, UnitDialogType type) const
{
    const World* world = GameWorld();
    if (unit != nullptr && world != nullptr && world->GetWorldClient() != nullptr)
        world->GetWorldClient()->PlayUnitDialog(*unit, type);
}

// Nothing tells the caller whether a cast took place; an ability left unset in a definition is
// therefore simply skipped.
void QuestBehavior::UseQuestAbility(const EntityDefId& abilityDefId, int32_t teamIndex, Entity* target) const
{
    World* world = GameWorld();
    if (world == nullptr || !abilityDefId.IsValid())
        return;
    WorldAbilityUser::UseAbility(*world, teamIndex, abilityDefId.GetProxyAbility(), QuestLevel(), -1, target,
                                 Vector3());
}

Entity* QuestBehavior::CreateUnitForTeam(const EntityDefId& defId, const Vector3& position, const Matrix33& rotation,
                                         int32_t teamIndex, bool hasQuestOverlay) const
{
    World* world = GameWorld();
    Entity* proxy = defId.IsValid() ? defId.GetProxyUnit() : nullptr;
    if (world == nullptr || proxy == nullptr)
        return nullptr;
    // The level keeps its default here; CreateQuestUnit is the variant that takes it from the
    // quest.
    CreateUnitParams params(proxy, position, rotation);
    params.teamIndex = teamIndex;
    params.questFlag = hasQuestOverlay;
    return world->Entities().CreateUnit(params);
}

// Null can mean missing world constants, no world or no usable agent definition, so the result has
// to be tested before use.
Entity* QuestBehavior::CreateBuffAgent(const Vector3& position, int32_t teamIndex) const
{
    return g_worldConst != nullptr
               ? CreateUnitForTeam(g_worldConst->unit.buffAgent, position, Matrix33(), teamIndex, false)
               : nullptr;
}

const WorldPoint* QuestBehavior::FindGroundPoint(const char* name, Vector3& position) const
{
    const World* world = GameWorld();
    const WorldPoint* point = world != nullptr ? world->GetWorldPoints().FindPoint(name) : nullptr;
    // Only the point's x and y are handed on; its own height plays no part in the result. A found
    // point implies a world, so world needs no second test.
    if (point != nullptr)
        position = world->GetTerrainPropSurfaceForPhysics().GetGroundPosition(point->position.x, point->position.y);
    return point;
}

// The unit dies through its death part and is not released here; the caller's own pointer is left
// unchanged.
void QuestBehavior::Expire(Entity* unit)
{
    if (unit != nullptr && unit->IUnit() != nullptr)
        unit->IUnit()->death.MakeDeadByType(DeathType::LifetimeExpired);
}

// The -1 fits OwnerOfTeam, which turns it into Neutral.
int32_t QuestBehavior::TeamOfUnit(const Entity* unit)
{
    return unit != nullptr && unit->IUnit() != nullptr ? unit->IUnit()->ownership.TeamIndex() : -1;
}

// Goes from the item to its owning player and on to that player's hero. An unowned item ends in
// null, and so does an owner without a player part.
Entity* QuestBehavior::HeroOfItemOwner(const Entity* item)
{
    if (item == nullptr || item->IItem() == nullptr)
        return nullptr;
    const Entity* owner = item->IItem()->Player();
    return owner != nullptr && owner->IPlayer() != nullptr ? owner->IPlayer()->avatar.Hero() : nullptr;
}

Entity* QuestBehavior::CreateQuestUnit(const EntityDefId& defId, const Vector3& position, int32_t teamIndex) const
{
    World* world = GameWorld();
    Entity* proxy = defId.IsValid() ? defId.GetProxyUnit() : nullptr;
    if (world == nullptr || proxy == nullptr)
        return nullptr;
    CreateUnitParams params(proxy, position, Matrix33());
    params.teamIndex = teamIndex;
    // A quest of level 3 makes a level 3 unit; without a quest part QuestLevel gives 0.
    params.level = QuestLevel();
    return world->Entities().CreateUnit(params);
}

QuestRewardItems QuestBehavior::RewardItemsOf(const EntityDefId& itemDefId)
{
    QuestRewardItems rewards;
    Entity* proxyItem = itemDefId.IsValid() ? itemDefId.GetProxyItem() : nullptr;
    // An unusable definition leaves the list empty instead of adding a null entry, so code walking
    // the rewards meets no null from here.
    if (proxyItem != nullptr)
        rewards.items.PushBack(proxyItem);
    return rewards;
}

void QuestBehavior::GiveRewardToWinningTeam(const EntityDefId& itemDefId) const
{
    const IQuest* quest = Quest();
    // The winner must already be recorded in the quest when this is called; while winningTeamIndex
    // is -1 the reward is skipped without notice.
    if (quest != nullptr && quest->winningTeamIndex != -1)
        quest->GiveRewardItemToTeam(quest->winningTeamIndex, itemDefId);
}

int32_t QuestBehavior::QuestItemCount(const Entity* player, const EntityDefId& itemDefId)
{
    if (player == nullptr || player->IPlayer() == nullptr)
        return 0;
    // Only the first quest item slot is looked at, and a different item lying there counts as 0.
    const Entity* item = player->IPlayer()->items.questItems.ItemAt(0);
    // Picked-up quest items grow by their carried count, not by shop stacks.
    return item != nullptr && item->IsOfDef(itemDefId) ? item->IItem()->dropOff.TotalCount() : 0;
}

int32_t QuestBehavior::TeamQuestItemCount(int32_t teamIndex, const EntityDefId& itemDefId) const
{
    const World* world = GameWorld();
    // The index is checked before GetTeam because callers may pass the -1 that ActiveTeamIndex and
    // EnemyTeamIndex give without a client.
    const Entity* team =
        world != nullptr && (teamIndex == 0 || teamIndex == 1) ? world->Teams().GetTeam(teamIndex) : nullptr;
    if (team == nullptr || team->ITeam() == nullptr)
        return 0;
    int32_t count = 0;
    // QuestItemCount accepts null, so a seat without a player adds 0: seats holding 2, nobody and
    // 3 sum to 5.
    for (int32_t i = 0; i < team->ITeam()->GetPlayerCount(); ++i)
        count += QuestItemCount(team->ITeam()->GetPlayer(i), itemDefId);
    return count;
}

void QuestBehavior::FormatTeamSummary(ValueText& text, const StringId& format, const char* value)
{
    // The format writes into a dynamic string that ends with this call, so its characters are
    // copied into the caller's fixed text.
    DynamicString formatted;
    format.Format(formatted, value);
    text = static_cast<const char*>(formatted);
}
