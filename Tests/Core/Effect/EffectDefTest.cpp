/*
 * Checks what an EffectDef holds after construction and how its fields pass through an archive in
 * both directions. Every test creates the output capture, the pool registry and the state
 * factories before the definition, so they also outlive it. RecordingArchive serves both ways:
 * Write fills it with labelled entries, Read takes them back in order, and entries added by hand
 * play the part of a file.
 */
#include "Core/Effect/EffectDef.h"

#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/RecordingArchive.h"
#include "Support/ScopedParticleStateFactories.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Fills provider, path and package index, so the constructor test can check that each of them
// arrives in the definition.
DataAddress EffectAddress(const char* path)
{
    DataAddress address;
    address.provider = DataProvider::Packages;
    address.path = path;
    address.packageIndex = 1;
    return address;
}
}

TEST(EffectDefTest, ANewDefinitionIsAnEmptyParticleEffectNamedAndAddressedAsGiven)
{
    OutputCapture capture;
    PoolRegistryScope pools;
    ScopedParticleStateFactories factories;
    const auto def = std::make_unique<EffectDef>("Spark_Hit", EffectAddress("Effect/Spark_Hit.effect"));
    EXPECT_EQ(EffectType::Particle, def->effectType);
    EXPECT_FALSE(def->hasDynamicScale);
    EXPECT_FALSE(def->simulateIfNotVisible);
    EXPECT_EQ(0.0f, def->editorCameraZoomDistance);
    EXPECT_STREQ("Spark_Hit", def->name);
    EXPECT_EQ(DataProvider::Packages, def->address.provider);
    EXPECT_STREQ("Effect/Spark_Hit.effect", def->address.GetPath());
    EXPECT_EQ(1, def->address.packageIndex);
    EXPECT_EQ(0, def->particleEffectDef.emitters.Count());
    EXPECT_FALSE(def->particleEffectDef.hasDefaultEffectState);
    EXPECT_TRUE(capture.IsClean());
}

// A name that is too long is shortened and reported once; the definition is still created.
TEST(EffectDefTest, ANameOfThreeHundredCharactersKeepsItsFirst255)
{
    OutputCapture capture;
    PoolRegistryScope pools;
    ScopedParticleStateFactories factories;
    const std::string longName(300, 'n');
    const auto def = std::make_unique<EffectDef>(longName.c_str(), DataAddress());
    EXPECT_EQ(std::string(255, 'n'), def->name.GetBuffer());
    ASSERT_EQ(1u, capture.Errors().size());
    EXPECT_EQ(0u, capture.Errors()[0].find("StringCopy failed."));
}

TEST(EffectDefTest, TheShowingFieldsComeFirstThenTheParticlePart)
{
    OutputCapture capture;
    PoolRegistryScope pools;
    ScopedParticleStateFactories factories;
    EffectDef def("Glow", DataAddress());
    def.editorCameraZoomDistance = 6.0f;
    def.hasDynamicScale = true;
    RecordingArchive archive;
    def.Write(archive);
    const Strings labels = archive.Labels();
    // Guards the range below, which would run past the end with fewer than five labels.
    ASSERT_LE(5u, labels.size());
    EXPECT_EQ(
        (Strings{"editorCameraZoomDistance", "effectType", "hasDynamicScale", "simulateIfNotVisible", "nextNodeId"}),
        Strings(labels.begin(), labels.begin() + 5));
    // Entry 1 is effectType; it is stored as a word, not as a number.
    EXPECT_EQ("Particle", archive.Entries()[1].value);

    EffectDef read("Glow", DataAddress());
    // Reads back the archive just written. Being at the end afterwards shows that Read consumes as
    // many entries as Write produced.
    read.Read(archive);
    EXPECT_EQ(6.0f, read.editorCameraZoomDistance);
    EXPECT_TRUE(read.hasDynamicScale);
    EXPECT_TRUE(archive.IsAtEnd());
    EXPECT_TRUE(capture.IsClean());
}

TEST(EffectDefTest, AnotherTypeThanParticleIsReportedAndReadsNothingMore)
{
    OutputCapture capture;
    PoolRegistryScope pools;
    ScopedParticleStateFactories factories;
    RecordingArchive archive;
    archive.AddEntry("editorCameraZoomDistance", "1");
    // The empty text matches no effect type and is read as Invalid.
    archive.AddEntry("effectType", "");
    archive.AddEntry("hasDynamicScale", "false");
    archive.AddEntry("simulateIfNotVisible", "true");
    archive.AddEntry("nextNodeId", "4");
    EffectDef def("Glow", DataAddress());
    def.Read(archive);
    EXPECT_EQ(EffectType::Invalid, def.effectType);
    // The remaining general fields are still read after the bad type. The particle part is not:
    // nextNodeId stays 0 although the archive offers 4.
    EXPECT_TRUE(def.simulateIfNotVisible);
    EXPECT_EQ(0, def.particleEffectDef.nextNodeId);
    EXPECT_EQ(Strings{"false"}, capture.Asserts());
}
