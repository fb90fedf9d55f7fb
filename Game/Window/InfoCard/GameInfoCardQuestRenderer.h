// The cards of the quest window's panels: a quest's whole card for the quest sequence, its title,
// result, instructions and time limit for the title panel, the teams' and players' progress for
// the status panel, its rewards for the reward panel, and the time left in the running quest or
// until the next one for the timeline. Every card but the timeline's draws nothing without a quest
// that has its quest part. A value the caller builds on its stack for one card; allocates nothing
// once the renderer's buffers have grown.
#pragma once

#include <cstdint>

class Entity;
class GameInfoCardRenderer;
class IQuest;
class StringId;

class GameInfoCardQuestRenderer
{
public:
    // The longest time the cards show: TimeOfDay folds whole days away past it, which would show
    // a far time as a near one.
    static constexpr float kMaxShownSeconds = 24.0f * 60.0f * 60.0f;

    explicit GameInfoCardQuestRenderer(GameInfoCardRenderer& renderer);

    // An invalid quest state is reported and draws nothing.
    void RenderQuest();
    void RenderQuestTitle();
    void RenderSummary();
    void RenderRewards();
    // Only for a time of 0 or more; labelled by whether a quest runs.
    void RenderTimeline();

    // "%2.0f:%02.0f" of the minutes (hours folded in) and the seconds left over; false, with the
    // text left empty, for a time that is negative, not finite or above kMaxShownSeconds.
    static bool FormatTime(float seconds, char* text, int32_t capacity);

    // Not owned; may be null.
    Entity* quest = nullptr;
    // Among the world's scheduled quests; -1 when not given.
    int32_t questIndex = -1;
    // Seconds the timeline shows; -1 when not given.
    float time = -1.0f;

private:
    // The quest part of the quest; null without either.
    IQuest* Quest() const;
    void AddQuestTitle(const IQuest& part);
    void AddResult(const IQuest& part);
    void AddTimeLimit(const IQuest& part);
    void AddProgress(const IQuest& part);
    void AddInstructions(const IQuest& part);
    void AddRewards(const IQuest& part);
    void AddRewardItem(Entity* item, int32_t level);
    // The result of the quest at questIndex for the active player (the index of
    // ActivePlayerQuestStatus); -1 for an index the world's schedule does not hold.
    int32_t Result() const;
    // format with the display name of the quest world's team as its parameter, into the
    // renderer's value text; the name is empty when no team has the index.
    const char* FormatWithTeamName(const IQuest& part, const StringId& format, int32_t teamIndex);

    GameInfoCardRenderer& renderer;
};
