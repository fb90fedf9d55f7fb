/*
 * Turns a quest into calls on the shared GameInfoCardRenderer, which stacks the lines and tracks
 * the card's size. The caller fills in the quest, its schedule index and the time as the card
 * needs them, then calls one of the public Render methods, which compose their cards from the
 * private Add steps. Two sources are combined: the quest part gives state, texts and rewards,
 * while the outcome for the active player is looked up in the world's schedule by index. Both must
 * therefore describe the same quest. Blocks are wrapped in BeginSection and AddSectionGap, which
 * have to stay paired on every path.
 */
#include "Game/Window/InfoCard/GameInfoCardQuestRenderer.h"

#include "Core/String/DynamicString.h"
#include "Core/String/FixedString.h"
#include "Core/Time/TimeOfDay.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Entity/Quest/QuestBehavior.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitSkinGroupDef.h"
#include "Game/Window/InfoCard/GameInfoCardItemRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardRendererDef.h"
#include "Game/World/Quest/WorldQuests.h"
#include "Game/World/World.h"
#include "Game/World/WorldPlayers.h"
#include "Game/World/WorldTeams.h"
#include "Game/WorldClient/WorldClientActivePlayerView.h"
#include "Game/WorldClient/WorldClientRoles.h"

#include <cmath>
#include <cstdio>

namespace
{
// The look of an instruction line by how its step stands: the current step as a label, a step
// not begun as plain description, and finished steps and side tasks greyed out.
struct InstructionLook
{
    GameInfoCardTextColor color;
    GameInfoCardTextFont font;
};

InstructionLook LookOf(QuestInstructionStatusType status)
{
    switch (status)
    {
    case QuestInstructionStatusType::Inactive:
        return {GameInfoCardTextColor::Description, GameInfoCardTextFont::Description};
    case QuestInstructionStatusType::Active:
        return {GameInfoCardTextColor::Label, GameInfoCardTextFont::Label};
    case QuestInstructionStatusType::Complete:
    case QuestInstructionStatusType::Optional:
        return {GameInfoCardTextColor::Disabled, GameInfoCardTextFont::Description};
    // A status outside the four is reported but still gets a look, that of a step not begun, so
    // the instruction's text appears all the same.
    default:
        ASSERT(false);
        return {GameInfoCardTextColor::Description, GameInfoCardTextFont::Description};
    }
}
} // namespace

// Only a reference is kept, so the renderer must outlive this object.
GameInfoCardQuestRenderer::GameInfoCardQuestRenderer(GameInfoCardRenderer& renderer_)
    : renderer(renderer_)
{
}

IQuest* GameInfoCardQuestRenderer::Quest() const
{
    return quest != nullptr ? quest->IQuest() : nullptr;
}

// The state is checked before the first line is added, so an invalid quest leaves the renderer
// untouched. The result appears only for a finished quest and the time limit only for an
// unfinished one, so a card never holds both.
void GameInfoCardQuestRenderer::RenderQuest()
{
    const IQuest* part = Quest();
    if (part == nullptr || !ASSERT_AS(part->state != QuestState::Invalid, "questState != QuestState::Invalid"))
        return;
    AddQuestTitle(*part);
    AddResult(*part);
    AddTimeLimit(*part);
    // The section makes the gap depend on the text: AddSectionGap adds space only if something
    // with height came since this call, so an empty description leaves no hole above the rewards.
    renderer.BeginSection();
    renderer.AddMultiLineText(GameInfoCardTextFont::Description, GameInfoCardTextColor::Description,
                              part->Def().desc.GetText());
    renderer.AddSectionGap();
    AddRewards(*part);
}

// Differs from RenderQuest in what follows the result: the instruction steps take the place of the
// description, and no rewards are listed.
void GameInfoCardQuestRenderer::RenderQuestTitle()
{
    const IQuest* part = Quest();
    if (part == nullptr || !ASSERT_AS(part->state != QuestState::Invalid, "questState != QuestState::Invalid"))
        return;
    AddQuestTitle(*part);
    AddResult(*part);
    AddInstructions(*part);
    AddTimeLimit(*part);
}

void GameInfoCardQuestRenderer::RenderSummary()
{
    const IQuest* part = Quest();
    if (part == nullptr)
        return;
    const GameInfoCardQuestRendererDef& def = renderer.GetDef().questRendererDef;
    renderer.AddTitle(GameInfoCardTitleType::Standard, part->Def().objectiveSummaryIcon.GetBrush(),
                      def.summaryTitle.GetText());
    // May add nothing, for instance when the quest's behavior has no team summary values; the card
    // is then its title alone.
    AddProgress(*part);
}

void GameInfoCardQuestRenderer::RenderRewards()
{
    const IQuest* part = Quest();
    if (part == nullptr)
        return;
    const GameInfoCardQuestRendererDef& def = renderer.GetDef().questRendererDef;
    renderer.AddTitle(GameInfoCardTitleType::Standard, def.rewardsIcon.GetBrush(), def.rewardsTitle.GetText());
    AddRewards(*part);
}

void GameInfoCardQuestRenderer::RenderTimeline()
{
    // Also an infinite time: it has no text to show.
    if (!(time >= 0.0f))
        return;
    const GameInfoCardQuestRendererDef& def = renderer.GetDef().questRendererDef;
    renderer.AddTitle(GameInfoCardTitleType::Standard, def.timelineIcon.GetBrush(), def.timelineTitle.GetText());
    char text[32];
    // The returned flag is not needed: a time that cannot be shown, such as one above
    // kMaxShownSeconds, leaves text as an empty string, and the line below then shows its label
    // without a value.
    FormatTime(time, text, sizeof(text));
    const StringId& label = Quest() != nullptr ? def.timeRemainingInQuestText : def.timeUntilQuestText;
    renderer.BeginSection();
    renderer.AddLabelAndValue(GameInfoCardTextColor::Cooldown, label.GetText(), text);
    renderer.AddSectionGap();
}

bool GameInfoCardQuestRenderer::FormatTime(float seconds, char* text, int32_t capacity)
{
    if (capacity <= 0)
        return false;
    // Written before the checks so that a caller who ignores the result still holds a terminated
    // string. Only a capacity of 0 or less leaves the buffer untouched.
    text[0] = '\0';
    if (!std::isfinite(seconds) || seconds < 0.0f || seconds > kMaxShownSeconds)
        return false;
    const TimeOfDay split(seconds);
    // The text has no field for hours, so they are counted as minutes: 3725 seconds split into 1
    // hour, 2 minutes and 5 seconds, which gives 62 and prints "62:05". The minutes are padded
    // with a space and the seconds with a zero, so 65 seconds print as " 1:05".
    const float minutes = split.hours * 60.0f + split.minutes;
    std::snprintf(text, static_cast<size_t>(capacity), "%2.0f:%02.0f", static_cast<double>(minutes),
                  static_cast<double>(split.seconds));
    return true;
}

void GameInfoCardQuestRenderer::AddQuestTitle(const IQuest& part)
{
    // Result can be -1, so the range is tested before the cast to the enumeration. Without a
    // result, or when the definition has no icon for it, AddTitle gets null and the title text
    // starts at the line's left edge.
    const int32_t result = Result();
    const BrushId* icon = result >= 0 && result < kActivePlayerQuestStatusCount
                              ? part.Def().GetQuestIcon(static_cast<ActivePlayerQuestStatus>(result))
                              : nullptr;
    renderer.AddTitle(GameInfoCardTitleType::Standard, icon != nullptr ? icon->GetBrush() : nullptr,
                      part.Def().name.GetText());
}

int32_t GameInfoCardQuestRenderer::Result() const
{
    // The quest entity supplies only the world; which quest is asked about depends on questIndex
    // alone. An index of another scheduled quest would give that quest's outcome.
    const World* world = quest != nullptr ? quest->World() : nullptr;
    if (world == nullptr || !world->Quests().IsQuestIndexValid(questIndex))
        return -1;
    return static_cast<int32_t>(world->Quests().QuestState(questIndex));
}

const char* GameInfoCardQuestRenderer::FormatWithTeamName(const IQuest& part, const StringId& format, int32_t teamIndex)
{
    const World* world = part.ThisEntity()->World();
    // A negative index is not looked up. AddProgress passes -1 when there is no client, and the
    // format is then filled with an empty name.
    const Entity* team = world != nullptr && teamIndex >= 0 ? world->Teams().GetTeam(teamIndex) : nullptr;
    ITeam::Name name;
    if (team != nullptr && team->ITeam() != nullptr)
        name = team->ITeam()->GetName();
    // The returned pointer refers to the renderer's shared value text, which the next call formats
    // over. Hand it to the renderer at once, as the callers here do, and never hold two results
    // together.
    DynamicString& text = renderer.GetValueText();
    format.Format(text, name.GetBuffer());
    return text.GetBuffer();
}

void GameInfoCardQuestRenderer::AddResult(const IQuest& part)
{
    if (part.state != QuestState::Finished)
        return;
    const GameInfoCardQuestRendererDef& def = renderer.GetDef().questRendererDef;
    // Compared as integers because Result may be -1, which none of these cases match. A finished
    // quest therefore needs a questIndex that the schedule holds; otherwise the default case
    // reports it and no result line is added.
    switch (Result())
    {
    case static_cast<int32_t>(ActivePlayerQuestStatus::Expired):
        renderer.AddText(GameInfoCardTextFont::Description, GameInfoCardTextColor::Unavailable,
                         def.questExpiredText.GetText());
        break;
    case static_cast<int32_t>(ActivePlayerQuestStatus::Won):
        renderer.AddText(GameInfoCardTextFont::Description, GameInfoCardTextColor::Positive,
                         FormatWithTeamName(part, def.winningTeamFormat, part.winningTeamIndex));
        break;
    // The name shown is still the winner's, as in the case above; only the colour tells a defeat
    // from a victory.
    case static_cast<int32_t>(ActivePlayerQuestStatus::Lost):
        renderer.AddText(GameInfoCardTextFont::Description, GameInfoCardTextColor::Negative,
                         FormatWithTeamName(part, def.winningTeamFormat, part.winningTeamIndex));
        break;
    default:
        ASSERT(false);
        break;
    }
}

void GameInfoCardQuestRenderer::AddTimeLimit(const IQuest& part)
{
    // The negated comparison turns away a limit of 0, a negative one and also NaN, for which every
    // ordered comparison is false.
    if (part.state == QuestState::Finished || !(part.Def().timeLimit > 0.0f))
        return;
    char text[32];
    FormatTime(part.Def().timeLimit, text, sizeof(text));
    renderer.BeginSection();
    renderer.AddLabelAndValue(GameInfoCardTextColor::Description,
                              renderer.GetDef().questRendererDef.timeLimitText.GetText(), text);
    renderer.AddSectionGap();
}

void GameInfoCardQuestRenderer::AddProgress(const IQuest& part)
{
    const QuestBehavior* behavior = part.Behavior();
    const World* world = part.ThisEntity()->World();
    // HasTeamSummaryValues decides about the whole block: without it the player values are not
    // listed either.
    if (behavior == nullptr || world == nullptr || !behavior->HasTeamSummaryValues())
        return;
    WorldClientRoles* client = world->GetWorldClient();
    const GameInfoCardQuestRendererDef& def = renderer.GetDef().questRendererDef;
    QuestBehavior::ValueText value;
    // The first pass is the active player's own team and the second the enemy team, which fixes
    // both the order on the card and the two colours.
    for (int32_t relation = 0; relation < 2; ++relation)
    {
        int32_t teamIndex = -1;
        if (client != nullptr)
            teamIndex =
                relation == 0 ? client->GetActivePlayer().TeamIndex() : client->GetActivePlayer().EnemyTeamIndex();
        // The one value buffer serves the team line and, further down, every player line. The team
        // line has to be added before PerPlayerValueText writes into it.
        behavior->TeamSummaryValueText(value, teamIndex);
        renderer.BeginSection();
        renderer.AddLabelAndValue(relation == 0 ? GameInfoCardTextColor::Friendly : GameInfoCardTextColor::Enemy,
                                  FormatWithTeamName(part, def.perTeamValueFormat, teamIndex), value.GetBuffer());
        renderer.AddSectionGap();
        // The team's section is already closed here, so moving on to the other team leaves no
        // section open.
        if (!behavior->HasPerPlayerValues())
            continue;
        // Opened even if no player ends up listed, since a section without height adds no gap when
        // it is closed.
        renderer.BeginSection();
        // A team the world does not have has no players to list.
        if (teamIndex != -1)
        {
            for (int32_t playerIndex : part.GetPlayersSortedByValue(teamIndex))
            {
                // One bad index is reported and passed over; the remaining players are still
                // listed.
                if (!ASSERT_AS(playerIndex >= 0 && playerIndex < WorldPlayers::kMaxPlayerCount,
                               "players.IsIndexValid(i)"))
                    continue;
                const Entity* player = world->Players().GetPlayer(playerIndex);
                const Entity* hero =
                    player != nullptr && player->IPlayer() != nullptr ? player->IPlayer()->avatar.Hero() : nullptr;
                // A player without a hero, or whose hero has no unit part, gets no line at all,
                // because the icon is read from the hero's unit.
                if (hero == nullptr || hero->IUnit() == nullptr)
                    continue;
                const UnitSkinGroupDef* group = hero->IUnit()->skins.GetCurrentSkinGroupDef();
                behavior->PerPlayerValueText(value, playerIndex);
                // The icon is passed as the label's, so it stands before the player's name.
                // Without a skin group it is null, and AddLabel then reserves no room for it.
                renderer.AddLabelAndValue(GameInfoCardTextColor::Info, player->IPlayer()->name.GetBuffer(),
                                          value.GetBuffer(),
                                          group != nullptr ? group->ui.selectionIcon.GetBrush() : nullptr);
            }
        }
        renderer.AddSectionGap();
    }
}

void GameInfoCardQuestRenderer::AddInstructions(const IQuest& part)
{
    // Instructions are the client's: a world without one has none to show.
    const World* world = part.ThisEntity()->World();
    if (world == nullptr || world->GetWorldClient() == nullptr)
        return;
    const QuestInstructionStates states = part.GetInstructionStates();
    for (const QuestInstructionState& line : states.primary)
    {
        const InstructionLook look = LookOf(line.statusType);
        // Each step is a section of its own, which puts a gap after every step that has text.
        renderer.BeginSection();
        renderer.AddMultiLineText(look.font, look.color, line.text);
        renderer.AddSectionGap();
    }
    // Leaving here keeps the heading for side tasks off a card that has none.
    if (states.secondary.Count() == 0)
        return;
    renderer.BeginSection();
    renderer.AddText(GameInfoCardTextFont::SubTitle, GameInfoCardTextColor::SubTitle,
                     renderer.GetDef().questRendererDef.optionalInstructionHeaderText.GetText());
    renderer.AddSectionGap();
    for (const QuestInstructionState& line : states.secondary)
    {
        const InstructionLook look = LookOf(line.statusType);
        renderer.BeginSection();
        renderer.AddMultiLineText(look.font, look.color, line.text);
        renderer.AddSectionGap();
    }
}

void GameInfoCardQuestRenderer::AddRewards(const IQuest& part)
{
    const GameInfoCardQuestRendererDef& def = renderer.GetDef().questRendererDef;
    // Height counts only towards the innermost open section. The gold line belongs to the section
    // opened inside this one, so this one closes at height 0 and adds no second gap after the
    // gold.
    renderer.BeginSection();
    const float gold = part.Def().assetReward.GetGold();
    if (gold > 0.0f)
    {
        char text[64];
        // round moves halves away from zero, so 2.5 gold shows as 3; "%.0f" alone would normally
        // take an exact half to the even number and print 2.
        std::snprintf(text, sizeof(text), "%.0f", static_cast<double>(std::round(gold)));
        renderer.BeginSection();
        renderer.AddIconAndText(GameInfoCardTextFont::Value, GameInfoCardTextColor::Cost, def.goldIcon.GetBrush(),
                                text);
        renderer.AddSectionGap();
    }
    renderer.AddSectionGap();

    // The reward record holds items and a text only: the ability rewards of the card's layout
    // have no source and add nothing.
    const QuestBehavior* behavior = part.Behavior();
    // Gold comes from the definition and has been added by now; items and the reward text need the
    // behavior.
    if (behavior == nullptr)
        return;
    const QuestRewardItems rewards = behavior->GetRewardItems();
    // As with the gold, every item opens its own sections inside this one, so this outer section
    // adds no gap of its own.
    renderer.BeginSection();
    for (Entity* item : rewards.items)
        AddRewardItem(item, part.questLevel);
    for (Entity* item : rewards.otherItems)
        AddRewardItem(item, part.questLevel);
    renderer.AddSectionGap();
    if (!rewards.description.IsEmpty())
    {
        renderer.BeginSection();
        renderer.AddMultiLineText(GameInfoCardTextFont::Description, GameInfoCardTextColor::Description,
                                  rewards.description.GetBuffer());
        renderer.AddSectionGap();
    }
}

void GameInfoCardQuestRenderer::AddRewardItem(Entity* item, int32_t level)
{
    // This has to come before the definition is dereferenced below. An entry that fails is
    // reported and left out, and the caller goes on with the next item.
    if (!ASSERT_AS(item != nullptr && item->IItem() != nullptr && item->IItem()->Def() != nullptr && item->IsProxy(),
                   "item != NULL && item->IItem() != NULL && item->IsProxy()"))
        return;
    const IItemDef& def = *item->IItem()->Def();
    renderer.BeginSection();
    renderer.AddIconAndText(GameInfoCardTextFont::SubTitle, GameInfoCardTextColor::SubTitle, def.icon.GetBrush(),
                            def.name.GetText());
    renderer.AddSectionGap();
    // The item's body is written through the same renderer, so it continues at the pen right below
    // the name and counts into this card's size.
    GameInfoCardItemRenderer body(renderer);
    // The level passed on is the quest's, so the item is described for the level of the quest that
    // grants it.
    body.SetItem(item, level);
    body.isLoreAllowed = true;
    body.showPurchasePrice = true;
    body.isGlyphEnabled = true;
    body.showSellPrice = false;
    // Separate from the name's section, so a gap stands between the name and the body.
    renderer.BeginSection();
    body.RenderBody();
    renderer.AddSectionGap();
}
