/*
 * Writes emitter and effect definitions to archives and reads them back, checking that values
 * survive, that fields keep their order and that only the chosen shape is stored. Helpers build
 * emitters and modifiers with known values and combine them into one large definition. Two
 * definitions are compared by writing both as text with float bits, in place of a comparison field
 * by field. The last tests cover the texture list of a meta archive and the values offered to the
 * editors.
 */
#include "Core/Effect/Particle/ParticleEmitterDef.h"

#include "Core/Effect/Particle/ParticleEffectDef.h"
#include "Core/Reflect/ReflectionValue.h"
#include "Core/Reflect/ReflectionValueList.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedParticleStateFactories.h"
#include "Support/TextArchiveLabels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Adds an emitter with the settings common to all shapes and returns it, so that the caller can
// set fields of the shape or particle type. The reference points into the definition's own list,
// and callers finish with it before they add the next emitter.
ParticleEmitterDef& AddEmitter(ParticleEffectDef& def, int32_t id, ParticleEmitterType type,
                               ParticleEmitterParticleType particleType)
{
    ParticleEmitterDef& emitter = def.emitters.PushBack();
    emitter.id = id;
    emitter.name.Format("emitter %d", id);
    emitter.type = type;
    emitter.minDetail = ParticleEmitterDetail::Medium;
    emitter.particle.type = particleType;
    // The ordering test searches the text for this value, so the two have to change together.
    emitter.emit.rateBehavior = ParticleEmitterRateBehavior::SquareWave;
    emitter.emit.rate0 = FloatRange(10.0f, 20.0f);
    emitter.emit.rate1 = FloatRange(1.0f, 2.0f);
    emitter.emit.duration.isInfinite = true;
    emitter.emit.fadeInTime = 0.3f;
    emitter.particle.color = Color(0.1f, 0.2f, 0.3f, 0.4f);
    emitter.particle.rotation.source = ParticleEmitterRotationSource::Particle;
    emitter.particle.rotation.yaw = FloatRange(-45.0f, 45.0f);
    emitter.particle.rotation.behavior = ParticleEmitterRotationBehavior::RotateToParticleDirection;
    emitter.particle.anchor = BillboardAnchor::BottomLeft;
    emitter.particle.textureName0 = "spark";
    emitter.particle.shaderIdForDecal = ShaderId::Decal_Additive;
    emitter.particle.meshName.Id().SetName("shard");
    emitter.particle.renderLayer = 2;
    return emitter;
}

// The counterpart for modifiers: common settings here, and the fields of the given kind through
// the returned reference.
ParticleModifierDef& AddModifier(ParticleEffectDef& def, int32_t id, ParticleModifierType type)
{
    ParticleModifierDef& modifier = def.modifiers.PushBack();
    modifier.id = id;
    modifier.name.Format("modifier %d", id);
    modifier.type = type;
    modifier.activeModifyTime = ParticleModifierActiveModifyTime::Always;
    modifier.modifyParticleTimeContext = ParticleModifierTimeContext::RepeatWithInitialDelay;
    modifier.modifyParticleTimeAnchor = ParticleModifierTimeAnchor::End;
    modifier.maxParticleCount.limit = FloatRange(3.0f, 4.0f);
    return modifier;
}

// A definition with every shape, every particle type and every modifier kind, an orbiting and a
// scaled node, and a default state.
void FillEveryKind(ParticleEffectDef& def)
{
    // Each next id is one past the highest id given out below: 2 nodes, 5 emitters and 7
    // modifiers.
    def.nextNodeId = 3;
    def.nextEmitterId = 6;
    def.nextModifierId = 8;
    AddEmitter(def, 1, ParticleEmitterType::Point, ParticleEmitterParticleType::Billboard)
        .point.angleVarianceInDegrees = FloatRange(5.0f, 10.0f);
    RingEmitterImpl& ring = AddEmitter(def, 2, ParticleEmitterType::Ring, ParticleEmitterParticleType::Mesh).ring;
    ring.useEdge = true;
    ring.angleRangeBehavior = AngleRangeBehavior::SequenceLoop;
    ring.angleRangeSequenceSize = 6;
    AddEmitter(def, 3, ParticleEmitterType::Plane, ParticleEmitterParticleType::Decal).plane.rangeX =
        FloatRange(-1.0f, 1.0f);
    SphereEmitterImpl& sphere =
        AddEmitter(def, 4, ParticleEmitterType::Sphere, ParticleEmitterParticleType::Beam).sphere;
    sphere.useSurface = false;
    sphere.polarTangentialVelocity = FloatRange(0.5f, 0.75f);
    // There are four shapes but five particle types, so the point shape is used a second time to
    // carry the trail.
    AddEmitter(def, 5, ParticleEmitterType::Point, ParticleEmitterParticleType::Trail)
        .particle.trailTextureStretchLength = 2.5f;

    ParticleNodeDef& orbiting = def.nodes.PushBack();
    orbiting.id = 1;
    orbiting.orbit.isActive = true;
    orbiting.orbit.axis = ParticleNodeOrbitAxis::X;
    orbiting.orbit.speed = 45.0f;
    ParticleNodeDef& scaled = def.nodes.PushBack();
    scaled.id = 2;
    scaled.meshPointId = MeshPointId::Face;
    scaled.rotation = ParticleNodeRotationMode::IgnoreParentRotation;
    scaled.renderScale.isEnabled = true;
    scaled.startDelay = FloatRange(0.5f, 1.0f);

    AddModifier(def, 1, ParticleModifierType::Alpha).alpha.stopAlpha = FloatRange(0.25f, 0.5f);
    AddModifier(def, 2, ParticleModifierType::Color).color.durationReference =
        ColorModifierDurationReference::EffectLifeTime;
    AddModifier(def, 3, ParticleModifierType::Drag).drag.coefficient = 0.75f;
    PushModifierImpl& push = AddModifier(def, 4, ParticleModifierType::Push).push;
    push.forceDirection = PushModifierForceDirection::ToPoint;
    push.point = Vector3(1.0f, 2.0f, 3.0f);
    AddModifier(def, 5, ParticleModifierType::Size).size.stopHeight = FloatRange(1.0f, 1.0f);
    AddModifier(def, 6, ParticleModifierType::Rotate).rotate.baseRotationAxis = Vector3(1.0f, 0.0f, 0.0f);
    AddModifier(def, 7, ParticleModifierType::Oscillate).oscillate.period = FloatRange(2.0f, 3.0f);

    // Spreads the emitters over the two nodes: 1, 3 and 5 go to node 2, while 2 and 4 go to node
    // 1.
    for (int32_t emitterId = 1; emitterId <= 5; ++emitterId)
    {
        ParticleAttachment& attachment = def.emitterNodeAttachments.PushBack();
        attachment.attacherId = emitterId;
        attachment.attacheeId = 1 + emitterId % 2;
    }
    // The remainder keeps the target within the emitter ids 1 to 5. Modifier 1 goes to emitter 2,
    // modifier 5 to emitter 1 and modifier 7 to emitter 3, so each emitter has at least one.
    for (int32_t modifierId = 1; modifierId <= 7; ++modifierId)
    {
        ParticleAttachment& attachment = def.modifierEmitterAttachments.PushBack();
        attachment.attacherId = modifierId;
        attachment.attacheeId = 1 + modifierId % 5;
    }
    // The definition's own flag and the state's hasData are separate values, and both are set
    // here.
    def.hasDefaultEffectState = true;
    def.defaultEffectState.hasData = true;
    def.defaultEffectState.particleEmitterStates.PushBack().emitRate = 4.0f;
}

// The common yardstick for equality: two definitions count as equal when this text is the same for
// both.
std::string WriteFloatBits(Archivable& record)
{
    return RoundTrip::Write(RoundTrip::Form::TextFloatBits, record);
}

class ParticleEmitterDefTest : public testing::Test
{
protected:
    // Members are destroyed in reverse order, so the factories go before the pools, and the
    // capture lasts until both are gone.
    OutputCapture capture;
    PoolRegistryScope pools;
    ScopedParticleStateFactories factories;
};
}

// Each form is written from the same definition and read into a fresh one, so nothing left over
// from an earlier form can hide a value that was not read.
TEST_F(ParticleEmitterDefTest, EveryShapeParticleTypeAndModifierKindReadsBackInEveryForm)
{
    ParticleEffectDef written;
    FillEveryKind(written);
    const std::string expected = WriteFloatBits(written);
    for (RoundTrip::Form form : RoundTrip::kAllForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        const std::string data = RoundTrip::Write(form, written);
        ParticleEffectDef read;
        const RoundTrip::ReadResult result = RoundTrip::Read(form, data, read);
        // Only the first error and the first assertion are shown. The tests for empty lists keep
        // the index valid when there is none.
        EXPECT_TRUE(result.IsClean()) << (result.errors.empty() ? "" : result.errors[0])
                                      << (result.asserts.empty() ? "" : result.asserts[0]);
        // Catches a reader that stops early without reporting an error.
        EXPECT_TRUE(result.consumedAll);
        // The plain text form is not held to equal float bits, but it must still read without
        // errors and to its end.
        if (form != RoundTrip::Form::Text)
        {
            EXPECT_EQ(expected, WriteFloatBits(read));
        }
    }
    // Two equal texts can't reveal a value that is missing from both, so some values are also
    // checked directly. The lists count from 0: emitters[4] is the emitter with id 5, and
    // modifiers[3] is the push modifier with id 4.
    ParticleEffectDef read;
    RoundTrip::Read(RoundTrip::Form::TextFloatBits, expected, read);
    ASSERT_EQ(5, read.emitters.Count());
    EXPECT_EQ(ParticleEmitterParticleType::Trail, read.emitters[4].particle.type);
    EXPECT_EQ(AngleRangeBehavior::SequenceLoop, read.emitters[1].ring.angleRangeBehavior);
    EXPECT_EQ(PushModifierForceDirection::ToPoint, read.modifiers[3].push.forceDirection);
    EXPECT_EQ(ParticleNodeRotationMode::IgnoreParentRotation, read.nodes[1].rotation);
    EXPECT_TRUE(read.nodes[0].orbit.isActive);
    // Neither the editor switch nor the render resources are part of the file.
    read.emitters[0].Visible = false;
    EXPECT_EQ(expected, WriteFloatBits(read));
}

TEST_F(ParticleEmitterDefTest, TheEmittersComeBeforeTheNodesAndTheRateBehaviorAfterTheSecondaryRate)
{
    ParticleEffectDef def;
    FillEveryKind(def);
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, def);
    const Strings labels = TopLevelLabels(text);
    const auto position = [&labels](const char* label) {
        // Gives the index of the first match. An absent label gives the size of the list, so a
        // comparison with it on the left side fails.
        return std::find(labels.begin(), labels.end(), label) - labels.begin();
    };
    EXPECT_LT(position("emitter"), position("nodeCount"));
    EXPECT_LT(position("nodeCount"), position("node"));
    EXPECT_LT(position("node"), position("modifierCount"));

    // Each search finds the first occurrence in the text, and the line end keeps a longer label
    // with the same beginning from matching.
    const size_t rate0 = text.find("\t\trate0\r\n");
    const size_t rate1 = text.find("\t\trate1\r\n");
    const size_t rateBehavior = text.find("\t\trateBehavior \"SquareWave\"\r\n");
    const size_t rateBehaviorTime0 = text.find("\t\trateBehaviorTime0\r\n");
    // A failed search gives npos, the largest size_t, which would pass as coming after rate1. It
    // is ruled out before the comparisons.
    ASSERT_NE(std::string::npos, rateBehavior);
    EXPECT_LT(rate0, rate1);
    EXPECT_LT(rate1, rateBehavior);
    EXPECT_LT(rateBehavior, rateBehaviorTime0);
}

// The type has to come before the shape's fields, because it tells the reader which shape follows.
TEST_F(ParticleEmitterDefTest, OnlyTheShapeOfTheTypeIsWrittenAndReadAfterTheType)
{
    ParticleEmitterDef written;
    written.type = ParticleEmitterType::Ring;
    written.ring.radiusX = FloatRange(2.0f, 3.0f);
    // The point, plane and sphere get values too, although the type is a ring. None of them may
    // show up in the text or in the definition read from it.
    written.point.forwardVelocity = FloatRange(9.0f, 9.0f);
    written.plane.rangeX = FloatRange(9.0f, 9.0f);
    written.sphere.useSurface = false;
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, written);
    const Strings labels = TopLevelLabels(text);
    // The extra parentheses keep the macro from taking the commas inside the braces as separators
    // between its arguments.
    EXPECT_EQ((Strings{"id", "name", "type", "useEdge", "radiusX", "radiusY", "ringNormalOffset", "ringNormalVelocity",
                       "radialVelocity", "tangentialVelocity", "angleRangeInDegrees", "angleRangeBehavior",
                       "angleRangeSequenceSize", "minDetail", "emit", "particle"}),
              labels);

    ParticleEmitterDef read;
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, text, read);
    EXPECT_TRUE(result.IsClean());
    EXPECT_EQ(3.0f, read.ring.radiusX.max);
    // The 9 that was set before writing is not there: a shape that was left out keeps the defaults
    // of the fresh definition.
    EXPECT_EQ(0.0f, read.point.forwardVelocity.max);
    EXPECT_EQ(0.0f, read.plane.rangeX.max);
    EXPECT_TRUE(read.sphere.useSurface);
    EXPECT_EQ(180.0f, read.sphere.latitudeAngleRangeInDegrees.max);
    // The definition has no name, so the brackets stay empty.
    EXPECT_EQ("Ring Emitter []", std::string(read.ToString().GetBuffer()));
}

// With no type set, the text holds an empty type name and no shape fields. Reading it asserts once
// and leaves the shape null, but must still find its place again for the fields that follow.
TEST_F(ParticleEmitterDefTest, ATypeThatNamesNoShapeIsReportedAndReadsTheRestAsWritten)
{
    ParticleEmitterDef written;
    written.id = 4;
    written.name = "mist";
    written.minDetail = ParticleEmitterDetail::High;
    written.particle.renderLayer = 3;
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, written);
    // The detail line directly follows the type, which shows that no shape was written between
    // them.
    EXPECT_NE(std::string::npos, text.find("type \"\"\r\nminDetail \"High\"\r\n"));

    ParticleEmitterDef read;
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, text, read);
    EXPECT_EQ(Strings{"false"}, result.asserts);
    EXPECT_EQ(nullptr, read.GetShape());
    EXPECT_EQ(ParticleEmitterDetail::High, read.minDetail);
    EXPECT_EQ(3, read.particle.renderLayer);
    // The leading space is where the name of the shape would otherwise end.
    EXPECT_EQ(" Emitter [mist]", std::string(read.ToString().GetBuffer()));
}

// A meta archive receives the textures a definition refers to instead of its fields. Empty names
// give no line, and a definition without textures gives no output at all.
TEST_F(ParticleEmitterDefTest, AMetaArchiveListsEachTextureNamed)
{
    ScopedDataFolder data;
    // The first entry names the tuple type, and the plain braces after it are converted to the
    // same type. It also shows that folder and extension are dropped: "Effects/spark.dds" is
    // listed as "spark".
    for (const auto& [name0, name1, expected] :
         {std::tuple<const char*, const char*, const char*>{"Effects/spark.dds", "glow",
                                                            "TextureId,spark\r\nTextureId,glow\r\n"},
          {"", "glow", "TextureId,glow\r\n"},
          {"", "", ""}})
    {
        SCOPED_TRACE(expected);
        ParticleEmitterDef def;
        def.type = ParticleEmitterType::Plane;
        def.particle.textureName0 = name0;
        def.particle.textureName1 = name1;
        // Set in each case but expected in none of the lists.
        def.particle.textureAnimationName = "flames";
        MemoryStream stream;
        {
            TextStreamArchive archive(&stream, false);
            archive.SetMeta(true);
            def.Write(archive);
        }
        EXPECT_EQ(expected,
                  std::string(reinterpret_cast<const char*>(stream.GetWrittenBytes()), stream.GetWrittenSize()));
    }
}

TEST_F(ParticleEmitterDefTest, TheEditorsSeeTheGroupsOfTheShapeAndTheParticleType)
{
    ParticleEmitterDef def;
    def.type = ParticleEmitterType::Sphere;
    def.particle.type = ParticleEmitterParticleType::Decal;
    ReflectionValueList list(&def);
    def.AddValues(list);
    // Pairs of group and name, because a name alone does not tell which group offers it. The set
    // merges duplicates, so a count of 1 means present, not present exactly once.
    std::set<std::pair<std::string, std::string>> values;
    for (int32_t i = 0; i < list.Count(); ++i)
        values.emplace(list[i]->GetGroupName(), list[i]->GetName());
    for (const auto& expected :
         std::vector<std::pair<std::string, std::string>>{{"ParticleEmitter", "MinDetail"},
                                                          {"Sphere Emitter", "Azimuthal Velocity"},
                                                          {"Emit", "Rate Behavior"},
                                                          {"Emit", "Rate (secondary)"},
                                                          {"Particle", "Particle Type"},
                                                          {"Particle", "First Frame"},
                                                          {"Decal", "Override Decal Dimensions"},
                                                          {"Decal", "Shader"}})
        EXPECT_EQ(1u, values.count(expected)) << expected.first << " " << expected.second;
    // Groups of shapes and particle types that were not chosen must not appear, not even with a
    // single value.
    for (const char* group : {"Ring Emitter", "Billboard", "Mesh", "Trail"})
        EXPECT_TRUE(std::none_of(values.begin(), values.end(), [group](const auto& value) {
            return value.first == group;
        })) << group;
}
