// The shipped brushes, fonts and textures copied into a test's shader data folder, and the two
// effects the painter draws them with (Prim2DBrushStateNormal for brushes, Font for texts) made,
// so that a test paints as the program does. The test then makes its texture system and quad batch
// (ScopedGlPrim2D) and sets up its font and brush systems.
#pragma once

#include "Support/ReadWholeFile.h"
#include "Support/ScopedGlShaders.h"
#include "Support/TestPaths.h"

#include <filesystem>
#include <string>

inline void SetupShippedPainterShaders(ScopedGlShaders& shaders)
{
    for (const char* folder : {"Brush", "Font", "Texture"})
        std::filesystem::copy(std::string(TestPaths::DataDir()) + "/" + folder, shaders.data.Path(folder),
                              std::filesystem::copy_options::recursive);
    for (const char* effect : {"Shader/Font.fxo", "Shader/Prim2DBrushStateNormal.fxo"})
        shaders.data.Write(effect, ReadWholeFile(std::string(TestPaths::DataDir()) + "/" + effect));
    shaders.SetupWith(ShaderId::Prim2DBrushStateNormal);
    shaders.system->CreateShaderById(ShaderId::Font);
}
