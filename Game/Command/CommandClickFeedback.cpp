/*
 * Routes click feedback through one replaceable instance. The base class's methods do nothing, so
 * commands can call them unconditionally, whether or not a game view has put its own instance in
 * place.
 */
#include "Game/Command/CommandClickFeedback.h"

#include "Core/Utility/ReplaceableInstance.h"
namespace
{
ReplaceableInstance<CommandClickFeedback> g_feedback;
} // namespace

CommandClickFeedback& GetCommandClickFeedback()
{
    return g_feedback.Get();
}

void SetCommandClickFeedback(CommandClickFeedback* feedback)
{
    g_feedback.Set(feedback);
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
