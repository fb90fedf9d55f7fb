/*
 * Checks how a ParticleEffectDef finds its entries by id, and how it is written and read back. The
 * first tests use the text form through WriteText and ReadText, or a recorded archive with a count
 * that is too large. The later ones put one extreme number into a definition or a particle state,
 * send it through the forms that RoundTrip offers, and expect a single report naming the field.
 * Where reading goes on after the refusal, the result is compared with an object that never
 * received the bad number.
 */
#include "Core/Effect/Particle/ParticleEffectDef.h"

#include "Core/Archive/TextStreamArchive.h"
#include "Core/Effect/EffectDef.h"
#include "Core/Effect/Particle/ParticleState.h"
#include "Core/File/MemoryStream.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/EffectDefBuilder.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/RecordingArchive.h"
#include "Support/ScopedParticleStateFactories.h"
#include "Support/TextArchiveLabels.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Takes the length from the stream instead of looking for a terminating zero, since the written
// bytes are not a C string.
std::string ParticleEffectDefWritten(const MemoryStream& stream)
{
    return std::string(reinterpret_cast<const char*>(stream.GetWrittenBytes()), stream.GetWrittenSize());
}

// Uses a fresh stream on each call, so the returned string is the whole file and two results can
// be compared directly.
std::string WriteText(ParticleEffectDef& def)
{
    MemoryStream stream;
    TextStreamArchive archive(&stream, false);
    def.Write(archive);
    return ParticleEffectDefWritten(stream);
}

// Reads over whatever def already holds; a test can pass a filled definition to see that the old
// entries are replaced.
void ReadText(const std::string& text, ParticleEffectDef& def)
{
    MemoryStream stream(text.data(), static_cast<uint32_t>(text.size()));
    TextStreamArchive archive(&stream, false);
    def.Read(archive);
}

ParticleEmitterDef Emitter(int32_t id, const char* name)
{
    ParticleEmitterDef emitter;
    emitter.id = id;
    emitter.name = name;
    emitter.type = ParticleEmitterType::Point;
    return emitter;
}

ParticleNodeDef Node(int32_t id)
{
    ParticleNodeDef node;
    node.id = id;
    return node;
}

// The attacher comes first: an emitter id before a node id, or a modifier id before an emitter id,
// depending on the list it goes into.
ParticleAttachment Attachment(int32_t attacher, int32_t attachee)
{
    ParticleAttachment attachment;
    attachment.attacherId = attacher;
    attachment.attacheeId = attachee;
    return attachment;
}

class ParticleEffectDefTest : public testing::Test
{
protected:
    // Declared first, so it is built before the other two members and outlives them.
    OutputCapture capture;
    PoolRegistryScope pools;
    ScopedParticleStateFactories factories;
};
}

// Id 12 is held at indexes 2 and 3, and the search answers 2, the first match. The clean check
// comes before the misses because each miss both returns -1 and raises an assert.
TEST_F(ParticleEffectDefTest, EmittersAndNodesAreFoundByIdFromTheFirst)
{
    ParticleEffectDef def;
    def.emitters.PushBack(Emitter(4, "sparks"));
    def.emitters.PushBack(Emitter(9, "smoke"));
    def.emitters.PushBack(Emitter(12, "embers"));
    def.emitters.PushBack(Emitter(12, "embers again"));
    def.nodes.PushBack(Node(3));
    EXPECT_EQ(2, def.FindEmitterIndex(12));
    EXPECT_EQ(0, def.FindNodeIndex(3));
    EXPECT_TRUE(capture.IsClean());

    EXPECT_EQ(-1, def.FindEmitterIndex(5));
    EXPECT_EQ(-1, def.FindNodeIndex(4));
    EXPECT_EQ((Strings{"index != -1", "index != -1"}), capture.Asserts());
}

// A list is written as its count followed by its items, so the empty modifier list leaves just
// modifierCount. The flag is false, so hasDefaultEffectState is the last label and no state
// follows it.
TEST_F(ParticleEffectDefTest, TheFileHoldsTheEmittersBeforeTheNodesAndNoStateWithoutTheFlag)
{
    ParticleEffectDef def;
    def.nextNodeId = 2;
    def.nextEmitterId = 3;
    def.nextModifierId = 1;
    def.emitters.PushBack(Emitter(1, "sparks"));
    def.emitters.PushBack(Emitter(2, "smoke"));
    def.nodes.PushBack(Node(1));
    def.emitterNodeAttachments.PushBack(Attachment(1, 1));
    def.emitterNodeAttachments.PushBack(Attachment(2, 1));

    // The order is part of the file format: a change here means that the reading side has to
    // change with it.
    EXPECT_EQ((Strings{"nextNodeId", "nextEmitterId", "nextModifierId", "emitterCount", "emitter", "emitter",
                       "nodeCount", "node", "modifierCount", "emitterNodeAttachmentCount", "emitterNodeAttachment",
                       "emitterNodeAttachment", "modifierEmitterAttachmentCount", "hasDefaultEffectState"}),
              TopLevelLabels(WriteText(def)));
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(ParticleEffectDefTest, WrittenAndReadBackTheListsAndTheDefaultStateComeBackInOrder)
{
    ParticleEffectDef written;
    written.nextEmitterId = 7;
    written.emitters.PushBack(Emitter(5, "sparks"));
    written.emitters.PushBack(Emitter(6, "smoke"));
    written.nodes.PushBack(Node(2));
    ParticleModifierDef fade;
    fade.id = 8;
    fade.name = "fade";
    fade.type = ParticleModifierType::Alpha;
    written.modifiers.PushBack(fade);
    written.emitterNodeAttachments.PushBack(Attachment(6, 2));
    written.modifierEmitterAttachments.PushBack(Attachment(8, 5));
    written.hasDefaultEffectState = true;
    written.defaultEffectState.hasData = true;
    ParticleEmitterState& emitterState = written.defaultEffectState.particleEmitterStates.PushBack();
    // This and the two values below are exact in binary (12.5, 0.75, 0.5), so they can be compared
    // for equality after the trip through text.
    emitterState.emitRate = 12.5f;
    emitterState.particleStates.PushBack().timeElapsed = 0.75f;
    emitterState.particleModifierStates.PushBack().modifyParticleTime = 0.5f;

    const std::string text = WriteText(written);
    // Pins the nesting of the text form: the state's own fields stand one tab deeper than its
    // label, and lines end in CR LF.
    EXPECT_NE(std::string::npos, text.find("hasDefaultEffectState true\r\ndefaultEffectState\r\n\thasData true\r\n"));

    ParticleEffectDef read;
    // An entry from before the read. The count of 2 below shows that the list was replaced;
    // appending would give 3.
    read.emitters.PushBack(Emitter(99, "stale"));
    ReadText(text, read);
    EXPECT_EQ(7, read.nextEmitterId);
    ASSERT_EQ(2, read.emitters.Count());
    EXPECT_STREQ("smoke", read.emitters[1].name);
    EXPECT_EQ(1, read.FindEmitterIndex(6));
    ASSERT_EQ(1, read.modifiers.Count());
    EXPECT_EQ(8, read.modifiers[0].id);
    EXPECT_EQ(2, read.emitterNodeAttachments[0].attacheeId);
    EXPECT_EQ(5, read.modifierEmitterAttachments[0].attacheeId);
    ASSERT_TRUE(read.hasDefaultEffectState);
    ASSERT_EQ(1, read.defaultEffectState.particleEmitterStates.Count());
    const ParticleEmitterState& readState = *read.defaultEffectState.particleEmitterStates.Begin();
    EXPECT_EQ(12.5f, readState.emitRate);
    ASSERT_EQ(1, readState.particleStates.Count());
    EXPECT_EQ(0.75f, readState.particleStates.Begin()->timeElapsed);
    EXPECT_EQ(0.5f, readState.particleModifierStates.Begin()->modifyParticleTime);
    // Covers the fields that are not checked one by one above, provided they are written at all.
    EXPECT_EQ(text, WriteText(read)) << "reading and writing again gives the same file";
    EXPECT_TRUE(capture.IsClean());
}

// The archive holds no emitter entries after the count, so a reader that tried to load even one
// would not find the label it asks for.
TEST_F(ParticleEffectDefTest, ACountAboveTheCeilingReadsNoItemsAndTheDefinitionGoesOn)
{
    RecordingArchive archive;
    for (const char* label : {"nextNodeId", "nextEmitterId", "nextModifierId"})
        archive.AddEntry(label, "0");
    // One more than the ceiling of 100000, the smallest count that has to be refused.
    archive.AddEntry("emitterCount", "100001");
    for (const char* label :
         {"nodeCount", "modifierCount", "emitterNodeAttachmentCount", "modifierEmitterAttachmentCount"})
        archive.AddEntry(label, "0");
    archive.AddEntry("hasDefaultEffectState", "false");
    ParticleEffectDef def;
    def.Read(archive);
    EXPECT_EQ(0, def.emitters.Count());
    EXPECT_EQ(Strings{"emitterCount element count is too large. requested = 100001 , max = 100000"}, archive.Errors());
    // Shows that the reader went past the refused count and took the remaining entries down to the
    // last flag.
    EXPECT_TRUE(archive.IsAtEnd());
}

namespace
{
// A field of a definition at a value no effect means: the setup is applied to the definition
// written and the one expected back, the hostile value only to the one written.
struct HostileFieldCase
{
    // Both the field name that the report must begin with and the text looked for near the
    // reported line.
    const char* label;
    // Runs on two definitions, so it must give the same result each time; otherwise the final
    // comparison would differ for reasons other than the hostile value.
    void (*setup)(EffectDef&);
    void (*hostile)(EffectDef&);
};

// The case's setup must have added an emitter first; nothing here checks for an empty list.
ParticleEmitterDef& FirstEmitter(EffectDef& def)
{
    return def.particleEffectDef.emitters[0];
}

// Needs a setup through ModifierOf, as the ones for plain shapes add no modifier.
ParticleModifierDef& FirstModifier(EffectDef& def)
{
    return def.particleEffectDef.modifiers[0];
}

// The cases on node fields write to nodes[0] after this setup, so they rely on AddEmitter leaving
// a node as well as the emitter.
void ShapeOf(EffectDef& def, ParticleEmitterType type)
{
    EffectDefBuilder::AddEmitter(def, 10.0f).type = type;
}

void ModifierOf(EffectDef& def, ParticleModifierType type)
{
    EffectDefBuilder::AddEmitter(def, 10.0f);
    EffectDefBuilder::AddModifier(def, 1, type);
}

// The setup for fields that do not depend on the emitter's shape, such as those of the particle
// and the node.
void WithPoint(EffectDef& def)
{
    ShapeOf(def, ParticleEmitterType::Point);
}

// The line numbers of the text form's reports: "(line) : message".
int32_t ReportedLine(const std::string& report)
{
    const size_t open = report.find('(');
    // For "(12) : message" the conversion starts behind the parenthesis and stops at the closing
    // one, giving 12. A report without a parenthesis gives -1.
    return open == std::string::npos ? -1 : std::atoi(report.c_str() + open + 1);
}

std::string TextLine(const std::string& text, int32_t line)
{
    size_t begin = 0;
    for (int32_t i = 1; i < line && begin != std::string::npos; ++i)
    {
        begin = text.find('\n', begin);
        if (begin != std::string::npos)
            ++begin;
    }
    if (begin == std::string::npos)
        return std::string();
    // On a last line without a break, find returns npos; the length is then larger than what
    // remains, and substr cuts it at the end of the text.
    return text.substr(begin, text.find('\n', begin) - begin);
}

// The first report of reading text as an effect definition, with its location.
std::string FirstReportOfTextRead(const std::string& text)
{
    OutputCapture reports;
    EffectDef def("Test", DataAddress());
    MemoryStream stream(text.data(), static_cast<uint32_t>(text.size()));
    TextStreamArchive archive(&stream, false);
    def.Read(archive);
    // An empty result means that nothing was reported; ReportedLine then gives -1, and the
    // caller's check on the field fails as it should.
    return reports.Errors().empty() ? std::string() : reports.Errors()[0];
}

// A finite float, so it is written and read as an ordinary number, but its square, 1e60, is far
// beyond the float maximum of about 3.4e38.
constexpr float kHostile = 1.0e30f;
}

// Each case runs in all forms with three definitions: one written with the hostile value, one
// expected without it, and one read back. As the first two share the same setup, the hostile field
// is the only difference between them.
TEST_F(ParticleEffectDefTest, NumbersWhoseProductsWouldOverflowAreRefusedWithTheirFieldAndLineAndTheValueBeforeStays)
{
    const HostileFieldCase cases[] = {
        {"forwardVelocity", WithPoint,
         [](EffectDef& def) { FirstEmitter(def).point.forwardVelocity = FloatRange(0.0f, kHostile); }},
        {"radiusX", [](EffectDef& def) { ShapeOf(def, ParticleEmitterType::Sphere); },
         [](EffectDef& def) { FirstEmitter(def).sphere.radiusX = FloatRange(kHostile, kHostile); }},
        {"radialVelocity", [](EffectDef& def) { ShapeOf(def, ParticleEmitterType::Ring); },
         [](EffectDef& def) { FirstEmitter(def).ring.radialVelocity = FloatRange(-kHostile, 0.0f); }},
        {"planeNormalVelocity", [](EffectDef& def) { ShapeOf(def, ParticleEmitterType::Plane); },
         [](EffectDef& def) { FirstEmitter(def).plane.planeNormalVelocity = FloatRange(0.0f, kHostile); }},
        {"mass", WithPoint, [](EffectDef& def) { FirstEmitter(def).particle.mass = FloatRange(kHostile, kHostile); }},
        {"height", WithPoint, [](EffectDef& def) { FirstEmitter(def).particle.height = FloatRange(0.0f, kHostile); }},
        {"billboardRotationSpeed", WithPoint,
         [](EffectDef& def) { FirstEmitter(def).particle.billboardRotationSpeed = FloatRange(kHostile, kHostile); }},
        {"yaw", WithPoint,
         [](EffectDef& def) { FirstEmitter(def).particle.rotation.yaw = FloatRange(0.0f, kHostile); }},
        {"position", WithPoint,
         [](EffectDef& def) { def.particleEffectDef.nodes[0].basis.position = Vector3(0.0f, kHostile, 0.0f); }},
        // A node turned by a rotation with a huge entry made every velocity infinite.
        {"rotation", WithPoint,
         [](EffectDef& def) { def.particleEffectDef.nodes[0].basis.rotation.m[0][0] = 1.7014118e38f; }},
        {"speed", WithPoint, [](EffectDef& def) { def.particleEffectDef.nodes[0].orbit.speed = kHostile; }},
        {"radius", WithPoint, [](EffectDef& def) { def.particleEffectDef.nodes[0].orbit.radius = -kHostile; }},
        // A drag below zero speeds a particle up by its squared speed: it runs away.
        {"coefficient", [](EffectDef& def) { ModifierOf(def, ParticleModifierType::Drag); },
         [](EffectDef& def) { FirstModifier(def).drag.coefficient = -1.0f; }},
        {"force", [](EffectDef& def) { ModifierOf(def, ParticleModifierType::Push); },
         [](EffectDef& def) { FirstModifier(def).push.force = FloatRange(kHostile, kHostile); }},
        {"forceDirectionVector", [](EffectDef& def) { ModifierOf(def, ParticleModifierType::Push); },
         [](EffectDef& def) { FirstModifier(def).push.forceDirectionVector = Vector3(0.0f, -kHostile, 0.0f); }},
        {"widthChangeRate", [](EffectDef& def) { ModifierOf(def, ParticleModifierType::Size); },
         [](EffectDef& def) { FirstModifier(def).size.widthChangeRate = FloatRange(kHostile, kHostile); }},
        {"rotationRate", [](EffectDef& def) { ModifierOf(def, ParticleModifierType::Rotate); },
         [](EffectDef& def) { FirstModifier(def).rotate.rotationRate = FloatRange(0.0f, kHostile); }},
        {"amplitude", [](EffectDef& def) { ModifierOf(def, ParticleModifierType::Oscillate); },
         [](EffectDef& def) { FirstModifier(def).oscillate.amplitude = FloatRange(kHostile, kHostile); }},
        {"period", [](EffectDef& def) { ModifierOf(def, ParticleModifierType::Oscillate); },
         [](EffectDef& def) { FirstModifier(def).oscillate.period = FloatRange(1.0f, kHostile); }},
    };
    for (const HostileFieldCase& c : cases)
    {
        for (const RoundTrip::Form form : RoundTrip::kAllForms)
        {
            SCOPED_TRACE(std::string(c.label) + ", " + RoundTrip::FormName(form));
            EffectDef written("Test", DataAddress());
            c.setup(written);
            EffectDef expected("Test", DataAddress());
            c.setup(expected);
            // Applied after both setups and to the written definition alone, so expected keeps the
            // value that a refused field should still have.
            c.hostile(written);
            const std::string data = RoundTrip::Write(form, written);
            EffectDef read("Test", DataAddress());
            const RoundTrip::ReadResult result = RoundTrip::Read(form, data, read);
            // Exactly one report: the refusal must not set off further errors in the fields behind
            // it. It also guards the access to element 0 below.
            ASSERT_EQ(1u, result.errors.size());
            // The fixed part " is out of range." has 17 characters, so for "mass" the first 21 are
            // compared. Whatever the message says after that is left open.
            EXPECT_EQ(std::string(c.label) + " is out of range.",
                      RoundTrip::WithoutLocation(result.errors[0]).substr(0, std::strlen(c.label) + 17));
            EXPECT_TRUE(result.asserts.empty());
            if (form == RoundTrip::Form::Binary)
                continue;
            // The binary form stops at the refusal; the text form reads the rest and keeps the value
            // it held before the refused one.
            EXPECT_EQ(RoundTrip::Write(form, expected), RoundTrip::Write(form, read));
            if (form != RoundTrip::Form::Text)
                continue;
            // The report names the line that holds the refused number: the field's value spans up
            // to three lines of its own under the label.
            const int32_t line = ReportedLine(FirstReportOfTextRead(data));
            bool isInField = false;
            for (int32_t before = 0; before <= 3 && line - before > 0; ++before)
                isInField |= TextLine(data, line - before).find(c.label) != std::string::npos;
            EXPECT_TRUE(isInField) << "line " << line;
        }
    }
}

// Reads a bare ParticleState instead of a definition. Values of both signs are tried, because a
// bound on the upper side alone would let a large negative velocity through.
TEST_F(ParticleEffectDefTest, AParticleStateFromOutsideIsBoundedLikeTheDefinitionsItCameFrom)
{
    struct StateCase
    {
        const char* label;
        void (*hostile)(ParticleState&);
    };
    const StateCase cases[] = {
        {"position", [](ParticleState& state) { state.position = Vector3(kHostile, 0.0f, 0.0f); }},
        {"velocity", [](ParticleState& state) { state.velocity = Vector3(0.0f, 0.0f, -kHostile); }},
        {"acceleration", [](ParticleState& state) { state.acceleration = Vector3(0.0f, kHostile, 0.0f); }},
        {"rotation", [](ParticleState& state) { state.rotation.m[2][1] = kHostile; }},
        {"mass", [](ParticleState& state) { state.mass = kHostile; }},
        {"width", [](ParticleState& state) { state.width = kHostile; }},
        {"billboardRotationSpeed", [](ParticleState& state) { state.billboardRotationSpeed = -kHostile; }},
    };
    for (const StateCase& c : cases)
    {
        for (const RoundTrip::Form form : RoundTrip::kAllForms)
        {
            SCOPED_TRACE(std::string(c.label) + ", " + RoundTrip::FormName(form));
            // A default state serves as the starting point, so the hostile field is the only one
            // that differs from the untouched state below.
            ParticleState written;
            c.hostile(written);
            ParticleState read;
            const RoundTrip::ReadResult result = RoundTrip::Read(form, RoundTrip::Write(form, written), read);
            ASSERT_EQ(1u, result.errors.size());
            EXPECT_EQ(std::string(c.label) + " is out of range.",
                      RoundTrip::WithoutLocation(result.errors[0]).substr(0, std::strlen(c.label) + 17));
            // An implication: the binary form has to give up the read as failed, while the other
            // forms may do either.
            EXPECT_TRUE(result.failed || form != RoundTrip::Form::Binary);
            ParticleState untouched;
            if (form != RoundTrip::Form::Binary)
            {
                // The refused field must still hold its default, and since no other field was
                // changed, the state read back is written out exactly like a new one.
                EXPECT_EQ(RoundTrip::Write(form, untouched), RoundTrip::Write(form, read));
            }
        }
    }
}
