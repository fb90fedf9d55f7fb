#include "Core/Effect/Particle/ParticleEffectDef.h"

#include "Core/Archive/TextStreamArchive.h"
#include "Core/File/MemoryStream.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/RecordingArchive.h"
#include "Support/ScopedParticleStateFactories.h"
#include "Support/TextArchiveLabels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

std::string ParticleEffectDefWritten(const MemoryStream& stream)
{
    return std::string(reinterpret_cast<const char*>(stream.GetWrittenBytes()), stream.GetWrittenSize());
}

std::string WriteText(ParticleEffectDef& def)
{
    MemoryStream stream;
    TextStreamArchive archive(&stream, false);
    def.Write(archive);
    return ParticleEffectDefWritten(stream);
}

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
    OutputCapture capture;
    PoolRegistryScope pools;
    ScopedParticleStateFactories factories;
};
}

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
    emitterState.emitRate = 12.5f;
    emitterState.particleStates.PushBack().timeElapsed = 0.75f;
    emitterState.particleModifierStates.PushBack().modifyParticleTime = 0.5f;

    const std::string text = WriteText(written);
    EXPECT_NE(std::string::npos, text.find("hasDefaultEffectState true\r\ndefaultEffectState\r\n\thasData true\r\n"));

    ParticleEffectDef read;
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
    EXPECT_EQ(text, WriteText(read)) << "reading and writing again gives the same file";
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(ParticleEffectDefTest, ACountAboveTheCeilingReadsNoItemsAndTheDefinitionGoesOn)
{
    RecordingArchive archive;
    for (const char* label : {"nextNodeId", "nextEmitterId", "nextModifierId"})
        archive.AddEntry(label, "0");
    archive.AddEntry("emitterCount", "100001");
    for (const char* label :
         {"nodeCount", "modifierCount", "emitterNodeAttachmentCount", "modifierEmitterAttachmentCount"})
        archive.AddEntry(label, "0");
    archive.AddEntry("hasDefaultEffectState", "false");
    ParticleEffectDef def;
    def.Read(archive);
    EXPECT_EQ(0, def.emitters.Count());
    EXPECT_EQ(Strings{"emitterCount element count is too large. requested = 100001 , max = 100000"}, archive.Errors());
    EXPECT_TRUE(archive.IsAtEnd());
}
