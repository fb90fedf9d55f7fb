// What one input feedback shows and plays: the HUD area of its message, the message (which may
// hold one parameter), a 2D sound and the voice line of the player's hero.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Sound/SoundId.h"
#include "Core/String/StringId.h"
#include "Game/Input/Feedback/InputFeedbackContextType.h"
#include "Game/Render/Unit/UnitDialogType.h"

class InputFeedbackEntry : public Archivable
{
public:
    // "context", "string", "sound", "unitDialogType".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    InputFeedbackContextType context = InputFeedbackContextType::Invalid;
    StringId string;
    SoundId sound;
    UnitDialogType unitDialogType = UnitDialogType::Invalid;

private:
    template <typename Fields>
    void Visit(Fields fields);
};
