// The OpenGL texture system and quad batch over a test's shader system, installed as
// g_textureSystem, g_shaderSystem and g_prim2D for the scope, so text and brushes draw through the
// shipped effects as the program draws them.
#pragma once

#include "Core/Render/Prim/Prim2D.h"
#include "Core/Render/Shader/ShaderSystem.h"
#include "Core/Render/Texture/TextureSystem.h"
#include "CorePlatform/OpenGl/GlPrim2D.h"
#include "CorePlatform/OpenGl/GlShaderSystemBatchShader.h"
#include "CorePlatform/OpenGl/GlTextureSystem.h"
#include "Support/ScopedGlShaders.h"

#include <memory>

class ScopedGlPrim2D
{
public:
    // shaders is set up by now.
    explicit ScopedGlPrim2D(ScopedGlShaders& shaders)
        : textures(std::make_unique<GlTextureSystem>(shaders.scoped.GetGl()))
        , batchShader(std::make_unique<GlShaderSystemBatchShader>(*shaders.system))
        , prim(std::make_unique<GlPrim2D>(shaders.scoped.GetGl(), batchShader.get()))
    {
        textures->Setup();
        prim->Setup();
        g_textureSystem = textures.get();
        g_shaderSystem = shaders.system.get();
        g_prim2D = prim.get();
    }

    ~ScopedGlPrim2D()
    {
        prim->Teardown();
        textures->DestroyAllTextures();
        g_prim2D = nullptr;
        g_shaderSystem = nullptr;
        g_textureSystem = nullptr;
    }

    ScopedGlPrim2D(const ScopedGlPrim2D&) = delete;
    ScopedGlPrim2D& operator=(const ScopedGlPrim2D&) = delete;

    GlPrim2D& Prim() { return *prim; }

private:
    std::unique_ptr<GlTextureSystem> textures;
    std::unique_ptr<GlShaderSystemBatchShader> batchShader;
    std::unique_ptr<GlPrim2D> prim;
};
