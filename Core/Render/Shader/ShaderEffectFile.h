// The text of an effect file (".fxo" in the data folder "Shader"): its techniques, each one pass
// with its render states, the sampler states of its textures and its vertex and fragment
// programs. Data/Shader/README.md describes the form. Reading checks every name and value, so a
// file that reads here needs no further checking before it goes to the device.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct ShaderEffectState
{
    std::string name;
    std::string value;
};

struct ShaderEffectSamplerState
{
    // The texture parameter the state applies to.
    std::string texture;
    std::string name;
    std::string value;
};

struct ShaderEffectTechnique
{
    std::string name;
    std::vector<ShaderEffectState> renderStates;
    std::vector<ShaderEffectSamplerState> samplerStates;
    std::string vertexSource;
    std::string fragmentSource;
};

class ShaderEffectFile
{
public:
    // False for a malformed text; GetError then says what and on which line. The techniques
    // read are kept only when the whole text reads.
    bool Read(const char* text, size_t size);

    const std::vector<ShaderEffectTechnique>& GetTechniques() const { return techniques; }
    std::vector<std::string> GetTechniqueNames() const;
    const std::string& GetError() const { return error; }

private:
    std::vector<ShaderEffectTechnique> techniques;
    std::string error;
};
