/*
 * Plays a unit's spoken lines and holds at most one active line across all dialog types.
 * PlayDialog filters a request, sets up the per-type states from the current skin when needed, and
 * hands over to Play, which picks a line, decides whether the local player hears it and starts the
 * sound. The started instance and its type's state point at each other, so OnSoundInstanceFinished
 * and ResetStates clear both ends. ResetStates has to run before destruction; after it the next
 * request sets up again.
 */
#include "Game/Entity/Unit/UnitDialog.h"

#include "Core/Math/RandomStream.h"
#include "Core/Sound/PlaySoundParams.h"
#include "Core/Sound/SoundDef.h"
#include "Core/Sound/SoundInstance.h"
#include "Core/Sound/SoundSystem.h"
#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Skin/ISkinDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitDialogDef.h"
#include "Game/World/Detect/DetectGrid.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClientActivePlayerView.h"
#include "Game/WorldClient/WorldClientRoles.h"

#include <cfloat>

namespace
{
// A line let go fades out rather than stopping dead.
constexpr float kUnitDialogFadeOutSeconds = 0.5f;
} // namespace

UnitDialog::UnitDialog(IUnit& unit)
    : unit(unit)
{
}

UnitDialog::~UnitDialog()
{
    // Nothing is released here: the checks only confirm that ResetStates emptied the special cases
    // and let go of any sound that would still call back into this object.
    for (int32_t i = 0; i < kUnitDialogTypeCount; ++i)
    {
        ASSERT_AS(dialogTypeStates[i].specialCaseStates.Count() == 0,
                  "dialogTypeStates.At(i).specialCaseStates.Count() == 0");
        ASSERT_AS(dialogTypeStates[i].activeSoundInstance == nullptr,
                  "dialogTypeStates.At(i).activeSoundInstance == NULL");
    }
}

void UnitDialog::Setup()
{
    // With no current skin nothing is touched, so on a first call isSetup stays false, PlayDialog
    // drops the request and the next one tries again.
    ISkinDef* skinDef = unit.skins.GetCurrentSkinDef();
    if (skinDef == nullptr)
        return;
    // Has to come before the loop, which appends special cases: a second setup would otherwise add
    // them again behind the old ones.
    ResetStates();
    for (int32_t i = 0; i < kUnitDialogTypeCount; ++i)
    {
        UnitDialogTypeState& state = dialogTypeStates[i];
        state.listener = this;
        state.typeDef = skinDef->dialogTable.At(static_cast<UnitDialogType>(i));
        // The lowest float lets the first request pass the restart time. Setting up again
        // therefore also forgets when each type last played.
        state.lastPlayTime = -FLT_MAX;
        state.normalState = UnitDialogLineSet();
        if (state.typeDef == nullptr)
            continue;
        // The line sets point into the skin's definition rather than copy it, so they have to be
        // reset before that definition goes away.
        state.normalState.lines = &state.typeDef->soundDefs;
        for (UnitDialogSpecialCase& specialCase : state.typeDef->specialCases)
        {
            UnitDialogLineSet& set = state.specialCaseStates.PushBack();
            set = UnitDialogLineSet();
            set.lines = &specialCase.soundDefs;
            set.isSpecial = true;
            set.percentChanceToPlay = specialCase.percentChanceToPlay;
            set.constraint = &specialCase.playConstraint;
        }
    }
    isSetup = true;
}

void UnitDialog::ResetStates()
{
    for (int32_t i = 0; i < kUnitDialogTypeCount; ++i)
    {
        UnitDialogTypeState& state = dialogTypeStates[i];
        state.listener = nullptr;
        state.typeDef = nullptr;
        state.normalState.lines = nullptr;
        state.normalState.constraint = nullptr;
        state.specialCaseStates.Clear();
        if (state.activeSoundInstance != nullptr)
        {
            state.activeSoundInstance->StartFade(0.0f, kUnitDialogFadeOutSeconds);
            // The unit no longer hears of the line it let go.
            state.activeSoundInstance->callback = nullptr;
            state.activeSoundInstance = nullptr;
        }
    }
    isSetup = false;
}

void UnitDialog::OnSoundInstanceFinished(SoundInstance* instance)
{
    for (int32_t i = 0; i < kUnitDialogTypeCount; ++i)
    {
        UnitDialogTypeState& state = dialogTypeStates[i];
        // The null test matters: a null instance would equal the empty slot of an idle type and
        // then be dereferenced. An instance no type holds is ignored.
        if (instance == nullptr || state.activeSoundInstance != instance)
            continue;
        instance->StartFade(0.0f, kUnitDialogFadeOutSeconds);
        instance->callback = nullptr;
        state.activeSoundInstance = nullptr;
        return;
    }
}

SoundInstance* UnitDialog::GetActiveSoundInstance() const
{
    for (int32_t i = 0; i < kUnitDialogTypeCount; ++i)
    {
        if (dialogTypeStates[i].activeSoundInstance != nullptr)
            return dialogTypeStates[i].activeSoundInstance;
    }
    return nullptr;
}

void UnitDialog::PlayDialog(const PlayUnitDialogParams& params)
{
    if (params.dialogType == UnitDialogType::Invalid)
        return;
    Entity* speaker = unit.ThisEntity();
    if (speaker->IsProxy() && !params.allowOnProxy)
        return;
    if (unit.death.IsDead() && params.dialogType != UnitDialogType::Death)
        return;
    // Setup can fail for want of a skin, hence the second look at the flag.
    if (!isSetup)
        Setup();
    if (!isSetup)
        return;
    // A running line is neither interrupted nor queued behind; the new request is simply dropped,
    // whatever its type.
    if (GetActiveSoundInstance() != nullptr)
        return;
    const int32_t i = static_cast<int32_t>(params.dialogType);
    if (!dialogTypeStates.IsIndexValid(i))
        return;
    UnitDialogTypeState& state = dialogTypeStates[i];
    if (state.listener == nullptr || state.typeDef == nullptr)
        return;
    Play(state, params);
}

void UnitDialog::Play(UnitDialogTypeState& state, const PlayUnitDialogParams& params)
{
    ASSERT_AS(state.listener != nullptr && state.typeDef != nullptr, "IsSetup()");
    Entity* speaker = unit.ThisEntity();
    const float now = RealTime::GetSeconds();
    // Strictly more than the restart time must have passed for this type: with 5 seconds and a
    // last play at 100, a request at 105 is refused and one at 106 goes on.
    if (!params.ignoreRestartTime && !(now - state.lastPlayTime > state.typeDef->minRestartTime))
        return;
    if (!ASSERT(g_randomStream != nullptr))
        return;
    UnitDialogLine* line = nullptr;
    // Special cases are tried in the definition's order and the first to yield a line wins; the
    // normal lines are only the fallback.
    for (UnitDialogLineSet& special : state.specialCaseStates)
    {
        line = special.ChooseLine(params.other, speaker, *g_randomStream);
        if (line != nullptr)
            break;
    }
    if (line == nullptr)
        line = state.normalState.ChooseLine(params.other, speaker, *g_randomStream);
    if (line == nullptr)
        return;
    SoundDef* def = line->soundId.GetSoundDef();
    // A line that is not heard is not replaced by another choice, and the restart time is left
    // alone, so the type may try again at once.
    if (def == nullptr || !IsHeard(def->type, params.allowOnProxy) || g_soundSystem == nullptr)
        return;
    // The kind's restart time governs, not the sound's own limits.
    PlaySoundParams play;
    play.def = def;
    play.ignoreLimits = true;
    SoundInstance* instance = nullptr;
    if (def->is3d)
    {
        play.position = unit.basis.Basis().position;
        instance = g_soundSystem->PlaySound3d(play);
    }
    else
        instance = g_soundSystem->PlaySound2d(play);
    if (instance == nullptr)
        return;
    // Reached only when a sound really started, so a failed start neither occupies the unit nor
    // begins the restart time.
    state.activeSoundInstance = instance;
    instance->callback = this;
    state.lastPlayTime = now;
}

bool UnitDialog::IsHeard(SoundType soundType, bool allowOnProxy) const
{
    Entity* speaker = unit.ThisEntity();
    const World* world = speaker->World();
    // Without a world, a client or a hero the hero stays null, and only a proxy with allowOnProxy
    // can still be heard.
    WorldClientRoles* client = world != nullptr ? world->GetWorldClient() : nullptr;
    const Entity* hero = client != nullptr ? client->GetActivePlayer().HeroUnit() : nullptr;
    const bool isOwnOrShown = (hero != nullptr && speaker == hero) || (allowOnProxy && speaker->IsProxy());
    switch (soundType)
    {
    case SoundType::VoiceSolo:
        return isOwnOrShown;
    case SoundType::VoiceGroup:
        // A group voice is also heard from other units, provided the detect grid's test between
        // the player's hero and the speaker passes.
        return isOwnOrShown || (hero != nullptr && DetectGrid::IsUnitDetectedBy(hero, speaker));
    default:
        // Any other sound type is a mistake in the dialog's data: it is reported and stays silent.
        ASSERT_AS(false, "false");
        return false;
    }
}

void UnitDialog::PreloadResources(bool currentSkinGroupOnly)
{
    unit.skins.ForEachSkinDef(currentSkinGroupOnly, [](ISkinDef& skinDef) {
        for (int32_t i = 0; i < kUnitDialogTypeCount; ++i)
        {
            UnitDialogTypeDef* typeDef = skinDef.dialogTable.At(static_cast<UnitDialogType>(i));
            if (typeDef == nullptr)
                continue;
            // The returned definitions are dropped on purpose; the lookup itself is what is
            // wanted, for normal and special lines alike.
            for (UnitDialogLine& line : typeDef->soundDefs)
                line.soundId.GetSoundDef();
            for (UnitDialogSpecialCase& specialCase : typeDef->specialCases)
            {
                for (UnitDialogLine& line : specialCase.soundDefs)
                    line.soundId.GetSoundDef();
            }
        }
    });
}

void UnitDialog::Validate(UnitDialogDef& dialogDef, const EntityDef& unitDef)
{
    // Whether this is a hero is read from the definition's proxy entity; without one, or when it
    // is no unit, the lines are validated as a non-hero's.
    const Entity* proxy = unitDef.proxyEntity;
    const bool isHero =
        proxy != nullptr && proxy->IUnit() != nullptr && proxy->IUnit()->Def()->traits.HasStaticTrait(UnitTrait::Hero);
    for (int32_t i = 0; i < kUnitDialogTypeCount; ++i)
        dialogDef.typeDefs[i].Validate(unitDef.entityDefId.GetName(), static_cast<UnitDialogType>(i), isHero);
}
