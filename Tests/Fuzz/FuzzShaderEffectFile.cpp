/*
 * Reads the raw input, with its length and no terminator added, as an effect file and checks that
 * the result is all or nothing. An accepted file then has its technique names mapped and is read a
 * second time.
 */
#include "Fuzz/FuzzShaderEffectFile.h"

#include "Core/Render/Shader/ShaderEffectFile.h"
#include "Core/Render/Shader/ShaderTechnique.h"
#include "Fuzz/FuzzCheck.h"

#include <string>

void FuzzShaderEffectFile(const uint8_t* data, size_t size)
{
    FuzzOutputScope output;
    const char* text = reinterpret_cast<const char*>(data);
    ShaderEffectFile file;
    const bool isRead = file.Read(text, size);
    FUZZ_CHECK(isRead == file.GetError().empty());
    if (!isRead)
    {
        // A failed read must not leave the techniques it had finished before the error.
        FUZZ_CHECK(file.GetTechniques().empty());
        return;
    }
    FUZZ_CHECK(!file.GetTechniques().empty());
    for (const ShaderEffectTechnique& technique : file.GetTechniques())
    {
        FUZZ_CHECK(!technique.name.empty());
        FUZZ_CHECK(!technique.vertexSource.empty());
        FUZZ_CHECK(!technique.fragmentSource.empty());
    }
    // The mapping takes any names the reader lets through.
    const ShaderTechniqueMapping mapping = MapShaderTechniques(file.GetTechniqueNames());
    // With two techniques, -1, 0 and 1 pass.
    for (int32_t index : mapping.effectTechniqueIndex)
        FUZZ_CHECK(index >= -1 && index < static_cast<int32_t>(file.GetTechniques().size()));

    // A fresh reader must find the same names in the same order.
    ShaderEffectFile again;
    FUZZ_CHECK(again.Read(text, size));
    FUZZ_CHECK(again.GetTechniqueNames() == file.GetTechniqueNames());
}
