// One shader on OpenGL (stands in for D3D9Shader): its effect is a text of techniques (read by
// ShaderEffectFile), each made one program with its render states and sampler states. The shader
// keeps the values it is given and hands each program the ones it has not had yet when that
// program is bound or a change is committed, so values may be set while another shader is started.
// Programs bind the vertex attributes at the locations every effect keeps (inPosition 0 ...
// inBoneWeights 7) and receive "DeviceViewport" when they start. A file that does not read,
// compile or link is reported as a corrupt data file and replaced by the empty fallback effect.
#pragma once

#include "Core/Render/Shader/Shader.h"
#include "CorePlatform/OpenGl/GlRenderStates.h"

#include <cstdint>
#include <string>
#include <vector>

class GlShaderSystem;

class GlShader final : public Shader
{
public:
    // builtInSource: the effect text of a shader built into the program, null for a file effect.
    GlShader(GlShaderSystem& system, ShaderId id, const char* name, const DataAddress& address,
             const char* builtInSource);
    // The effect must be released by now (reported otherwise).
    ~GlShader() override;

    bool IsLoaded() const override { return !techniques.empty(); }
    bool IsStarted() const override { return isStarted; }
    void Start(ShaderTechnique technique) override;
    void Stop() override;
    bool HasParam(ShaderParam param) const override;
    bool SetMatrixArray(ShaderParam param, const Matrix44* matrices, int32_t count) override;
    bool SetVector2Array(ShaderParam param, const Vector2* vectors, int32_t count) override;
    bool SetVector2(ShaderParam param, const Vector2& vector) override;
    bool SetVector3(ShaderParam param, const Vector3& vector) override;
    bool SetTexture(ShaderParam param, Texture* texture) override;
    bool SetVector4Array(ShaderParam param, const Vector4* vectors, int32_t count) override;
    bool SetColor(ShaderParam param, const Color& color) override;
    bool SetMatrix(ShaderParam param, const Matrix44& matrix) override;
    bool SetInt(ShaderParam param, int32_t value) override;
    bool SetFloatArray(ShaderParam param, const float* values, int32_t count) override;
    bool SetFloat(ShaderParam param, float value) override;
    bool SetBool(ShaderParam param, bool value) override;
    bool SetDeviceTexture(ShaderParam param, DeviceTexture* texture) override;
    bool SetBlackTexture(ShaderParam param) override;
    void CommitParamChanges() override;
    void BeginPass(int32_t pass) override;
    void EndPass() override;

    // Makes the programs from the effect (the fallback's when it fails); with debugPrograms they
    // are compiled unoptimised with debug information. Needs the device.
    void CreateEffect(bool debugPrograms);
    // Deletes the programs and forgets the technique and parameter mapping.
    void ReleaseEffect();
    // The technique's render states stay in the device afterwards: for the shader of the defaults.
    void StartAndStop(ShaderTechnique technique);

    // The program that draws the technique now, 0 for none; for tests and the batches.
    uint32_t GetProgram(ShaderTechnique technique) const;
    bool HasChangesToCommit() const { return hasChangesToCommit; }

    // A built-in effect of one technique "Render" with the render states given (lines of the effect
    // format) whose programs draw nothing: without states, the fallback of a shader whose file failed.
    static std::string DrawNothingEffect(const char* renderStates);

private:
    enum class ValueKind
    {
        None,
        Floats,
        Ints,
        WhiteTexture,
        BlackTexture,
        DeviceTexture
    };

    struct ParamValue
    {
        ValueKind kind = ValueKind::None;
        std::vector<float> floats;
        std::vector<int32_t> ints;
        DeviceTexture* texture = nullptr;
        // Raised at every change; a program is up to date where it has uploaded the same serial.
        uint32_t serial = 0;
    };

    struct Uniform
    {
        int32_t location = -1;
        uint32_t type = 0;
        int32_t size = 0;
        // The texture unit of a sampler, -1 for other uniforms.
        int32_t unit = -1;
        uint32_t uploadedSerial = 0;
    };

    struct Technique
    {
        std::string name;
        uint32_t program = 0;
        GlRenderStates renderStates;
        int32_t viewportLocation = -1;
        Uniform uniforms[kShaderParamCount];
        // Sampler objects by texture unit.
        std::vector<uint32_t> samplers;
    };

    bool BuildEffect(const char* text, size_t size, bool debugPrograms, std::string& log);
    bool BuildTechnique(const ShaderEffectTechnique& source, bool debugPrograms, Technique& technique,
                        std::string& log);
    void MapUniforms(Technique& technique);
    void MapSamplers(const ShaderEffectTechnique& source, Technique& technique);
    void MapTechniques();
    void SetTechnique(ShaderTechnique technique);
    void StartWithFlags();
    // What the bound program has not had yet.
    void UploadPending();
    void Upload(const ParamValue& value, Uniform& uniform);
    void BindTextures(const Technique& technique);
    void UploadViewport(const Technique& technique);
    // False, nothing changed, for a parameter the effect lacks.
    bool Change(ShaderParam param, ValueKind kind, const float* floats, int32_t floatCount);
    Technique* ActiveTechnique();

    GlShaderSystem& system;
    const char* builtInSource;
    std::vector<Technique> techniques;
    // The index into techniques of each ShaderTechnique, -1 for none.
    int32_t techniqueIndex[kShaderTechniqueCount];
    bool hasParam[kShaderParamCount] = {};
    ParamValue values[kShaderParamCount];
    uint32_t nextSerial = 1;
    ShaderTechnique currentTechnique = ShaderTechnique::Invalid;
    // The technique the device draws with: the last one the effect had.
    int32_t activeTechniqueIndex = -1;
    bool isStarted = false;
    bool isWithinPass = false;
    bool hasChangesToCommit = false;
};
