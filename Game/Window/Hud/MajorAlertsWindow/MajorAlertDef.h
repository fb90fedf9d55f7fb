// One big announcement of a match (first blood, a tower down, night falling): its texts for
// friendly and enemy viewers, its sounds and voice line, the entities it shows and its timing.
// Declared by the major-alerts window for each alert type and by game modes, quests and entity
// definitions for alerts of their own.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Sound/SoundId.h"
#include "Game/Render/Unit/UnitDialogType.h"
#include "Game/Window/Hud/MajorAlertsWindow/MajorAlertEntityData.h"
#include "Game/Window/Hud/MajorAlertsWindow/MajorAlertTextData.h"

class MajorAlertDef : public Archivable
{
public:
    // "textData", "hasSubText", "subTextData" (only with a sub text), "friendlySoundId",
    // "enemySoundId", "friendlyDialogId", "enemyDialogId", "primaryEntityData",
    // "secondaryEntityData", "alertLifetime", "fadeInDuration", "fadeOutDuration",
    // "addToFrontNotBack", "unitDialogType", "unitDialogDelay".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    MajorAlertTextData textData;
    bool hasSubText = false;
    MajorAlertTextData subTextData;
    SoundId friendlySoundId;
    SoundId enemySoundId;
    SoundId friendlyDialogId;
    SoundId enemyDialogId;
    MajorAlertEntityData primaryEntityData;
    MajorAlertEntityData secondaryEntityData;
    // Seconds.
    float alertLifetime = 0.0f;
    float fadeInDuration = 0.0f;
    float fadeOutDuration = 0.0f;
    // The alert replaces a started one in front of the queue instead of waiting behind it.
    bool addToFrontNotBack = false;
    // The voice line the local hero speaks, unitDialogDelay seconds after the alert starts.
    UnitDialogType unitDialogType = UnitDialogType::Invalid;
    float unitDialogDelay = 0.0f;

private:
    template <typename Io>
    void Visit(Io& io);
};
