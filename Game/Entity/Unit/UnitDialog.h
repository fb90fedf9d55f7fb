// The unit component that speaks the unit's voice lines ("dialog"): for a kind of line it picks one
// of the current skin's lines (a special case first when its constraint holds and its chance roll
// succeeds, never the line spoken last) and plays it, one line at a time per unit and no sooner
// than the kind's restart time. Solo lines are heard for the player's own hero only, group lines for
// any unit the player's team sees. Presentation only: nothing archived, nothing summed, and its
// draws come from the render stream.
#pragma once

#include "Core/Sound/SoundInstanceCallback.h"
#include "Core/Sound/SoundType.h"
#include "Core/Type/FixedArray.h"
#include "Game/Entity/Unit/PlayUnitDialogParams.h"
#include "Game/Entity/Unit/UnitDialogTypeState.h"
#include "Game/Render/Unit/UnitDialogType.h"

class EntityDef;
class IUnit;
class SoundInstance;
class UnitDialogDef;

class UnitDialog : public SoundInstanceCallback
{
public:
    explicit UnitDialog(IUnit& unit);
    // Every state must have been reset (the unit released).
    ~UnitDialog();
    UnitDialog(const UnitDialog&) = delete;
    UnitDialog& operator=(const UnitDialog&) = delete;

    // Nothing for Invalid, for a front-end proxy unless allowOnProxy, or for a dead unit unless the
    // line is its death's; nothing while any line of the unit still plays.
    void PlayDialog(const PlayUnitDialogParams& params);
    // The playing line of the first kind that has one; null when the unit is silent.
    SoundInstance* GetActiveSoundInstance() const;
    // The kinds' states from the current skin; without a skin the dialog stays not set up.
    void Setup();
    // Lets every state go, fading out a playing line over half a second.
    void ResetStates();
    // A line's sound ended: it is faded and forgotten. An instance of no kind is ignored.
    void OnSoundInstanceFinished(SoundInstance* instance);
    void OnSoundFinished(SoundInstance* instance) override { OnSoundInstanceFinished(instance); }
    // Looks up the line sounds of the current skin group's skins, or of every group's.
    void PreloadResources(bool currentSkinGroupOnly);
    // Reports what a skin's voice lines get wrong for the unit definition.
    static void Validate(UnitDialogDef& dialogDef, const EntityDef& unitDef);

    bool IsSetup() const { return isSetup; }

private:
    void Play(UnitDialogTypeState& state, const PlayUnitDialogParams& params);
    // Whether the player hears a line of the sound type from this unit.
    bool IsHeard(SoundType soundType, bool allowOnProxy) const;

    IUnit& unit;
    bool isSetup = false;
    FixedArray<UnitDialogTypeState, kUnitDialogTypeCount> dialogTypeStates;
};
