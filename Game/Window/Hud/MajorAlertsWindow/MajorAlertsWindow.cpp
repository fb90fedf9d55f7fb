/*
 * Queues announcements raised by game signals and plays them one after another. OnSignal passes a
 * signal to its handler, which picks an alert type or takes the sender's own definition; AddAlert
 * builds the alert, and majorAlerts owns it from then on. Update works on the front alert: the
 * first step starts it, later ones ask for its voice line and the last deletes it. OnRender draws
 * that same front alert. Handlers add a second entity or an extra sound right after queuing,
 * before the alert's first update.
 */
#include "Game/Window/Hud/MajorAlertsWindow/MajorAlertsWindow.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Render/Brush/BrushState.h"
#include "Core/Render/Font/FontRect.h"
#include "Core/Render/Paint/PaintBatch.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowDefRegistrations.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Core/GameSignal.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitSkinGroupDef.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldClient/WorldClientActivePlayerView.h"
#include "Game/WorldClient/WorldClientRoles.h"

namespace
{
// Takes the icon from the skin the unit wears now. An entity without a unit part, or a unit
// without a current skin group, gives a default BrushId.
BrushId AlertUnitIcon(const Entity& unit)
{
    const UnitSkinGroupDef* group = unit.IUnit() != nullptr ? unit.IUnit()->skins.GetCurrentSkinGroupDef() : nullptr;
    return group != nullptr ? group->ui.smallWideIcon : BrushId();
}

// Gives an empty string rather than null for a missing player, so callers can assign the result
// unchecked. The pointer leads into the player's own name buffer and must not outlive it.
const char* AlertPlayerName(const Entity* player)
{
    return player != nullptr && player->IPlayer() != nullptr ? player->IPlayer()->name.GetBuffer() : "";
}

// Truncates towards zero, so 15 at scale 0.5 becomes 7 and -15 becomes -7.
int32_t AlertScaled(int32_t value, float scale)
{
    return static_cast<int32_t>(static_cast<float>(value) * scale);
}
} // namespace

MajorAlertsWindow::MajorAlertsWindow()
    : Window(kWindowName)
{
}

MajorAlertsWindow::~MajorAlertsWindow()
{
    ASSERT_AS(majorAlerts.Count() == 0, "majorAlerts.Count() == 0");
    // Frees what the check above reported, since the queue holds plain owning pointers.
    ClearAlerts();
}

void MajorAlertsWindow::RegisterDef(WindowDefRegistrations& registrations)
{
    registrations.Register(def, kSetName);
}

// This list and the cases of OnSignal belong together: a signal watched here without a case there
// runs into the assert.
void MajorAlertsWindow::ConnectSlots()
{
    WatchSignals({GameSignalType::UnitKilled, GameSignalType::QuestStarted, GameSignalType::QuestEnded,
                  GameSignalType::StructureDestroyed, GameSignalType::UnitRespawned, GameSignalType::ShowMajorAlert});
}

void MajorAlertsWindow::DisconnectSlots()
{
    StopWatchingSignals();
}

void MajorAlertsWindow::LoadBrushTextures()
{
    // The icons are the entities' own skin and quest brushes, loaded with their definitions.
}

// The clock for starting, ending and fading alerts. UpdateAlert and OnRender must both use it,
// because endTime and dialogTime are stored on this scale.
float MajorAlertsWindow::MatchTime() const
{
    const World* world = client != nullptr ? client->GetWorld() : nullptr;
    return world != nullptr ? world->GetTimeSeconds() : 0.0f;
}

// Gives -1 without a client, the same value the signals use for no team.
int32_t MajorAlertsWindow::ActiveTeamIndex() const
{
    return client != nullptr ? client->GetActivePlayer().TeamIndex() : -1;
}

// A missing client, world or script counts as a refusal, so typed alerts need the whole chain to
// be present.
bool MajorAlertsWindow::IsTypeAllowed(MajorAlertType type) const
{
    const World* world = client != nullptr ? client->GetWorld() : nullptr;
    const WorldScript* script = world != nullptr ? world->GetScript() : nullptr;
    return script != nullptr && script->IsMajorAlertTypeEnabled(type);
}

void MajorAlertsWindow::OnSignal(const GameSignal& signal)
{
    switch (signal.Type())
    {
    case GameSignalType::UnitKilled:
        OnUnitKilled(signal);
        break;
    case GameSignalType::StructureDestroyed:
        OnStructureDestroyed(signal);
        break;
    case GameSignalType::UnitRespawned:
        OnUnitRespawned(signal);
        break;
    case GameSignalType::QuestStarted:
        OnQuestStarted(signal);
        break;
    case GameSignalType::QuestEnded:
        OnQuestEnded(signal);
        break;
    case GameSignalType::ShowMajorAlert:
        OnShowMajorAlert(signal);
        break;
    default:
        ASSERT(false);
        break;
    }
}

// Picks one alert for the kill, in the order first blood, multi kill, kill streak, plain kill, and
// may add an ace on top. The killer's hero is the primary entity and the victim the secondary one.
void MajorAlertsWindow::OnUnitKilled(const GameSignal& signal)
{
    // Every unit's death comes here; only a player's hero killed by a player is announced.
    if (!signal.isHeroKill || signal.killerPlayer == nullptr)
        return;
    if (!ASSERT_AS(signal.killerPlayer->IPlayer() != nullptr, "killerUnitOwner->IPlayer() != NULL"))
        return;
    Entity* hero = signal.killerPlayer->IPlayer()->avatar.Hero();
    if (hero == nullptr)
        return;
    if (signal.isFirstHeroKill)
        ShowAlertOfType(MajorAlertType::FirstBlood, hero);
    else
    {
        MajorAlertType type = MajorAlertType::Invalid;
        const AttackConstData& constants = g_worldConst->attack;
        // The threshold decides the branch and the range decides the type. Once the multi kill
        // threshold is met, the streak is no longer looked at, and a count outside 2 to 5 leaves
        // the type Invalid, so no kill alert is shown.
        if (signal.multiKill >= constants.multiKillMinAlertTriggerAmount)
        {
            // Relies on MultiKill2 to MultiKill5 standing next to each other in the enum: a multi
            // kill of 4 gives MultiKill2 + 4 - 2, which is MultiKill4.
            if (signal.multiKill >= 2 && signal.multiKill <= 5)
                type = static_cast<MajorAlertType>(static_cast<int32_t>(MajorAlertType::MultiKill2) + signal.multiKill -
                                                   2);
        }
        else if (signal.killStreak >= constants.killStreakMinAlertTriggerAmount)
        {
            // The same arithmetic over KillStreak3 to KillStreak7: a streak of 5 gives KillStreak3
            // + 2, which is KillStreak5.
            if (signal.killStreak >= 3 && signal.killStreak <= 7)
                type = static_cast<MajorAlertType>(static_cast<int32_t>(MajorAlertType::KillStreak3) +
                                                   signal.killStreak - 3);
        }
        else
            type = MajorAlertType::NormalKill;
        if (type != MajorAlertType::Invalid)
        {
            MajorAlert* alert = ShowAlertOfType(type, hero);
            if (alert != nullptr)
                SetSecondaryEntity(*alert, signal.entity);
        }
    }
    // Stands outside the choice above, so the kill that wipes out a team queues its own alert and
    // then the ace.
    if (signal.areAllTeamHeroesDead)
        ShowAlertOfType(MajorAlertType::Ace, hero);
}

// Shows the killer first and the structure second. Structures that are neither tower nor lane
// inhibitor pass without an alert.
void MajorAlertsWindow::OnStructureDestroyed(const GameSignal& signal)
{
    const IUnit* unit = signal.entity != nullptr ? signal.entity->IUnit() : nullptr;
    if (unit == nullptr || !unit->Def()->structure.isStructure)
        return;
    MajorAlertType type = MajorAlertType::Invalid;
    // Tested before the tower flag, so a structure carrying both is announced as an inhibitor.
    if (unit->Def()->structure.isLaneInhibitor)
        type = MajorAlertType::LaneInhibitorKilled;
    else if (unit->Def()->structure.isTower)
        type = MajorAlertType::TowerKilled;
    if (type == MajorAlertType::Invalid)
        return;
    MajorAlert* alert = ShowAlertOfType(type, signal.killerUnit);
    if (alert != nullptr)
        SetSecondaryEntity(*alert, signal.entity);
}

// Reacts to lane inhibitors coming back; the respawn of other units ends here without an alert.
void MajorAlertsWindow::OnUnitRespawned(const GameSignal& signal)
{
    const IUnit* unit = signal.entity != nullptr ? signal.entity->IUnit() : nullptr;
    if (unit != nullptr && unit->Def()->structure.isStructure && unit->Def()->structure.isLaneInhibitor)
        ShowAlertOfType(MajorAlertType::LaneInhibitorMadeAlive, signal.entity);
}

void MajorAlertsWindow::OnQuestStarted(const GameSignal& signal)
{
    Entity* activeQuest = signal.entity;
    if (!ASSERT_AS(activeQuest != nullptr, "activeQuest != NULL"))
        return;
    const IQuest* quest = activeQuest->IQuest();
    if (quest != nullptr && quest->Def().triggersMajorAlerts)
        ShowAlertOfType(MajorAlertType::QuestStarted, activeQuest);
}

// The signal's team is the one that finished the quest, and the alert is worded from the viewer's
// side: success for the viewer's own team, failure for another one, expired for -1.
void MajorAlertsWindow::OnQuestEnded(const GameSignal& signal)
{
    Entity* activeQuest = signal.entity;
    if (!ASSERT_AS(activeQuest != nullptr, "activeQuest != NULL"))
        return;
    const IQuest* quest = activeQuest->IQuest();
    if (quest == nullptr || !quest->Def().triggersMajorAlerts)
        return;
    const IQuestDef& questDef = quest->Def();
    MajorAlertType type = MajorAlertType::QuestFinishedFailure;
    const SoundId* sound = &questDef.failureSoundId;
    // Must come before the comparison with the viewer's team, which is also -1 without a client;
    // otherwise an expired quest would be announced as a success there.
    if (signal.teamIndex == -1)
    {
        type = MajorAlertType::QuestFinishedExpired;
        sound = &questDef.expiredSoundId;
    }
    else if (signal.teamIndex == ActiveTeamIndex())
    {
        type = MajorAlertType::QuestFinishedSuccess;
        sound = &questDef.successSoundId;
    }
    MajorAlert* alert = ShowAlertOfType(type, activeQuest);
    // Set right after queuing, because UpdateAlert plays extraSound once, on the alert's first
    // step.
    if (alert != nullptr)
        alert->extraSound = *sound;
}

// Here killerUnit carries the alert's second entity, whatever the event was.
void MajorAlertsWindow::OnShowMajorAlert(const GameSignal& signal)
{
    // The sender chose the alert: no permission is asked.
    MajorAlert* alert = AddAlert(signal.entity, signal.majorAlertDef, signal.teamIndex);
    if (alert != nullptr && signal.killerUnit != nullptr)
        SetSecondaryEntity(*alert, signal.killerUnit);
}

// The enum value is the index into def.alerts, so the order of the types and of the definitions
// must agree. Callers must expect null, for a refused type as well as for an entity AddAlert turns
// down. The team is passed as -1, which leaves the side to the entity.
MajorAlert* MajorAlertsWindow::ShowAlertOfType(MajorAlertType type, Entity* entity)
{
    if (type == MajorAlertType::Invalid || !IsTypeAllowed(type))
        return nullptr;
    const int32_t index = static_cast<int32_t>(type);
    if (!ASSERT(index >= 0 && index < kMajorAlertTypeCount))
        return nullptr;
    return AddAlert(entity, &def.alerts[index], -1);
}

// The returned pointer is borrowed: the queue deletes the alert when it ends, is replaced at the
// front or is cleared, so callers may finish setting it up but must not keep it.
MajorAlert* MajorAlertsWindow::AddAlert(Entity* entity, const MajorAlertDef* _def, int32_t teamIndex)
{
    if (!ASSERT_AS(_def != NULL, "_def != NULL"))
        return nullptr;
    const bool usesEntity = _def->primaryEntityData.usesEntity;
    // The name, icon and side below are read from one of these three parts, so an entity with none
    // of them cannot fill the alert.
    if (usesEntity && (entity == nullptr ||
                       (entity->IUnit() == nullptr && entity->IPlayer() == nullptr && entity->IQuest() == nullptr)))
        return nullptr;
    MajorAlert* alert = new MajorAlert(*_def);
    const int32_t activeTeam = ActiveTeamIndex();
    if (usesEntity)
    {
        alert->entity = entity;
        const bool showsName = _def->primaryEntityData.nameRenderLocation != MajorAlertNameRenderLocation::None;
        // The first part found decides. A unit gives its skin's icon and its owner's name, a
        // player gives a name but no icon, and a quest gives an icon and a name but leaves
        // isFriendly as it was constructed.
        if (const IUnit* unit = entity->IUnit())
        {
            alert->primaryIcon = AlertUnitIcon(*entity);
            if (showsName)
                alert->primaryName = AlertPlayerName(unit->ownership.GetPlayer());
            alert->isFriendly = unit->ownership.TeamIndex() == activeTeam;
        }
        else if (const IPlayer* player = entity->IPlayer())
        {
            if (showsName)
                alert->primaryName = player->name.GetBuffer();
            alert->isFriendly = player->teamIndex == activeTeam;
        }
        else if (const IQuest* quest = entity->IQuest())
        {
            const BrushId* icon = quest->Def().GetQuestIcon(ActivePlayerQuestStatus::Normal);
            if (icon != nullptr)
                alert->primaryIcon = *icon;
            if (showsName)
                alert->primaryName = quest->Def().name.GetText();
        }
    }
    // A given team outranks the side taken from the entity: with teamIndex 1, a viewer of team 1
    // sees the friendly version and a viewer of team 0 the enemy one.
    if (teamIndex != -1)
        alert->isFriendly = activeTeam == teamIndex;
    // Has to follow the name and the side set above.
    alert->BuildTexts();
    if (_def->addToFrontNotBack)
    {
        // A front alert still waiting is kept and moves to second place. With A in front and B
        // behind, a new N gives N, A, B if A has not started, and N, B if it has.
        if (majorAlerts.Count() > 0 && majorAlerts[0]->HasStarted())
        {
            delete majorAlerts[0];
            majorAlerts.RemoveAt(0);
        }
        // Adds a free slot at the end, then shifts from the back so that no pointer is overwritten
        // before it has been moved.
        majorAlerts.PushBack(nullptr);
        for (int32_t i = majorAlerts.Count() - 1; i > 0; --i)
            majorAlerts[i] = majorAlerts[i - 1];
        majorAlerts[0] = alert;
    }
    else
        majorAlerts.PushBack(alert);
    return alert;
}

void MajorAlertsWindow::SetSecondaryEntity(MajorAlert& alert, Entity* unit)
{
    if (unit == nullptr)
        return;
    const IUnit* unitPart = unit->IUnit();
    if (!ASSERT(unitPart != nullptr))
        return;
    const MajorAlertEntityData& data = alert.def->secondaryEntityData;
    if (!data.usesEntity)
        return;
    alert.secondaryIcon = AlertUnitIcon(*unit);
    if (data.nameRenderLocation != MajorAlertNameRenderLocation::None && unitPart->ownership.HasPlayer())
        alert.secondaryName = AlertPlayerName(unitPart->ownership.GetPlayer());
    // AddAlert built the texts before the second name was known, so they are built once more.
    alert.BuildTexts();
}

// The first call sets the times and plays the sounds, and reports false even with a lifetime of
// zero, so a started alert lasts until at least the next step.
bool MajorAlertsWindow::UpdateAlert(MajorAlert& alert)
{
    const float now = MatchTime();
    const MajorAlertDef& alertDef = *alert.def;
    if (!alert.HasStarted())
    {
        alert.endTime = now + alertDef.alertLifetime;
        ++startedAlertCount;
        if (client != nullptr)
        {
            client->PlaySound2d(alert.isFriendly ? alertDef.friendlySoundId : alertDef.enemySoundId);
            client->PlaySound2d(alert.isFriendly ? alertDef.friendlyDialogId : alertDef.enemyDialogId);
            client->PlaySound2d(alert.extraSound);
        }
        alert.dialogTime = now + alertDef.unitDialogDelay;
        return false;
    }
    const bool finished = now >= alert.endTime;
    // The end of the alert counts as well as the delay, so a voice line whose delay is longer than
    // the lifetime is still asked for on the last step.
    if ((now >= alert.dialogTime || finished) && client != nullptr &&
        alertDef.unitDialogType != UnitDialogType::Invalid)
    {
        // Asked again on every step: the hero's voice drops it while one of its lines plays.
        Entity* hero = client->GetActivePlayer().HeroUnit();
        if (hero != nullptr)
            client->PlayUnitDialog(*hero, alertDef.unitDialogType);
    }
    return finished;
}

// Removes at most one alert per step. The next one moves to the front now and is started by the
// following call.
void MajorAlertsWindow::Update()
{
    if (majorAlerts.Count() == 0 || !UpdateAlert(*majorAlerts[0]))
        return;
    delete majorAlerts[0];
    majorAlerts.RemoveAt(0);
}

void MajorAlertsWindow::ClearAlerts()
{
    for (int32_t i = 0; i < majorAlerts.Count(); ++i)
        delete majorAlerts[i];
    majorAlerts.Clear();
}

// Centres the measured text on the layout's rectangle, whether it is narrower or wider. With left
// 100, right 300 and a text of 80, the result runs from 160 to 240; a text of 260 runs from 70 to
// 330. OnRender places the icons against these edges, so they follow the text's length.
Rect MajorAlertsWindow::TextRect(const MajorAlertTextData& data, FontRef& font, const char* text) const
{
    Rect rect = data.layout.CalculateArea(Area(), LayoutScale());
    const int32_t textWidth = static_cast<int32_t>(font.fontId.MeasureTextWidth(text, TextScale()));
    const int32_t width = rect.right - rect.left;
    if (textWidth != width)
    {
        rect.left = rect.left + width / 2 - textWidth / 2;
        rect.right = rect.left + textWidth;
    }
    return rect;
}

bool MajorAlertsWindow::RenderLine(const WindowRenderContext& context, const Rect& rect, FontRef& font,
                                   const MajorAlertTextData& data, const MajorAlert& alert, const char* text,
                                   float alpha) const
{
    Color color = alert.isFriendly ? data.friendlyColor : data.enemyColor;
    // Multiplies, so that a colour translucent by definition stays so while fading.
    color.a *= alpha;
    PaintBatch batch(context.painter, "MajorAlertText");
    batch.AddColoredText(font.fontId.GetFont(), text, TextScale(), FontRect(rect), font.fontStyle, color);
    context.painter->PaintBatch(batch);
    return font.fontId.GetFont() != nullptr && text[0] != '\0';
}

void MajorAlertsWindow::RenderIcon(const WindowRenderContext& context, const BrushId& icon, const Rect& rect,
                                   float alpha) const
{
    Brush* brush = icon.GetBrush();
    if (brush == nullptr)
        return;
    const BrushState state = IsEnabled() ? BrushState::Normal : BrushState::Disabled;
    context.painter->PaintBrush(PaintBrush(rect, Color(1.0f, 1.0f, 1.0f, alpha), brush, static_cast<int32_t>(state),
                                           LayoutScale(), PaintBrush::kModeWithRotation));
}

void MajorAlertsWindow::OnRender(const WindowRenderContext& context)
{
    ProfilerScope scope("MajorAlertsWindow");
    if (majorAlerts.Count() == 0 || context.painter == nullptr)
        return;
    const MajorAlert& alert = *majorAlerts[0];
    const float alpha = alert.Alpha(MatchTime());
    // Written as a negated comparison, so an alpha that is not a number is skipped too.
    if (!(alpha > 0.0f))
        return;
    const MajorAlertDef& alertDef = *alert.def;
    const Rect text = TextRect(alertDef.textData, def.mainTextFont, alert.mainText.GetBuffer());
    if (RenderLine(context, text, def.mainTextFont, alertDef.textData, alert, alert.mainText.GetBuffer(), alpha))
    {
        // Counts the main text alone; the sub text's result is not used.
        ++textFrameCount;
        if (firstDrawnText.IsEmpty())
            firstDrawnText = alert.mainText.GetBuffer();
    }
    if (alertDef.hasSubText)
    {
        const Rect sub = TextRect(alertDef.subTextData, def.subTextFont, alert.subText.GetBuffer());
        RenderLine(context, sub, def.subTextFont, alertDef.subTextData, alert, alert.subText.GetBuffer(), alpha);
    }
    const float s = LayoutScale();
    const auto iconRect = [&](const MajorAlertEntityData& data, bool isPrimary) {
        // An icon without a positive size takes the main text's rectangle.
        if (data.iconSize.x <= 0 || data.iconSize.y <= 0)
            return text;
        Rect rect;
        // The primary icon stands left of the text and the secondary right of it, with a positive
        // x offset widening the gap on either side. At scale 1, a text starting at 400, an icon 60
        // wide and an offset of 10 put the primary icon from 330 to 390.
        rect.left = isPrimary ? text.left - AlertScaled(data.iconSize.x + data.iconOffset.x, s)
                              : text.right + AlertScaled(data.iconOffset.x, s);
        rect.top = text.top + AlertScaled(data.iconOffset.y, s);
        rect.right = rect.left + AlertScaled(data.iconSize.x, s);
        rect.bottom = rect.top + AlertScaled(data.iconSize.y, s);
        return rect;
    };
    if (alertDef.primaryEntityData.usesEntity)
        RenderIcon(context, alert.primaryIcon, iconRect(alertDef.primaryEntityData, true), alpha);
    if (alertDef.secondaryEntityData.usesEntity)
        RenderIcon(context, alert.secondaryIcon, iconRect(alertDef.secondaryEntityData, false), alpha);
}

void MajorAlertsWindow::OnParentAreaChanged()
{
    // The layout is worked out against the parent, so it needs both a parent and a definition
    // whose layout is valid.
    if (Parent() != nullptr && def.layout.isValid)
        ApplyLayout(def.layout);
}
