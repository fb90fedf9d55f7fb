// The click feedback of a client that shows its matches: the user-interface constants' click
// effects as point effects of the client's world effects, on the ground or riding on the unit
// clicked, and the hero's voice lines through its unit dialog. Cinematic mode is the "Display"
// setting cinematicModeEnabled. The client installs it with its main view and restores the neutral
// feedback when it goes.
#pragma once

#include "Game/Command/CommandClickFeedback.h"

class EffectId;
class WorldClient;

class GameViewCommandClickFeedback : public CommandClickFeedback
{
public:
    // The client must outlive the feedback.
    explicit GameViewCommandClickFeedback(WorldClient& worldClient);

    bool IsCinematicModeEnabled() const override;
    // Nothing before the client has its world effects, or without the constants.
    void PlayPointEffect(CommandClickEffect effect, const Vector3& position) override;
    // The effect follows the unit and takes its size from the unit's selection radius.
    void PlayEffectOnUnit(CommandClickEffect effect, Entity& unit) override;
    void PlayVoiceLine(Entity& hero, UnitDialogType dialogType, Entity* target) override;

    // The user-interface constants' effect of the click; null for another value or without them.
    static const EffectId* ClickEffectId(CommandClickEffect effect);

private:
    WorldClient& worldClient;
};
