// Every enumeration's name table: its count, its first and last names, and a
// full round trip of every value through the name lookups and through an
// archive; then the numbers that data files rely on.
#include "Core/Effect/EffectType.h"
#include "Core/Effect/Particle/ParticleEmitterEnums.h"
#include "Core/Effect/Particle/ParticleModifierEnums.h"
#include "Core/Effect/Particle/ParticleNodeEnums.h"
#include "Core/Render/BillboardEnums.h"
#include "Core/Render/Brush/BrushStateSharing.h"
#include "Core/Render/Font/FontEnums.h"
#include "Core/Render/Mesh/MeshPointId.h"
#include "Core/Render/Shader/ShaderId.h"
#include "Core/Render/Texture/TexturePoolType.h"
#include "Core/Sound/SoundType.h"
#include "Game/Steam/SteamAccountGameState.h"
#include "Game/World/Goods/HeroGearConstraint.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingArchive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr bool kInvalidNamed = true;
constexpr bool kInvalidUnnamed = false;
constexpr bool kUnnamedNull = true;
constexpr bool kUnnamedEmpty = false;

struct EnumCase
{
    const char* enumName;
    const EnumNames& table;
    int32_t count;
    const char* firstName;
    const char* lastName;
    bool isInvalidNamed;
    bool isUnnamedNull;
};

#define ENUM_CASE(E, count, first, last, invalidNaming, unnamedText) \
    EnumCase { #E, GetEnumNames(E::Invalid), count, first, last, invalidNaming, unnamedText }

std::vector<EnumCase> AllEnumerations()
{
    return {
        ENUM_CASE(EffectType, 1, "Particle", "Particle", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(ParticleEmitterType, 4, "Point", "Sphere", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(ParticleEmitterDetail, 4, "Low", "Ultra", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(ParticleEmitterRotationSource, 2, "Emitter", "Particle", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(ParticleEmitterRotationBehavior, 2, "Fixed", "RotateToParticleDirection", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(ParticleEmitterActiveEmitTime, 2, "PreCleanUp", "PostCleanUp", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(ParticleEmitterRateBehavior, 5, "Random", "DistanceNotTime", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(ParticleEmitterParticleType, 5, "Billboard", "Trail", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(ParticleEmitterTextureAnimationFirstFrame, 3, "First", "Random", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(ParticleEmitterTextureAnimationNextFrame, 4, "SequentialLoop", "PingPongLoop", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(AngleRangeBehavior, 2, "Random", "SequenceLoop", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(ParticleNodeOrbitAxis, 3, "X", "Z", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(ParticleNodeRotationMode, 3, "Normal", "IgnoreMeshPointRotation", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(ParticleModifierType, 7, "Alpha", "Oscillate", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(ParticleModifierActiveModifyTime, 3, "Always", "PostCleanUp", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(ParticleModifierTimeContext, 7, "Always", "RepeatWithInitialDelay", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(ParticleModifierTimeAnchor, 2, "Begin", "End", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(ColorModifierDurationReference, 2, "EffectLifeTime", "ParticleLifeTime", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(PushModifierForceDirection, 8, "RandomStart", "ToPoint", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(BillboardAxisConstraints, 3, "None", "Double", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(BillboardAnchor, 9, "Center", "BottomRight", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(ShaderId, 83, "Prim2DBrushStateNormal", "Font", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(MeshPointId, 41, "Addon0", "Flair3", kInvalidNamed, kUnnamedNull),
        ENUM_CASE(BrushStateSharing, 5, "AllShared", "PixelBoxUniqueAndTextureNameShared", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(TexturePoolType, 8, "Debug", "Font", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(FontMultiLineMode, 2, "Disabled", "EnabledWithWordWrap", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(FontAlignment, 9, "Left", "BottomRight", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(SoundType, 8, "Ambient", "VoiceChat", kInvalidNamed, kUnnamedNull),
        ENUM_CASE(HeroGearConstraint, 1, "MustHaveMana", "MustHaveMana", kInvalidUnnamed, kUnnamedNull),
        ENUM_CASE(SteamAccountGameState, 5, "InFrontEnd", "SearchingForMatch", kInvalidUnnamed, kUnnamedNull),
    };
}
}

TEST(EnumNameTablesTest, EveryTableHasItsCountFirstAndLastName)
{
    for (const EnumCase& enumCase : AllEnumerations())
    {
        SCOPED_TRACE(enumCase.enumName);
        const EnumNames& table = enumCase.table;
        ASSERT_EQ(enumCase.count, table.count);
        EXPECT_STREQ(enumCase.firstName, table.names[0]);
        EXPECT_STREQ(enumCase.lastName, table.names[table.count - 1]);
    }
}

TEST(EnumNameTablesTest, EveryValueSurvivesTheNameLookupsAndAnArchive)
{
    OutputCapture capture;
    for (const EnumCase& enumCase : AllEnumerations())
    {
        SCOPED_TRACE(enumCase.enumName);
        const EnumNames& table = enumCase.table;
        RecordingArchive archive;
        for (int32_t value = 0; value < table.count; ++value)
        {
            const char* name = GetEnumName(table, value);
            ASSERT_NE(nullptr, name);
            EXPECT_EQ(value, FindEnumValue(table, name)) << name;
            WriteEnumValue(archive, "field", table, value);
            EXPECT_EQ(name, archive.Entries().back().value);
        }
        for (int32_t value = 0; value < table.count; ++value)
        {
            int32_t read = -2;
            ReadEnumValue(archive, "field", table, read);
            EXPECT_EQ(value, read);
        }
        EXPECT_TRUE(archive.IsAtEnd());
        EXPECT_TRUE(archive.Errors().empty());
    }
    EXPECT_TRUE(capture.IsClean());
}

TEST(EnumNameTablesTest, MinusOneIsNamedOnlyWhereTheEnumerationNamesIt)
{
    for (const EnumCase& enumCase : AllEnumerations())
    {
        SCOPED_TRACE(enumCase.enumName);
        OutputCapture capture;
        const char* name = GetEnumName(enumCase.table, -1);
        if (enumCase.isInvalidNamed)
        {
            EXPECT_STREQ("Invalid", name);
            EXPECT_TRUE(capture.Asserts().empty());
        }
        else
        {
            EXPECT_EQ(std::vector<std::string>{"false"}, capture.Asserts());
            if (enumCase.isUnnamedNull)
                EXPECT_EQ(nullptr, name);
            else
                EXPECT_STREQ("", name);
        }
        // "Invalid" is never matched, even where -1 carries that name.
        EXPECT_EQ(-1, FindEnumValue(enumCase.table, "Invalid"));
        EXPECT_EQ(-1, FindEnumValue(enumCase.table, ""));
    }
}

TEST(EnumNameTablesTest, TheNumberPastTheLastValueHasNoName)
{
    for (const EnumCase& enumCase : AllEnumerations())
    {
        SCOPED_TRACE(enumCase.enumName);
        OutputCapture capture;
        const char* name = GetEnumName(enumCase.table, enumCase.count);
        EXPECT_EQ(std::vector<std::string>{"false"}, capture.Asserts());
        if (enumCase.isUnnamedNull)
            EXPECT_EQ(nullptr, name);
        else
            EXPECT_STREQ("", name);
    }
}

namespace
{
struct PinnedCase
{
    const char* enumName;
    const EnumNames& table;
    const char* text;
    int32_t value;
};

#define PINNED(E, text, value) \
    PinnedCase { #E, GetEnumNames(E::Invalid), text, value }

// Names that data files use, with the numbers they must read as. Many of them stand in several
// enumerations with different numbers, or differ from a name of another enumeration by a letter.
std::vector<PinnedCase> PinnedNames()
{
    return {
        PINNED(ParticleEmitterType, "Point", 0),
        PINNED(ParticleEmitterType, "point", -1),
        PINNED(ParticleEmitterType, " Point", -1),
        PINNED(ParticleEmitterRateBehavior, "Billboard", -1),
        PINNED(ParticleEmitterParticleType, "Billboard", 0),
        PINNED(ShaderId, "Mesh_Static", 23),
        PINNED(ShaderId, "Font", 82),
        PINNED(MeshPointId, "Face", 20),
        PINNED(MeshPointId, "Flair3", 40),
        PINNED(SoundType, "Ambient", 0),
        PINNED(SoundType, "VoiceChat", 7),
    };
}
}

TEST(EnumNameTablesTest, PinnedNamesReadAsTheirNumbers)
{
    for (const PinnedCase& pinned : PinnedNames())
    {
        SCOPED_TRACE(std::string(pinned.enumName) + " \"" + pinned.text + "\"");
        EXPECT_EQ(pinned.value, FindEnumValue(pinned.table, pinned.text));
    }
}

TEST(EnumNameTablesTest, TypedLookupsAgreeWithTheDeclaredValues)
{
    EXPECT_EQ(HeroGearConstraint::MustHaveMana, FromString<HeroGearConstraint>("MustHaveMana"));
}
