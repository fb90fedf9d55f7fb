/*
 * Fills unit records by hand and compares each with two written forms: the text lines, one field
 * to a line, and the bytes as a hex string. Each row given to ExpectWrittenForms holds a label,
 * the record, its lines and its bytes. In the bytes a number takes four bytes, lowest first, and a
 * string is its length followed by its characters without a terminator. Changing a field's order,
 * width or name therefore shows up in at least one of the two forms.
 */
#include "Game/Entity/Addon/AddonMeshDef.h"
#include "Game/Entity/Unit/AddonGroupEntry.h"
#include "Game/Entity/Unit/UnitAnimationDialogKeyframe.h"
#include "Game/Entity/Unit/UnitAnimationEffectKeyframe.h"
#include "Game/Entity/Unit/UnitAnimationFootstepKeyframe.h"
#include "Game/Entity/Unit/UnitAnimationGroundEffectKeyframe.h"
#include "Game/Entity/Unit/UnitRelationColors.h"
#include "Game/Entity/Unit/UnitTraitRefCounts.h"
#include "Support/WrittenBytes.h"

#include <gtest/gtest.h>

#include <cstring>

// The unit files already written must read the same: each record's fields in their order and form.
TEST(UnitRecordWrittenFormsTest, KeyframesEntriesAndColorsWriteTheirFieldsInTheirOrder)
{
    UnitAnimationDialogKeyframe dialog;
    dialog.keyFrame = 4;
    // Enum values are written by name, not by number: MoveCommand becomes 0b000000 for its 11
    // characters and then the characters themselves, so renaming an enumerator changes the written
    // record.
    dialog.dialogType = UnitDialogType::MoveCommand;
    UnitAnimationFootstepKeyframe footstep;
    footstep.keyFrame = 7;
    footstep.footType = UnitFootType::Left1;
    footstep.footstepType = UnitFootStepType::Run;
    UnitAnimationGroundEffectKeyframe groundEffect;
    groundEffect.keyFrame = 9;
    std::strcpy(groundEffect.effectAliasName, "dust");
    groundEffect.spawnPoint = UnitMeshPointGroupId::Addon1;
    UnitAnimationEffectKeyframe effect;
    // The two ids left unset here are still written, as empty quotes in the text and as a zero
    // length of four bytes each in the hex.
    effect.keyFrame = 2;
    effect.spawnPoint = UnitMeshPointGroupId::Addon2;
    AddonGroupEntry entry;
    entry.createChanceWeight = 5;
    UnitRelationColors colors;
    // The text form packs a colour into eight hex digits in the order alpha, red, green, blue and
    // drops the fraction: 0.5 * 255 = 127.5 gives 7f, so this colour reads ff007fff. The bytes
    // keep the four floats unrounded, in the order red, green, blue, alpha.
    colors.friendlyWaveMinion = Color(0.0f, 0.5f, 1.0f, 1.0f);
    // Alpha differs from the other channels to pin its place: it comes first in the text,
    // 7f3f3f3f, and last in the bytes, 0000003f after three times 0000803e.
    colors.noTeamUnit = Color(0.25f, 0.25f, 0.25f, 0.5f);
    ExpectWrittenForms({
        {"dialog", dialog, {"keyFrame 4", "dialogType \"MoveCommand\""}, "040000000b0000004d6f7665436f6d6d616e64"},
        {"footstep",
         footstep,
         {"keyFrame 7", "footType \"Left1\"", "footstepType \"Run\""},
         "07000000050000004c656674310300000052756e"},
        {"ground effect",
         groundEffect,
         {"keyFrame 9", "effectAliasName \"dust\"", "spawnPoint \"Addon1\""},
         "090000000400000064757374060000004164646f6e31"},
        {"effect",
         effect,
         {"keyFrame 2", "effectId \"\"", "soundId \"\"", "spawnPoint \"Addon2\""},
         "020000000000000000000000060000004164646f6e32"},
        {"addon group entry", entry, {"id \"\"", "createChanceWeight 5"}, "0000000005000000"},
        {"relation colors",
         colors,
         {"activePlayerHero ffffffff", "activePlayerMinion ffffffff", "friendlyPlayerHero ffffffff",
          "friendlyPlayerMinion ffffffff", "friendlyWaveMinion ff007fff", "friendlyStaticUnit ffffffff",
          "enemyPlayerHero ffffffff", "enemyPlayerMinion ffffffff", "enemyWaveMinion ffffffff",
          "enemyStaticUnit ffffffff", "noTeamUnit 7f3f3f3f"},
         "0000803f0000803f0000803f0000803f0000803f0000803f0000803f0000803f0000803f0000803f0000803f0000803f"
         "0000803f0000803f0000803f0000803f000000000000003f0000803f0000803f0000803f0000803f0000803f0000803f"
         "0000803f0000803f0000803f0000803f0000803f0000803f0000803f0000803f0000803f0000803f0000803f0000803f"
         "0000803f0000803f0000803f0000803f0000803e0000803e0000803e0000003f"},
    });
}

TEST(UnitRecordWrittenFormsTest, TraitCountsAndAddonMeshesWriteTheFieldsTheirStateHolds)
{
    UnitTraitRefCounts traits;
    // One trait with a count of 2 gives one entry, its trait number and its count; traits with a
    // count of zero are left out, and nonZeroTraitCount tells a reader how many pairs follow.
    traits.Add(UnitTrait::Hero, 2);
    AddonMeshDef addon;
    // A bool takes a single byte, 01 here, so the fields after it no longer start at multiples of
    // four.
    addon.isCheckedWhenPicking = true;
    addon.animationBehavior = AddonAnimationBehavior::SyncToUnitTraits;
    addon.basisBehaviour = AddonBasisBehaviour::RotateUsingUnitInitialBasis;
    addon.rotationSpeed = 45.0f;
    addon.rotationAxis = Vector3(0.0f, 1.0f, 0.0f);
    ExpectWrittenForms({
        {"trait counts", traits, {"nonZeroTraitCount 1", "trait 0", "refCount 2"}, "010000000000000002000000"},
        {"addon mesh",
         addon,
         {"meshName \"\"", "meshPointAttachment \"\"", "isCheckedWhenPicking true", "shaderType \"\"",
          "animationBehavior \"SyncToUnitTraits\"", "traitEnabledSequence", "\tanimationId \"\"", "\teffectCount 0",
          "traitDisabledSequence", "\tanimationId \"\"", "\teffectCount 0",
          "basisBehaviour \"RotateUsingUnitInitialBasis\"", "rotationSpeed 45.0", "rotationAxis 0.0, 1.0, 0.0",
          "blackListedRotationAnimatorStateCount 0"},
         "000000000000000001000000001000000053796e63546f556e6974547261697473000000000000000000000000000000"
         "001b000000526f746174655573696e67556e6974496e697469616c426173697300003442000000000000803f00000000"
         "00000000"},
    });
}
