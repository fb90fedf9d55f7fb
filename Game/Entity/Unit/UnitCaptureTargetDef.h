// The capture-target part of a unit definition ("captureTarget"): an objective a hero captures by
// channelling its capture ability on it, how fast, what it asks of the capturer and what it pays.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Effect/EffectId.h"
#include "Core/Sound/SoundId.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Player/Assets.h"
#include "Game/Entity/Target/TargetFilter.h"
#include "Game/Input/Feedback/InputFeedbackId.h"
#include "Game/World/Const/UnitConstEffect.h"

#include <cstdint>

class UnitCaptureTargetDef : public Archivable
{
public:
    // "isCaptureTarget", and only when set the other keys in the order of the members below.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    bool isCaptureTarget = false;
    int32_t captureSourceCaptureAbilityIndex = 0;
    // An item the capturer's player must hold; empty for none.
    EntityDefId captureSourceRequiredQuestItem;
    InputFeedbackId failedRequiredQuestItemFeedbackId = InputFeedbackId::Invalid;
    TargetFilter targetFilter;
    // Seconds of the slow first phase, which yields 3 percent, and of the normal phase, which
    // yields the rest; not positive: the phase's share comes in one tick.
    float slowCaptureRateTime = -1.0f;
    float normalCaptureRateTime = -1.0f;
    // Looped while the normal phase runs.
    UnitConstEffect captureProgressEffect;
    EffectId captureCompletedEffectId;
    SoundId captureCompletedSoundId;
    // Progress decays over decayTime seconds from 100 percent instead of being lost at once.
    bool hasProgressDecay = false;
    float decayTime = 0.0f;
    bool captureGivesReward = false;
    // Gold for the capturer's player and experience for the capturer.
    Assets captureCompletedAssetReward;
    float captureCompletedExperienceReward = 0.0f;

private:
    template <typename Io>
    void Visit(Io& io);
};
