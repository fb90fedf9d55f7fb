// What the main view draws a match's overlays, floating texts, ground markers, decal particles and
// particles with, beside the scene's own systems (HighmoorMainViewScene), on the headless OpenGL
// device, as the program's render layer makes them: the three 2D batches and the painter, the three
// 3D batches, the decal meshes, the effect settings and counters with a render stream of the
// given seed, the registry of the shipped effects and the floating texts' instance pool. The caller
// owns the device and its shader system, made with every shipped shader; the effect registry and the
// pool must be in place before a client sets up, which then makes its effect system and its view.
// MatchViewTexts loads the shipped fonts and brushes into the scene's texture system and the English
// strings, after the scene and gone before it. Each global set is restored after.
#pragma once

#include "Core/Effect/EffectDefSystem.h"
#include "Core/Render/Brush/BrushSystem.h"
#include "Core/Render/Decal/DecalMeshSystem.h"
#include "Core/Render/Font/FontSystem.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Render/Prim/Prim2D.h"
#include "Core/Render/Prim/Prim2DLine.h"
#include "Core/Render/Prim/Prim2DTri.h"
#include "Core/Render/Prim/Prim3DLine.h"
#include "Core/Render/Prim/Prim3DMesh.h"
#include "Core/Render/Prim/Prim3DTri.h"
#include "CorePlatform/OpenGl/GlDecalMeshSystem.h"
#include "CorePlatform/OpenGl/GlPrim2D.h"
#include "CorePlatform/OpenGl/GlPrim2DLine.h"
#include "CorePlatform/OpenGl/GlPrim2DTri.h"
#include "CorePlatform/OpenGl/GlPrim3DLine.h"
#include "CorePlatform/OpenGl/GlPrim3DMesh.h"
#include "CorePlatform/OpenGl/GlPrim3DTri.h"
#include "CorePlatform/OpenGl/GlShaderSystem.h"
#include "CorePlatform/OpenGl/GlShaderSystemBatchShader.h"
#include "Support/ScopedEffectCore.h"
#include "Support/ScopedFloatingTextPool.h"
#include "Support/ScopedStringSystem.h"

#include <cstdint>

class MatchViewPresentation
{
public:
    MatchViewPresentation(Gl& gl, GlShaderSystem& shaders, uint32_t renderSeed)
        : previous{g_prim2D,     g_prim2DTri,       g_prim2DLine, g_prim3DLine,     g_prim3DTri,
                   g_prim3DMesh, g_decalMeshSystem, g_painter,    g_effectDefSystem}
        , batchShader(shaders)
        , prim2D(gl, &batchShader)
        , prim2DTri(gl, &batchShader)
        , prim2DLine(gl, &batchShader)
        , prim3DLine(gl)
        , prim3DTri(gl)
        , prim3DMesh(gl)
        , decalMeshes(gl)
    {
        core.stream.SetSeed(renderSeed);
        prim2D.Setup();
        prim2DTri.Setup();
        prim2DLine.Setup();
        prim3DLine.Setup();
        prim3DTri.Setup();
        prim3DMesh.Setup();
        decalMeshes.Setup();
        g_prim2D = &prim2D;
        g_prim2DTri = &prim2DTri;
        g_prim2DLine = &prim2DLine;
        g_prim3DLine = &prim3DLine;
        g_prim3DTri = &prim3DTri;
        g_prim3DMesh = &prim3DMesh;
        g_decalMeshSystem = &decalMeshes;
        g_painter = &painter;
        g_effectDefSystem = &effects;
        effects.Setup();
    }

    ~MatchViewPresentation()
    {
        effects.UnloadAll();
        decalMeshes.Teardown();
        prim3DMesh.Teardown();
        prim3DTri.Teardown();
        prim3DLine.Teardown();
        prim2DLine.Teardown();
        prim2DTri.Teardown();
        prim2D.Teardown();
        g_prim2D = previous.prim2D;
        g_prim2DTri = previous.prim2DTri;
        g_prim2DLine = previous.prim2DLine;
        g_prim3DLine = previous.prim3DLine;
        g_prim3DTri = previous.prim3DTri;
        g_prim3DMesh = previous.prim3DMesh;
        g_decalMeshSystem = previous.decalMeshes;
        g_painter = previous.painter;
        g_effectDefSystem = previous.effects;
    }

    MatchViewPresentation(const MatchViewPresentation&) = delete;
    MatchViewPresentation& operator=(const MatchViewPresentation&) = delete;

private:
    struct Previous
    {
        Prim2D* prim2D;
        Prim2DTri* prim2DTri;
        Prim2DLine* prim2DLine;
        Prim3DLine* prim3DLine;
        Prim3DTri* prim3DTri;
        Prim3DMesh* prim3DMesh;
        DecalMeshSystem* decalMeshes;
        Painter* painter;
        EffectDefSystem* effects;
    } previous;

public:
    ScopedFloatingTextPool floatingTextPool;
    ScopedEffectCore core;
    GlShaderSystemBatchShader batchShader;
    GlPrim2D prim2D;
    GlPrim2DTri prim2DTri;
    GlPrim2DLine prim2DLine;
    GlPrim3DLine prim3DLine;
    GlPrim3DTri prim3DTri;
    GlPrim3DMesh prim3DMesh;
    GlDecalMeshSystem decalMeshes;
    Painter painter;
    EffectDefSystem effects;
};

// The shipped fonts and brushes as g_fontSystem and g_brushSystem, loaded into the texture system
// of the moment, and the shipped English strings, which the floating texts are formatted with.
class MatchViewTexts
{
public:
    MatchViewTexts()
        : previousFonts(g_fontSystem)
        , previousBrushes(g_brushSystem)
    {
        g_fontSystem = &fonts;
        fonts.Setup();
        g_brushSystem = &brushes;
        brushes.Setup();
        strings.System().LoadLanguage(StringLanguage::English);
    }
    ~MatchViewTexts()
    {
        brushes.Teardown();
        fonts.Teardown();
        g_brushSystem = previousBrushes;
        g_fontSystem = previousFonts;
    }
    MatchViewTexts(const MatchViewTexts&) = delete;
    MatchViewTexts& operator=(const MatchViewTexts&) = delete;

    FontSystem fonts;
    BrushSystem brushes;
    ScopedStringSystem strings;

private:
    FontSystem* previousFonts;
    BrushSystem* previousBrushes;
};
