// The OpenGL texture system, quad batch and triangle batch over a test's shader system, installed
// as g_textureSystem, g_shaderSystem, g_prim2D and g_prim2DTri for the scope, so text, brushes and
// the bars' division marks draw through the shipped effects as the program draws them.
#pragma once

#include "Core/Render/Prim/Prim2D.h"
#include "Core/Render/Prim/Prim2DTri.h"
#include "Core/Render/Shader/ShaderSystem.h"
#include "Core/Render/Texture/TextureSystem.h"
#include "CorePlatform/OpenGl/GlPrim2D.h"
#include "CorePlatform/OpenGl/GlPrim2DTri.h"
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
        , tris(std::make_unique<GlPrim2DTri>(shaders.scoped.GetGl(), batchShader.get()))
    {
        textures->Setup();
        prim->Setup();
        tris->Setup();
        g_prim2DTri = tris.get();
        g_textureSystem = textures.get();
        g_shaderSystem = shaders.system.get();
        g_prim2D = prim.get();
    }

    ~ScopedGlPrim2D()
    {
        g_prim2DTri = nullptr;
        tris->Teardown();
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
    std::unique_ptr<GlPrim2DTri> tris;
};
