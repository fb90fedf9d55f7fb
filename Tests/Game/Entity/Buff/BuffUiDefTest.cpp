/*
 * Checks how a buff's UI and override-shader definitions are written to text, read back and
 * validated, and when the shader's texture is loaded and released. The archive tests set a few
 * fields, write the record and look for keys that must or must not appear, since the visibility,
 * number or shader type decides which keys are written. OutputCapture collects the asserts and
 * errors that bad definitions raise. The texture test installs a recording source and compares the
 * exact sequence of calls.
 */
#include "Game/Entity/Buff/BuffUiDef.h"

#include "Game/Entity/Buff/BuffEntityDef.h"
#include "Game/Entity/Buff/BuffOverrideShaderDef.h"
#include "Game/Entity/Buff/BuffTextureSource.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace
{
// The added space stops a key from matching a longer one that begins with it: durationBarAlgorithm
// is not found in durationBarAlgorithmBuffFloatValueIndex.
bool HasKey(const std::string& text, const std::string& key)
{
    return text.find(key + " ") != std::string::npos;
}

template <typename Record>
std::string TextOf(const Record& record)
{
    // The record is const here, so a copy is what goes to the archive.
    Record copy = record;
    return RoundTrip::Write(RoundTrip::Form::Text, copy);
}

// A texture source that hands out numbered stand-ins and records the calls.
class RecordingTextureSource : public BuffTextureSource
{
public:
    // Installs itself for as long as it lives, and the destructor sets the source back to null
    // instead of to a former one. Keep one alive at a time.
    RecordingTextureSource() { SetBuffTextureSource(this); }
    ~RecordingTextureSource() override { SetBuffTextureSource(nullptr); }
    Texture* FindOrLoadTexture(const char* fileName, const char* label) override
    {
        calls.push_back(std::string("load ") + fileName + " " + label);
        // The call is pushed first, so the first load yields slot 1. Slots repeat after four
        // calls, and the pointers serve for comparison with null, not for access to a texture.
        return reinterpret_cast<Texture*>(&textures[calls.size() % 4]);
    }
    void FinishLoading(Texture*) override { calls.push_back("finish"); }
    void ReleaseTexture(Texture*) override { calls.push_back("release"); }

    // Holds loads, finishes and releases in one list, so a test can check their order across the
    // three methods.
    std::vector<std::string> calls;
    char textures[4] = {};
};
} // namespace

// Each row names keys that must be in the text and keys that must be missing, then the same
// definition goes through a round trip.
TEST(BuffUiDefTest, WindowKeysAreArchivedUnlessTheWindowIsNever)
{
    struct Case
    {
        const char* name;
        std::function<void(BuffUiDef&)> setUp;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    const std::vector<Case> cases = {
        {"never shown",
         [](BuffUiDef& ui) { ui.buffWindowVisibility = BuffWindowVisibility::Never; },
         {},
         {"buffWindowIcon", "name", "buffNumberType", "numberBuffFloatValueIndex", "visibilityBuffFloatValueIndex"}},
        {"visibility missing",
         [](BuffUiDef& ui) { ui.buffNumberType = BuffNumberType::StackCount; },
         {"buffWindowIcon", "name", "description", "sourceActorForUI", "buffNumberType"},
         {"numberBuffFloatValueIndex"}},
        {"shown while a value is above zero, with a float-value number",
         [](BuffUiDef& ui) {
             // A visibility and a number that both read a float value need an index each, and both
             // indices must be written. In the row above, a stack count needs none.
             ui.buffWindowVisibility = BuffWindowVisibility::BuffFloatValueGreaterThanZero;
             ui.visibilityBuffFloatValueIndex = 2;
             ui.buffNumberType = BuffNumberType::BuffFloatValueIfGreaterThanOne;
             ui.numberBuffFloatValueIndex = 1;
         },
         {"visibilityBuffFloatValueIndex", "numberBuffFloatValueIndex"},
         {}},
        {"no number",
         [](BuffUiDef& ui) {
             ui.buffWindowVisibility = BuffWindowVisibility::Always;
             ui.buffNumberType = BuffNumberType::None;
         },
         {"buffNumberType"},
         {"numberBuffFloatValueIndex"}},
        {"a bar never shown",
         [](BuffUiDef& ui) {
             // Hiding the window leaves the bar's keys to be judged by themselves; they do not
             // depend on the window being shown.
             ui.buffWindowVisibility = BuffWindowVisibility::Never;
             ui.durationBarVisibility = DurationBarVisibility::Never;
         },
         {"durationBarVisibility"},
         {"durationBarAlgorithm", "durationBarVisibilityBuffFloatValueIndex"}},
        {"a bar that ends at a world time",
         [](BuffUiDef& ui) {
             ui.buffWindowVisibility = BuffWindowVisibility::Never;
             ui.durationBarVisibility = DurationBarVisibility::BuffFloatValueGreaterThanZero;
             ui.durationBarVisibilityBuffFloatValueIndex = 0;
             ui.durationBarAlgorithm = DurationBarAlgorithm::WorldTimeBuffFloatValueComparison;
             ui.durationBarAlgorithmBuffFloatValueIndex = 1;
             ui.durationWorldTimeOffsetValue = WorldActionValueType::Duration2;
         },
         {"durationBarVisibilityBuffFloatValueIndex", "durationBarAlgorithm", "durationBarAlgorithmBuffFloatValueIndex",
          "durationWorldTimeOffsetValue"},
         {}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        BuffUiDef ui;
        // Named in every row, so the never-shown row proves that the key is left out although the
        // icon has a name.
        ui.buffWindowIcon.SetName("Icon_Test");
        each.setUp(ui);
        const std::string text = TextOf(ui);
        for (const std::string& key : each.present)
            EXPECT_TRUE(HasKey(text, key)) << key << "\n" << text;
        for (const std::string& key : each.absent)
            EXPECT_FALSE(HasKey(text, key)) << key << "\n" << text;
        ExpectRoundTrip(ui);
    }
}

// Leaves the number type unset. Choosing None, as a row of the table above does, is a choice and
// is written like other values.
TEST(BuffUiDefTest, AVisibleWindowWithoutANumberTypeIsReported)
{
    BuffUiDef ui;
    ui.buffWindowVisibility = BuffWindowVisibility::Always;
    OutputCapture capture;
    // The text is dropped; writing it is what raises the assert, whose recorded text is the failed
    // condition, false.
    TextOf(ui);
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"false"});
}

// Reads a list exactly at the limit and one entry beyond it.
TEST(BuffUiDefTest, InfoCardValuesHoldUpToNinetyNine)
{
    for (int32_t count : {99, 100})
    {
        // Written by hand so that the count can go past what the definition holds. Both
        // visibilities are Never, which keeps the text down to a few keys.
        std::string text = "buffWindowVisibility \"Never\"\r\ndurationBarVisibility \"Never\"\r\ninfoCardValueCount " +
                           std::to_string(count) + "\r\n";
        for (int32_t i = 0; i < count; ++i)
            text += "infoCardValue \"Damage0\"\r\n";
        BuffUiDef ui;
        const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, text, ui);
        if (count == 99)
        {
            EXPECT_TRUE(result.IsClean());
            EXPECT_EQ(ui.infoCardValues.Count(), 99);
        }
        else
        {
            EXPECT_EQ(result.errors,
                      std::vector<std::string>{
                          "infoCardValueCount exceeds the maximum allowed. 100 requested but only 99 allowed."});
            // A count that is too high drops the whole list; the first 99 entries are not kept.
            EXPECT_EQ(ui.infoCardValues.Count(), 0);
        }
    }
}

TEST(BuffUiDefTest, ValidationNamesEachMissingIndex)
{
    BuffEntityDef def;
    // Each message begins with this name, so it must be set before Validate.
    def.entityDefId.SetName("Test_Window");
    struct Case
    {
        std::function<void(BuffUiDef&)> setUp;
        // Empty when the row expects no error.
        std::string message;
    };
    const std::vector<Case> cases = {
        {[](BuffUiDef& ui) { ui.buffWindowVisibility = BuffWindowVisibility::BuffFloatValueGreaterThanZero; },
         "Test_Window has BuffWindowVisibility::BuffFloatValueGreaterThanZero with invalid index"},
        {[](BuffUiDef& ui) { ui.buffNumberType = BuffNumberType::BuffFloatValue; },
         "Test_Window has BuffNumberType::BuffFloatValue with invalid index"},
        {[](BuffUiDef& ui) { ui.durationBarVisibility = DurationBarVisibility::BuffFloatValueGreaterThanZero; },
         "Test_Window has DurationBarVisibility::BuffFloatValueGreaterThanZero with invalid index"},
        {[](BuffUiDef& ui) { ui.durationBarAlgorithm = DurationBarAlgorithm::WorldTimeBuffFloatValueComparison; },
         "Test_Window has DurationBarAlgorithm::WorldTimeBuffFloatValueComparison with invalid index"},
        {[](BuffUiDef& ui) { ui.buffNumberType = BuffNumberType::BuffFloatValueIfGreaterThanZero; }, ""},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.message);
        BuffUiDef ui;
        each.setUp(ui);
        OutputCapture capture;
        ui.Validate(def);
        std::vector<std::string> errors;
        for (const std::string& error : capture.Errors())
            errors.push_back(RoundTrip::WithoutLocation(error));
        EXPECT_EQ(errors, each.message.empty() ? std::vector<std::string>() : std::vector<std::string>{each.message});
    }
}

// The shader type picks the keys: Additive writes no texture name, while MatCap and RimLight write
// one along with their own settings.
TEST(BuffUiDefTest, OverrideShaderKeysFollowTheShaderType)
{
    struct Case
    {
        UnitMeshShaderType type;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    const Case cases[] = {
        {UnitMeshShaderType::Additive, {"shaderType"}, {"texture0FileName", "shouldUseAlphaBlending", "matCapSpeed"}},
        {UnitMeshShaderType::MatCap,
         {"texture0FileName", "matCapDirection", "matCapSpeed", "shouldUseAlphaBlending"},
         {"rimLightSpeed", "surfaceBlendSpeed"}},
        {UnitMeshShaderType::RimLight,
         {"texture0FileName", "rimLightLowerBound", "rimLightUpperBound", "rimLightDirection", "rimLightSpeed"},
         {"matCapSpeed"}},
        {UnitMeshShaderType::SurfaceBlend, {"surfaceBlendDirection", "surfaceBlendSpeed"}, {"rimLightSpeed"}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(ToString(each.type));
        BuffOverrideShaderDef shader;
        shader.shaderType = each.type;
        // Set for every type, so a missing key is the work of the type and not of an unset field.
        std::strcpy(shader.texture0FileName, "Textures/Glow.dds");
        shader.rimLightUpperBound = 0.5f;
        shader.surfaceBlendDirection = Vector3(0.0f, 1.0f, 0.0f);
        const std::string text = TextOf(shader);
        for (const std::string& key : each.present)
            EXPECT_TRUE(HasKey(text, key)) << key;
        for (const std::string& key : each.absent)
            EXPECT_FALSE(HasKey(text, key)) << key;
        ExpectRoundTrip(shader);
    }
}

// Follows one definition through several states: no source installed, a plain load and release,
// resolving after a load, an empty file name, and a shader type that takes no texture.
TEST(BuffUiDefTest, TheOverrideTextureLoadsOnlyForTexturedShadersWhereTexturesExist)
{
    BuffEntityDef def;
    def.iBuffDef.overrideShader.shaderType = UnitMeshShaderType::MatCap;
    std::strcpy(def.iBuffDef.overrideShader.texture0FileName, "Textures/Frost.dds");
    // A process without a texture system loads nothing.
    def.LoadResources();
    EXPECT_EQ(def.iBuffDef.overrideShader.Texture0(), nullptr);

    RecordingTextureSource source;
    def.LoadResources();
    EXPECT_NE(def.iBuffDef.overrideShader.Texture0(), nullptr);
    def.ReleaseResources();
    EXPECT_EQ(def.iBuffDef.overrideShader.Texture0(), nullptr);
    // Loading by itself does not finish the texture, and the label ends in the shader type's name.
    EXPECT_EQ(source.calls,
              (std::vector<std::string>{"load Textures/Frost.dds BuffOverrideShaderDef::MatCap", "release"}));

    source.calls.clear();
    DynamicVector<EntityDef*> resolved;
    def.iBuffDef.overrideShader.shaderType = UnitMeshShaderType::SurfaceBlend;
    def.LoadResources();
    // Resolving after a load gives the texture back, loads it again and then finishes it, hence
    // two loads and two releases in the list below.
    def.iBuffDef.ResolveReferences(resolved);
    def.ReleaseResources();
    EXPECT_EQ(source.calls, (std::vector<std::string>{
                                "load Textures/Frost.dds BuffOverrideShaderDef::SurfaceBlend", "release",
                                "load Textures/Frost.dds BuffOverrideShaderDef::SurfaceBlend", "finish", "release"}));

    source.calls.clear();
    // A terminator in the first place makes the name empty, so this load asks for nothing although
    // the type uses a texture.
    def.iBuffDef.overrideShader.texture0FileName[0] = '\0';
    def.LoadResources();
    // The opposite case: the name is back, but this type loads no texture. The call list must
    // still be empty after both.
    def.iBuffDef.overrideShader.shaderType = UnitMeshShaderType::SSS;
    std::strcpy(def.iBuffDef.overrideShader.texture0FileName, "Textures/Frost.dds");
    def.LoadResources();
    EXPECT_TRUE(source.calls.empty());
}
