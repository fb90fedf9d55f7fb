#include "Game/Command/CommandClickFeedback.h"

namespace
{
CommandClickFeedback g_neutralFeedback;
CommandClickFeedback* g_feedback = &g_neutralFeedback;
} // namespace

CommandClickFeedback& GetCommandClickFeedback()
{
    return *g_feedback;
}

void SetCommandClickFeedback(CommandClickFeedback* feedback)
{
    g_feedback = feedback != nullptr ? feedback : &g_neutralFeedback;
}

bool CommandClickFeedback::IsCinematicModeEnabled() const
{
    return false;
}

void CommandClickFeedback::PlayPointEffect(CommandClickEffect, const Vector3&)
{
}

void CommandClickFeedback::PlayEffectOnUnit(CommandClickEffect, Entity&)
{
}

void CommandClickFeedback::PlayVoiceLine(Entity&, UnitDialogType, Entity*)
{
}
