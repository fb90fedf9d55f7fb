// The skin kind's definition part, archived as one object under "iSkinDef". A skin dresses the
// unit that wears it and may take abilities away from it. Only the parts the simulation and the
// interface data need are held here, with what the game view presents: the mesh it draws, the
// animator definition, the voice lines, the effects and the footsteps.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/Entity/Skin/UnitSkinAbilitiesDef.h"
#include "Game/Entity/Skin/UnitSkinFrontEndDef.h"
#include "Game/Entity/Skin/UnitSkinUiDef.h"
#include "Game/Entity/Unit/UnitAddonsDef.h"
#include "Game/Entity/Unit/UnitAnimatorDef.h"
#include "Game/Entity/Unit/UnitDialogDef.h"
#include "Game/Entity/Unit/UnitDialogTable.h"
#include "Game/Entity/Unit/UnitEffectsDef.h"
#include "Game/Entity/Unit/UnitFootstepsDef.h"
#include "Game/Entity/Unit/UnitMeshDef.h"

class EntityDef;

class ISkinDef : public Archivable
{
public:
    // "ignoreShareWarnings", "mesh", "abilities", "animator", "dialog", "addons", "ui", "effects",
    // "footsteps", "frontEnd".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Resolves the built black list and the add-ons, each missing one reported with owningDef; an
    // add-on group without candidates is reported.
    void Validate(const EntityDef& owningDef) const;

    // A skin that several units share on purpose (a placeholder) says so, and the units loading
    // after the first do not warn about it.
    bool ignoreShareWarnings = false;
    UnitMeshDef mesh;
    UnitSkinAbilitiesDef abilities;
    UnitAnimatorDef animator;
    UnitDialogDef dialog;
    // The voice lines in effect, built from dialog (and the first group's skin) once loaded.
    UnitDialogTable dialogTable;
    // The add-ons the wearer carries and those drawn for it.
    UnitAddonsDef addons;
    UnitSkinUiDef ui;
    UnitEffectsDef effects;
    UnitFootstepsDef footsteps;
    UnitSkinFrontEndDef frontEnd;

private:
    template <typename Io>
    void Visit(Io& io);
};
