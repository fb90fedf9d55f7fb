#include "Core/Render/Shader/ShaderEffectFile.h"

#include "Core/Render/Shader/ShaderTechnique.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// One technique of the given name with the least a technique needs.
std::string Technique(const std::string& name, const std::string& states = "")
{
    return "technique " + name + "\n" + states +
           "    vertex\n"
           "void main() { gl_Position = vec4(0.0); }\n"
           "    end\n"
           "    fragment\n"
           "void main() { discard; }\n"
           "    end\n"
           "end\n";
}

bool Read(ShaderEffectFile& file, const std::string& text)
{
    return file.Read(text.data(), text.size());
}

TEST(ShaderEffectFileTest, ReadsStatesSamplersAndProgramsOfEachTechnique)
{
    const std::string text = "# The brush states' effect.\n"
                             "technique Render\n"
                             "    ZEnable FALSE   # drawn over everything\n"
                             "    SrcBlend SRCALPHA\n"
                             "    AlphaRef 0x08\n"
                             "    ColorWriteEnable RED|GREEN|BLUE\n"
                             "    sampler DiffuseTexture MinFilter LINEAR\n"
                             "    sampler DiffuseTexture AddressU CLAMP\n"
                             "    vertex\n"
                             "#version 330 core\n"
                             "in vec3 inPosition;\n"
                             "    end\n"
                             "    fragment\n"
                             "#version 330 core\n"
                             "    end\n"
                             "end\n" +
                             Technique("RenderOutlineFallback");
    ShaderEffectFile file;
    ASSERT_TRUE(Read(file, text)) << file.GetError();
    ASSERT_EQ(2u, file.GetTechniques().size());
    const ShaderEffectTechnique& render = file.GetTechniques()[0];
    EXPECT_EQ("Render", render.name);
    ASSERT_EQ(4u, render.renderStates.size());
    EXPECT_EQ("ZEnable", render.renderStates[0].name);
    EXPECT_EQ("FALSE", render.renderStates[0].value);
    EXPECT_EQ("RED|GREEN|BLUE", render.renderStates[3].value);
    ASSERT_EQ(2u, render.samplerStates.size());
    EXPECT_EQ("DiffuseTexture", render.samplerStates[1].texture);
    EXPECT_EQ("AddressU", render.samplerStates[1].name);
    EXPECT_EQ("CLAMP", render.samplerStates[1].value);
    // The programs stand as written: "#" lines are the compiler's, not comments.
    EXPECT_EQ("#version 330 core\nin vec3 inPosition;\n", render.vertexSource);
    EXPECT_EQ("#version 330 core\n", render.fragmentSource);
    EXPECT_EQ((std::vector<std::string>{"Render", "RenderOutlineFallback"}), file.GetTechniqueNames());
}

TEST(ShaderEffectFileTest, WindowsLineEndsReadAlike)
{
    std::string text = Technique("Render", "    CullMode CCW\n");
    std::string crlf;
    for (char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    ShaderEffectFile file;
    ASSERT_TRUE(Read(file, crlf)) << file.GetError();
    EXPECT_EQ("CCW", file.GetTechniques()[0].renderStates[0].value);
    EXPECT_EQ("void main() { discard; }\n", file.GetTechniques()[0].fragmentSource);
}

TEST(ShaderEffectFileTest, MalformedTextsAreRefusedWithTheirLine)
{
    struct Case
    {
        const char* what;
        std::string text;
        std::string error;
    };
    const std::string vertex = "    vertex\nx\n    end\n";
    const std::string fragment = "    fragment\nx\n    end\n";
    const Case cases[] = {
        {"empty", "", "line 0: no technique"},
        {"only a comment", "# nothing\n", "line 1: no technique"},
        {"a stray word", "Render\n", "line 1: expected 'technique <name>'"},
        {"a technique without a name", "technique\n", "line 1: expected 'technique <name>'"},
        {"a name that is no identifier", "technique 9lives\n", "line 1: expected 'technique <name>'"},
        {"an unknown render state", "technique Render\n    FogEnable TRUE\n",
         "line 2: unknown render state 'FogEnable'"},
        {"a bad value", "technique Render\n    ZEnable MAYBE\n", "line 2: bad value 'MAYBE' for ZEnable"},
        {"a value in the wrong case", "technique Render\n    SrcBlend srcalpha\n",
         "line 2: bad value 'srcalpha' for SrcBlend"},
        {"a state without a value", "technique Render\n    ZEnable\n", "line 2: expected '<state> <value>'"},
        {"an alpha reference out of range", "technique Render\n    AlphaRef 70000\n",
         "line 2: bad value '70000' for AlphaRef"},
        {"a colour mask twice", "technique Render\n    ColorWriteEnable RED|RED\n",
         "line 2: bad value 'RED|RED' for ColorWriteEnable"},
        {"a short sampler line", "technique Render\n    sampler DiffuseTexture MinFilter\n",
         "line 2: expected 'sampler <texture> <state> <value>'"},
        {"an unknown sampler state", "technique Render\n    sampler DiffuseTexture Lod 2\n",
         "line 2: unknown sampler state 'Lod'"},
        {"no fragment program", "technique Render\n" + vertex + "end\n",
         "line 5: technique 'Render' needs a vertex and a fragment program"},
        {"two vertex programs", "technique Render\n" + vertex + vertex, "line 5: a second vertex program"},
        {"an empty program", "technique Render\n    vertex\n    end\n", "line 3: empty program"},
        {"a program without end", "technique Render\n    vertex\nvoid main() {}\n", "line 2: program has no 'end'"},
        {"a technique without end", "technique Render\n" + vertex + fragment,
         "line 7: technique 'Render' has no 'end'"},
        {"a technique twice", Technique("Render") + Technique("Render"), "line 9: technique 'Render' appears twice"},
        {"a zero byte", std::string("technique Render\n\0", 18), "not a text"},
    };
    for (const Case& c : cases)
    {
        ShaderEffectFile file;
        EXPECT_FALSE(Read(file, c.text)) << c.what;
        EXPECT_EQ(c.error, file.GetError()) << c.what;
        EXPECT_TRUE(file.GetTechniques().empty()) << c.what;
    }
}

TEST(ShaderEffectFileTest, ARereadForgetsTheEarlierFile)
{
    ShaderEffectFile file;
    ASSERT_TRUE(Read(file, Technique("Render")));
    EXPECT_FALSE(Read(file, "technique Render\n"));
    EXPECT_TRUE(file.GetTechniques().empty());
    ASSERT_TRUE(Read(file, Technique("RenderDebug")));
    EXPECT_TRUE(file.GetError().empty());
    EXPECT_EQ((std::vector<std::string>{"RenderDebug"}), file.GetTechniqueNames());
}

TEST(ShaderEffectFileTest, TechniquesMapByNameThenByFallback)
{
    OutputCapture capture;
    struct Case
    {
        const char* what;
        std::vector<std::string> names;
        std::vector<std::pair<ShaderTechnique, int32_t>> filled;
        std::vector<std::string> unknown;
    };
    const Case cases[] = {
        {"a name and another's fallback",
         {"Render", "RenderOutlineFallback"},
         {{ShaderTechnique::Render, 0}, {ShaderTechnique::RenderOutline, 1}},
         {}},
        {"a name keeps its slot from its fallback",
         {"RenderDebugFallback", "RenderDebug"},
         {{ShaderTechnique::RenderDebug, 1}},
         {}},
        {"a fallback fills an empty slot", {"RenderFallback"}, {{ShaderTechnique::Render, 0}}, {}},
        {"the same name twice keeps the first", {"Render", "Render"}, {{ShaderTechnique::Render, 0}}, {}},
        {"a fallback that is the name itself",
         {"RenderWithSMAA_BlendWeights"},
         {{ShaderTechnique::RenderWithSMAA_BlendWeights, 0}},
         {}},
        {"a name neither table holds", {"Render", "Glow"}, {{ShaderTechnique::Render, 0}}, {"Glow"}},
    };
    for (const Case& c : cases)
    {
        const ShaderTechniqueMapping mapping = MapShaderTechniques(c.names);
        for (int32_t t = 0; t < kShaderTechniqueCount; ++t)
        {
            int32_t expected = -1;
            for (const auto& [technique, index] : c.filled)
                if (static_cast<int32_t>(technique) == t)
                    expected = index;
            EXPECT_EQ(expected, mapping.effectTechniqueIndex[t]) << c.what << ", technique " << t;
        }
        EXPECT_EQ(c.unknown, mapping.unknown) << c.what;
    }
    EXPECT_STREQ("Ps_RenderWithoutAAFallback", GetShaderTechniqueFallbackName(ShaderTechnique::RenderWithoutAA));
    EXPECT_TRUE(capture.IsClean());
}
}
