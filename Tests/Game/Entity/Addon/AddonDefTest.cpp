// The add-on definition: every shader type and behaviour through both archive forms with only the
// keys it reads, the bounded lists refused whole, the shading check across meshes, and the entity
// pool making definitions, proxies and entities of the kind.
#include "Game/Entity/Addon/AddonEntity.h"
#include "Game/Entity/Addon/AddonEntityDef.h"
#include "Game/Entity/Addon/IAddonDef.h"
#include "Game/Entity/EntityPool.h"
#include "Game/Entity/Unit/UnitMeshDef.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedEntitySystems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Lines = std::vector<std::string>;

// Two definitions count as the same when their text with floats as bits is the same string. A
// field the archive leaves out, such as a rotation speed under a basis that does not read one,
// therefore never makes them differ. The archive gets local copies, so the const arguments stay as
// they were.
bool SameWrittenForm(const IAddonDef& a, const IAddonDef& b)
{
    IAddonDef left = a;
    IAddonDef right = b;
    return RoundTrip::Write(RoundTrip::Form::TextFloatBits, left) ==
           RoundTrip::Write(RoundTrip::Form::TextFloatBits, right);
}

// Finds a key as a whole word: a tab before it, and a space or the line's end after it.
// "rotationSpeed 1.5" matches by the first form, "defaultSequence", which has no value on its
// line, by the second. A key at the very start of a line has no tab and is not found.
bool Has(const std::string& text, const char* key)
{
    return text.find(std::string("\t") + key + " ") != std::string::npos ||
           text.find(std::string("\t") + key + "\r\n") != std::string::npos;
}

// One mesh of the behaviours, with something in every field it reads.
AddonMeshDef MeshOf(UnitMeshShaderType shaderType, AddonAnimationBehavior animation, AddonBasisBehaviour basis)
{
    AddonMeshDef mesh;
    mesh.meshName.SetName("Blade");
    mesh.meshPointAttachment = MeshPointId::RightHand;
    mesh.isCheckedWhenPicking = true;
    mesh.shaderType = shaderType;
    // Set just where the shader type reads the key, so the value expected back from an archive is
    // ReadsAlphaBlending(shaderType) itself.
    mesh.shouldUseAlphaBlending = UnitMeshDef::ReadsAlphaBlending(shaderType);
    mesh.animationBehavior = animation;
    // The fields of the behaviours not chosen stay at their defaults. The round trip test relies
    // on this when it expects an empty map or a zero speed for them.
    if (animation == AddonAnimationBehavior::SyncToUnitAnimations)
    {
        mesh.defaultSequence.animationId.SetName("BladeIdle");
        AddonAnimationMapEntry& entry = mesh.animationMap.PushBack();
        entry.parentAnimation.SetName("FigureAttack");
        entry.childSequence.animationId.SetName("BladeSwing");
    }
    if (animation == AddonAnimationBehavior::SyncToUnitTraits)
    {
        mesh.traitEnabledSequence.animationId.SetName("BannerWave");
        mesh.traitDisabledSequence.animationId.SetName("BannerRest");
    }
    mesh.basisBehaviour = basis;
    if (basis == AddonBasisBehaviour::RotateUsingUnitInitialBasis)
    {
        mesh.rotationSpeed = 1.5f;
        mesh.rotationAxis = Vector3(0.0f, 1.0f, 0.0f);
        mesh.blackListedRotationAnimatorStates.PushBack(UnitAnimatorState::Stun);
    }
    return mesh;
}

// An add-on body of the lines, with the flair and visible list after the meshes.
std::string AddonText(const Lines& meshLines, int32_t meshCount, int32_t stateCount = 0)
{
    // The count is written as given and not taken from meshLines, so the caller must pass as many
    // records as it announces.
    std::string text = "name \"Test\"\r\nmeshCount " + std::to_string(meshCount) + "\r\n";
    for (const std::string& line : meshLines)
        text += line + "\r\n";
    // A flair of nothing: no effect, no sound, no mesh and no point. The definition is complete,
    // yet any error a test sees comes from the meshes or the state list.
    text += "flairDef\r\n\teffectId \"\"\r\n\tsoundId \"\"\r\n\tcanPlayIfNotDetected false\r\n\tmeshIndex -1\r\n"
            "\tattachPoint \"Invalid\"\r\n";
    text += "blackListedVisibleAnimatorStateCount " + std::to_string(stateCount) + "\r\n";
    for (int32_t i = 0; i < stateCount; ++i)
        text += "state \"Idle\"\r\n";
    return text;
}

// A mesh record one level in, synced to the owner's animations with count map entries.
Lines SyncedMeshLines(int32_t mapCount, int32_t rotationStateCount = -1)
{
    // The default rotationStateCount of -1 asks for a mesh that does not turn. Zero or more asks
    // for a turning one, so 0 still writes the turning keys with an empty state list.
    Lines lines = {"mesh",
                   "\tmeshName \"Blade\"",
                   "\tmeshPointAttachment \"RightHand\"",
                   "\tisCheckedWhenPicking false",
                   "\tshaderType \"Additive\"",
                   "\tanimationBehavior \"SyncToUnitAnimations\"",
                   "\tdefaultSequence",
                   "\t\tanimationId \"\"",
                   "\t\teffectCount 0",
                   "\tanimationMap " + std::to_string(mapCount)};
    for (int32_t i = 0; i < mapCount; ++i)
        lines.insert(lines.end(), {"\tmap", "\t\tparentAnimation \"FigureAttack\"", "\t\tchildSequence",
                                   "\t\t\tanimationId \"BladeSwing\"", "\t\t\teffectCount 0"});
    if (rotationStateCount < 0)
    {
        lines.push_back("\tbasisBehaviour \"SyncToUnit\"");
        return lines;
    }
    lines.insert(lines.end(), {"\tbasisBehaviour \"RotateUsingUnitInitialBasis\"", "\trotationSpeed 1.0",
                               "\trotationAxis 0.0, 1.0, 0.0",
                               "\tblackListedRotationAnimatorStateCount " + std::to_string(rotationStateCount)});
    for (int32_t i = 0; i < rotationStateCount; ++i)
        lines.push_back("\tstate \"Stun\"");
    return lines;
}
} // namespace

// Walks the full product of the three enumerations, because the keys of one choice must not depend
// on the others.
TEST(AddonDefTest, EveryShaderTypeAndBehaviourRoundTripsWithOnlyTheKeysItReads)
{
    // Starts at -1, below the first counted type, so the value outside the counted range is
    // written and read back too.
    for (int32_t type = -1; type < kUnitMeshShaderTypeCount; ++type)
    {
        for (int32_t animation = 0; animation < kAddonAnimationBehaviorCount; ++animation)
        {
            for (int32_t basis = 0; basis < kAddonBasisBehaviourCount; ++basis)
            {
                const auto shaderType = static_cast<UnitMeshShaderType>(type);
                const auto animationBehavior = static_cast<AddonAnimationBehavior>(animation);
                const auto basisBehaviour = static_cast<AddonBasisBehaviour>(basis);
                // Names the combination in each failure message; the line numbers are the same for
                // every turn of the loops.
                SCOPED_TRACE(std::string(ToString(shaderType)) + " " + ToString(animationBehavior) + " " +
                             ToString(basisBehaviour));
                IAddonDef def;
                def.name = "Test";
                def.meshes.PushBack(MeshOf(shaderType, animationBehavior, basisBehaviour));
                def.flairDef.effectId.SetName("Effect/Glint.effect");
                def.flairDef.meshIndex = 0;
                def.flairDef.attachPoint = MeshPointId::Flair0;
                def.blackListedVisibleAnimatorStates.PushBack(UnitAnimatorState::Death);
                ExpectRoundTrip(def, SameWrittenForm);

                // The plain text is searched for the key names. Each check compares presence with
                // a flag, so a key written where it is not read fails just as a missing one does.
                const std::string text = RoundTrip::Write(RoundTrip::Form::Text, def);
                const bool isSynced = animationBehavior == AddonAnimationBehavior::SyncToUnitAnimations;
                const bool isTraits = animationBehavior == AddonAnimationBehavior::SyncToUnitTraits;
                const bool isRotating = basisBehaviour == AddonBasisBehaviour::RotateUsingUnitInitialBasis;
                EXPECT_EQ(Has(text, "shouldUseAlphaBlending"), UnitMeshDef::ReadsAlphaBlending(shaderType));
                EXPECT_EQ(Has(text, "defaultSequence"), isSynced);
                EXPECT_EQ(Has(text, "animationMap"), isSynced);
                EXPECT_EQ(Has(text, "traitEnabledSequence"), isTraits);
                EXPECT_EQ(Has(text, "traitDisabledSequence"), isTraits);
                EXPECT_EQ(Has(text, "rotationSpeed"), isRotating);
                EXPECT_EQ(Has(text, "rotationAxis"), isRotating);
                EXPECT_EQ(Has(text, "blackListedRotationAnimatorStateCount"), isRotating);

                // SameWrittenForm cannot see a field that is not written, so the fields are also
                // compared one by one on a definition read into a fresh object. Those the
                // behaviours do not read must still hold a fresh record's values.
                IAddonDef read;
                ASSERT_TRUE(
                    RoundTrip::Read(RoundTrip::Form::Binary, RoundTrip::Write(RoundTrip::Form::Binary, def), read)
                        .IsClean());
                // Has to stop the test on failure, since the next line takes the first mesh.
                ASSERT_EQ(read.meshes.Count(), 1);
                const AddonMeshDef& mesh = read.meshes[0];
                EXPECT_EQ(mesh.shaderType, shaderType);
                EXPECT_EQ(mesh.shouldUseAlphaBlending, UnitMeshDef::ReadsAlphaBlending(shaderType));
                EXPECT_EQ(mesh.animationBehavior, animationBehavior);
                EXPECT_EQ(mesh.basisBehaviour, basisBehaviour);
                EXPECT_EQ(mesh.meshPointAttachment, MeshPointId::RightHand);
                EXPECT_EQ(mesh.animationMap.Count(), isSynced ? 1 : 0);
                EXPECT_STREQ(mesh.traitEnabledSequence.animationId.GetName(), isTraits ? "BannerWave" : "");
                // An exact comparison is right here: 1.5 has an exact float form, and the binary
                // archive must give back the same value.
                EXPECT_EQ(mesh.rotationSpeed, isRotating ? 1.5f : 0.0f);
                EXPECT_EQ(mesh.blackListedRotationAnimatorStates.Count(), isRotating ? 1 : 0);
                EXPECT_EQ(read.flairDef.attachPoint, MeshPointId::Flair0);
                EXPECT_STREQ(read.name.GetBuffer(), "Test");
            }
        }
    }
}

// The mesh text leaves out shouldUseAlphaBlending, both kinds of sequence, the map and the
// rotation keys. None of them may be reported as missing.
TEST(AddonDefTest, AMeshWithoutTheOptionalKeysKeepsItsDefaults)
{
    IAddonDef def;
    const RoundTrip::ReadResult read = RoundTrip::Read(
        RoundTrip::Form::Text,
        AddonText({"mesh", "\tmeshName \"\"", "\tmeshPointAttachment \"Invalid\"", "\tisCheckedWhenPicking false",
                   "\tshaderType \"\"", "\tanimationBehavior \"UseUnitAnimations\"", "\tbasisBehaviour \"SyncToUnit\""},
                  1),
        def);
    ASSERT_TRUE(read.IsClean()) << (read.errors.empty() ? "" : read.errors[0]);
    // Looks at the end of the text as well as at the errors: reading must stop exactly behind the
    // last line of the definition.
    EXPECT_TRUE(read.consumedAll);
    ASSERT_EQ(def.meshes.Count(), 1);
    EXPECT_TRUE(def.meshes[0].meshName.IsEmpty());
    EXPECT_EQ(def.meshes[0].shaderType, UnitMeshShaderType::Invalid);
    EXPECT_FALSE(def.meshes[0].shouldUseAlphaBlending);
    EXPECT_EQ(def.flairDef.meshIndex, -1);
    EXPECT_EQ(def.flairDef.attachPoint, MeshPointId::Invalid);
    EXPECT_FALSE(def.flairDef.HasEffectOrSound());
    // A fresh record's behaviours are the synced ones.
    const AddonMeshDef fresh;
    // The text above asked for UseUnitAnimations, so the default is checked on a record that
    // nothing was read into.
    EXPECT_EQ(fresh.animationBehavior, AddonAnimationBehavior::SyncToUnitAnimations);
    EXPECT_EQ(fresh.basisBehaviour, AddonBasisBehaviour::SyncToUnit);
}

// Each list is tried one item over its bound, where it must stay empty and not be cut to the
// bound, and then at the bound, where it must read whole.
TEST(AddonDefTest, ALongerListIsReportedAndNoneOfItsItemsIsRead)
{
    struct Case
    {
        // Labels the failure messages, and is also compared below to pick out the case whose mesh
        // list must be empty.
        const char* what;
        std::string text;
        std::string message;
    };
    // Five records that are well formed in themselves, with empty maps, so their number is the one
    // thing to refuse.
    Lines fiveMeshes;
    for (int32_t i = 0; i < 5; ++i)
        for (const std::string& line : SyncedMeshLines(0))
            fiveMeshes.push_back(line);
    // Each text holds as many items as it announces: 5 meshes for 4 places, 24 states for 23, 26
    // map entries for 25. The refusal thus comes from the bound and not from items that are
    // lacking.
    const Case cases[] = {
        {"meshes", AddonText(fiveMeshes, 5), "meshCount exceeds the maximum allowed. 5 requested but only 4 allowed."},
        {"visible states", AddonText({}, 0, 24),
         "blackListedVisibleAnimatorStateCount exceeds the maximum allowed. 24 requested but only 23 allowed."},
        {"map entries", AddonText(SyncedMeshLines(26), 1),
         "animationMap exceeds the maximum allowed. 26 requested but only 25 allowed."},
        {"rotation states", AddonText(SyncedMeshLines(0, 24), 1),
         "blackListedRotationAnimatorStateCount exceeds the maximum allowed. 24 requested but only 23 allowed."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        IAddonDef def;
        const RoundTrip::ReadResult read = RoundTrip::Read(RoundTrip::Form::Text, c.text, def);
        ASSERT_FALSE(read.errors.empty());
        // Just the first message is compared. The refused items are still in the text, and what
        // reading on past them may report is not of interest here.
        EXPECT_EQ(read.errors[0], c.message);
        EXPECT_EQ(def.blackListedVisibleAnimatorStates.Count(), 0);
        // Runs no turn when no mesh was read, so the refused mesh list needs its own check below.
        for (const AddonMeshDef& mesh : def.meshes)
        {
            EXPECT_EQ(mesh.animationMap.Count(), 0);
            EXPECT_EQ(mesh.blackListedRotationAnimatorStates.Count(), 0);
        }
        if (std::string(c.what) == "meshes")
        {
            EXPECT_EQ(def.meshes.Count(), 0);
        }
    }
    // The bounds themselves read.
    IAddonDef full;
    // One definition with 25 map entries, 23 rotation states and 23 visible states shows that the
    // bounds are inclusive and do not count against each other.
    const RoundTrip::ReadResult read =
        RoundTrip::Read(RoundTrip::Form::Text, AddonText(SyncedMeshLines(25, 23), 1, 23), full);
    EXPECT_TRUE(read.IsClean()) << (read.errors.empty() ? "" : read.errors[0]);
    ASSERT_EQ(full.meshes.Count(), 1);
    EXPECT_EQ(full.meshes[0].animationMap.Count(), 25);
    EXPECT_EQ(full.meshes[0].blackListedRotationAnimatorStates.Count(), 23);
    EXPECT_EQ(full.blackListedVisibleAnimatorStates.Count(), 23);
}

// The capture is never cleared, so the last check also proves that the two earlier Validate calls
// added no assert.
TEST(AddonDefTest, ValidationWantsOneShaderTypeAcrossTheMeshesAndComparesNothingWithoutMeshes)
{
    OutputCapture capture;
    IAddonDef def;
    def.Validate();
    EXPECT_TRUE(capture.IsClean()) << "no meshes, nothing to compare";
    def.meshes.PushBack(
        MeshOf(UnitMeshShaderType::SSS, AddonAnimationBehavior::UseUnitAnimations, AddonBasisBehaviour::SyncToUnit));
    // Differs from the first mesh in animation and basis but not in shader type, which must pass.
    def.meshes.PushBack(MeshOf(UnitMeshShaderType::SSS, AddonAnimationBehavior::SyncToUnitTraits,
                               AddonBasisBehaviour::UseUnitInitialBasis));
    def.Validate();
    EXPECT_TRUE(capture.IsClean());
    def.meshes.PushBack(MeshOf(UnitMeshShaderType::Additive, AddonAnimationBehavior::UseUnitAnimations,
                               AddonBasisBehaviour::SyncToUnit));
    def.Validate();
    // One mesh of three differs, and it gives one assert. The text is the asserted expression
    // itself, so rewording that expression in Validate means changing it here.
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"meshes.At(i).shaderType == shaderType"});
}

// Takes one definition through its whole life: made, used for a proxy and a pooled entity, and let
// go in the reverse order.
TEST(AddonDefTest, ThePoolMakesDefinitionsProxiesAndEntitiesOfTheKind)
{
    ScopedEntitySystems systems;
    OutputCapture capture;
    EntityDef* def = systems.Pool().CreateDef(EntityType::Addon);
    ASSERT_NE(def, nullptr);
    def->entityType = EntityType::Addon;
    EXPECT_NE(IAddonDef::FromDef(def), nullptr);
    // The pool must reckon with the whole entity definition, not just the IAddonDef part inside
    // it.
    EXPECT_EQ(EntityPool::DefSize(EntityType::Addon), sizeof(AddonEntityDef));
    EXPECT_TRUE(EntityPool::CanCreateEntity(EntityType::Addon));

    // The proxy answers as an add-on and shares the definition's IAddonDef by address. It takes no
    // place in the kind's pool: with a proxy and one entity alive, ObjectCount below is 1.
    Entity* proxy = systems.Pool().CreateProxy(def);
    ASSERT_NE(proxy, nullptr);
    EXPECT_TRUE(proxy->IsProxy());
    ASSERT_NE(proxy->IAddon(), nullptr);
    EXPECT_EQ(proxy->IAddon()->Def(), IAddonDef::FromDef(def));
    EXPECT_EQ(proxy->IUnit(), nullptr);

    Entity* addon = systems.Pool().CreateEntity(def);
    ASSERT_NE(addon, nullptr);
    ASSERT_NE(addon->IAddon(), nullptr);
    EXPECT_EQ(systems.Pool().GetKindPool(EntityType::Addon)->ObjectCount(), 1u);
    EXPECT_EQ(systems.Pool().EntitySize(EntityType::Addon), sizeof(AddonEntity));
    // Starts at a value other than the expected one, so a GetChecksum that left its argument alone
    // would fail. It also shows that the result replaces the argument and is not added to it.
    int32_t checksum = 7;
    addon->GetChecksum(checksum);
    EXPECT_EQ(checksum, 0) << "no owner";
    addon->SetId(0);
    systems.Pool().ReleaseEntity(addon);
    EXPECT_EQ(systems.Pool().GetKindPool(EntityType::Addon)->ObjectCount(), 0u);
    // A proxy is torn down and deleted by hand, while the entity went back through ReleaseEntity.
    // The definition goes last because the proxy still points into it.
    proxy->TeardownProxy();
    delete proxy;
    delete def;
    EXPECT_TRUE(capture.IsClean());
}
