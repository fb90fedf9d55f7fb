// A shader system on a headless OpenGL device for one test scope, with effect files the test
// writes into a fresh data folder ("Shader/<name>.fxo") and an empty vertex array bound, so
// programs that make their vertices from gl_VertexID draw without buffers. Also the effect texts
// such tests draw with.
#pragma once

#include "Core/Render/Color.h"
#include "Core/Render/Shader/Shader.h"
#include "CorePlatform/OpenGl/GlShader.h"
#include "CorePlatform/OpenGl/GlShaderSystem.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/RenderedImage.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedGlDevice.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <epoxy/gl.h>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace GlShaderTexts
{
// A vertex program whose three vertices cover the whole viewport, running clockwise on screen.
inline const std::string kFullViewportVertex = "#version 330 core\n"
                                               "void main()\n"
                                               "{\n"
                                               "    float x = gl_VertexID == 2 ? 3.0 : -1.0;\n"
                                               "    float y = gl_VertexID == 1 ? 3.0 : -1.0;\n"
                                               "    gl_Position = vec4(x, y, 0.0, 1.0);\n"
                                               "}\n";

inline std::string Fragment(const std::string& declarations, const std::string& colour)
{
    return "#version 330 core\n" + declarations + "out vec4 outColor;\nvoid main() { outColor = " + colour + "; }\n";
}

// One technique of the programs and render states given.
inline std::string Technique(const std::string& name, const std::string& vertex, const std::string& fragment,
                             const std::string& states = "")
{
    return "technique " + name + "\n" + states + "    vertex\n" + vertex + "    end\n    fragment\n" + fragment +
           "    end\nend\n";
}

// A technique that fills the viewport with its DiffuseColor.
inline std::string ColorTechnique(const std::string& name = "Render", const std::string& states = "")
{
    return Technique(name, kFullViewportVertex, Fragment("uniform vec4 DiffuseColor;\n", "DiffuseColor"), states);
}

// A technique that fills the viewport with one colour of its own (a GLSL vec4).
inline std::string ConstantTechnique(const std::string& name, const std::string& colour)
{
    return Technique(name, kFullViewportVertex, Fragment("", colour));
}
}

class ScopedGlShaders
{
public:
    // The device's window as the options say (the 64 x 48 Normal window unless asked otherwise).
    explicit ScopedGlShaders(const RenderDeviceOptions& options = SmallNormalWindow())
        : scoped(options)
    {
        if (!scoped.IsCreated())
            return;
        glGenVertexArrays(1, &vertexArray);
        glBindVertexArray(vertexArray);
        system = std::make_unique<GlShaderSystem>(scoped.Device());
    }

    ~ScopedGlShaders()
    {
        if (system != nullptr && system->IsSetup())
            system->Teardown();
        system.reset();
        if (vertexArray != 0)
            glDeleteVertexArrays(1, &vertexArray);
    }

    ScopedGlShaders(const ScopedGlShaders&) = delete;
    ScopedGlShaders& operator=(const ScopedGlShaders&) = delete;

    bool IsCreated() const { return system != nullptr; }
    void WriteEffect(ShaderId id, const std::string& text)
    {
        data.Write(std::string("Shader/") + ToString(id) + ".fxo", text);
    }
    // The effect as the program ships it (tests run from the source folder); false when it is missing.
    bool WriteShippedEffect(ShaderId id)
    {
        std::ifstream file(std::string("Data/Shader/") + ToString(id) + ".fxo", std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        if (text.str().empty())
            return false;
        WriteEffect(id, text.str());
        return true;
    }
    std::string EffectPath(ShaderId id) const { return data.Path(std::string("Shader/") + ToString(id) + ".fxo"); }

    // Set up with the shader of id made as well (the system itself makes only the first, which
    // draws nothing unless the test wrote its effect).
    GlShader& SetupWith(ShaderId id)
    {
        if (id != ShaderId::Prim2DBrushStateNormal)
            WriteEffect(ShaderId::Prim2DBrushStateNormal, GlShaderTexts::ConstantTechnique("Render", "vec4(0.0)"));
        system->Setup();
        system->CreateShaderById(id);
        return Get(id);
    }
    // Set up with every shader the program ships made, as the program makes them at its start.
    void SetupWithEveryShippedShader()
    {
        std::vector<ShaderId> shipped;
        for (int32_t i = 0; i < kShaderIdCount; ++i)
            if (WriteShippedEffect(static_cast<ShaderId>(i)))
                shipped.push_back(static_cast<ShaderId>(i));
        // The system makes the brush shader first, from the effect just written: the placeholder
        // SetupWith writes for tests that draw without brushes must not stand in for it here.
        system->Setup();
        for (ShaderId id : shipped)
            system->CreateShaderById(id);
    }
    GlShader& Get(ShaderId id) { return *static_cast<GlShader*>(system->GetShader(id)); }

    // A frame's start: the whole back buffer cleared to opaque black.
    void BeginFrame()
    {
        EXPECT_TRUE(scoped.Device().BeginScene());
        scoped.Device().ClearScene(Color(0.0f, 0.0f, 0.0f, 1.0f));
    }

    // One draw of three vertices with the shader's technique.
    void DrawTriangle(Shader& shader, ShaderTechnique technique = ShaderTechnique::Render)
    {
        shader.Start(technique);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        shader.Stop();
    }

    RenderedImage ReadBack()
    {
        scoped.Device().EndScene();
        return RenderedImage::ReadBack(scoped.GetGl());
    }

    static std::string PixelAt(const RenderedImage& image, int32_t x, int32_t y)
    {
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(image.size.width) + static_cast<size_t>(x)) * 4;
        if (i + 3 >= image.pixels.size())
            return "outside";
        return std::to_string(image.pixels[i]) + " " + std::to_string(image.pixels[i + 1]) + " " +
               std::to_string(image.pixels[i + 2]) + " " + std::to_string(image.pixels[i + 3]);
    }

    OutputCapture capture;
    PoolRegistryScope pools;
    ScopedDataFolder data;
    ScopedGlDevice scoped;
    GLuint vertexArray = 0;
    std::unique_ptr<GlShaderSystem> system;
};
