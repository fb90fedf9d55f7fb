// A shader system whose shaders draw nothing and record what their callers did with them: the
// values last set per parameter, how often each was set, and the starts, stops and commits. It
// stands in for the device's shaders wherever a test looks at what the rendering core hands them.
// Made shaders need a data system (a ScopedDataFolder); no effect file is read.
#pragma once

#include "Core/Math/Matrix44.h"
#include "Core/Math/Vector2.h"
#include "Core/Math/Vector3.h"
#include "Core/Render/Color.h"
#include "Core/Render/Shader/Shader.h"
#include "Core/Render/Shader/ShaderSystem.h"

#include <cstdint>
#include <map>
#include <vector>

// Keeps shader traffic in memory: each setter goes through Count, and the matrix, vector, colour,
// float, bool and texture setters also store the value under its parameter, a later set replacing
// the earlier one. Tests read the public maps and counters directly, as RecordingPrim3DMesh does
// when it pairs a shape with the matrix and colour set before the draw. The system below creates
// these shaders, hands them out through Get and puts the former g_shaderSystem back when it goes.
class RecordingShader final : public Shader
{
public:
    RecordingShader(ShaderId id, const DataAddress& address)
        : Shader(id, ToString(id), address)
    {
    }

    bool IsLoaded() const override { return true; }
    bool IsStarted() const override { return isStarted; }
    void Start(ShaderTechnique technique) override
    {
        // A flag, not a depth: two starts followed by one stop leave it false, while startCount
        // reads 2 and stopCount 1.
        isStarted = true;
        startedTechnique = technique;
        ++startCount;
    }
    void Stop() override
    {
        isStarted = false;
        ++stopCount;
    }
    // Claims every parameter, so a caller that asks before setting goes on to set and the set is
    // counted.
    bool HasParam(ShaderParam) const override { return true; }
    bool SetMatrixArray(ShaderParam param, const Matrix44* values, int32_t count) override
    {
        // Copies the matrices, so the caller's array may go away after the call; a count of 0
        // leaves an empty entry rather than none.
        matrixArrays[param].assign(values, values + count);
        return Count(param);
    }
    // Only the number of sets is kept here, not the values; the same holds for the Vector4 and
    // float arrays and for ints.
    bool SetVector2Array(ShaderParam param, const Vector2*, int32_t) override { return Count(param); }
    bool SetVector2(ShaderParam param, const Vector2& vector) override
    {
        vector2s[param] = vector;
        return Count(param);
    }
    bool SetVector3(ShaderParam param, const Vector3& vector) override
    {
        vectors[param] = vector;
        return Count(param);
    }
    bool SetTexture(ShaderParam param, Texture* texture) override
    {
        textures[param] = texture;
        return Count(param);
    }
    bool SetVector4Array(ShaderParam param, const Vector4*, int32_t) override { return Count(param); }
    bool SetColor(ShaderParam param, const Color& color) override
    {
        colors[param] = color;
        return Count(param);
    }
    bool SetMatrix(ShaderParam param, const Matrix44& matrix) override
    {
        matrices[param] = matrix;
        return Count(param);
    }
    bool SetInt(ShaderParam param, int32_t) override { return Count(param); }
    bool SetFloatArray(ShaderParam param, const float*, int32_t) override { return Count(param); }
    bool SetFloat(ShaderParam param, float value) override
    {
        floats[param] = value;
        return Count(param);
    }
    bool SetBool(ShaderParam param, bool value) override
    {
        bools[param] = value;
        return Count(param);
    }
    bool SetDeviceTexture(ShaderParam param, DeviceTexture*) override
    {
        // A device texture is not a Texture, so the entry becomes null: this drops a texture set
        // earlier and still differs from a parameter never set, which has no entry.
        textures[param] = nullptr;
        return Count(param);
    }
    // Leaves textures alone, so after a SetTexture the map still shows that texture; only SetCount
    // tells that this call came.
    bool SetBlackTexture(ShaderParam param) override { return Count(param); }
    void CommitParamChanges() override { ++commitCount; }
    void BeginPass(int32_t) override {}
    void EndPass() override {}

    int32_t SetCount(ShaderParam param) const
    {
        // Looks up with find because operator[] would insert an entry and cannot be used in a
        // const method; a parameter never set gives 0.
        const auto found = setCounts.find(param);
        return found != setCounts.end() ? found->second : 0;
    }

    bool isStarted = false;
    ShaderTechnique startedTechnique = ShaderTechnique::Invalid;
    int32_t startCount = 0;
    int32_t stopCount = 0;
    int32_t commitCount = 0;
    std::map<ShaderParam, Matrix44> matrices;
    std::map<ShaderParam, std::vector<Matrix44>> matrixArrays;
    std::map<ShaderParam, Vector2> vector2s;
    std::map<ShaderParam, Vector3> vectors;
    std::map<ShaderParam, Color> colors;
    std::map<ShaderParam, float> floats;
    std::map<ShaderParam, bool> bools;
    std::map<ShaderParam, Texture*> textures;

private:
    bool Count(ShaderParam param)
    {
        // The first set of a parameter creates its entry at 0 and raises it to 1. Setting the same
        // value again counts too, so a test can spot redundant sets.
        ++setCounts[param];
        return true;
    }

    std::map<ShaderParam, int32_t> setCounts;
};

// Installed as g_shaderSystem for its scope, every shader made.
class RecordingShaderSystem final : public ShaderSystem
{
public:
    RecordingShaderSystem()
        : previous(g_shaderSystem)
    {
        // Installed before the shaders are made, so code that reaches for g_shaderSystem during
        // their creation finds this one.
        g_shaderSystem = this;
        CreateAllShaders();
    }
    ~RecordingShaderSystem() override
    {
        // Released here, while this object is still whole: once the base destructor runs, a
        // virtual call to DestroyShader would no longer reach the override above.
        for (int32_t i = 0; i < kShaderIdCount; ++i)
            ReleaseShader(static_cast<ShaderId>(i));
        g_shaderSystem = previous;
    }

    void Setup() override {}
    void Teardown() override {}
    void RegisterSettings() override {}
    void UnregisterSettings() override {}
    void RegisterCounters() override {}
    void UnregisterCounters() override {}
    Shader* CreateShader(ShaderId id, const DataAddress& address) override { return new RecordingShader(id, address); }
    void DestroyShader(Shader* shader) override { delete shader; }

    // The cast is unchecked and relies on CreateShader making nothing but RecordingShader; the id
    // must have a shader, as the result is dereferenced.
    RecordingShader& Get(ShaderId id) { return *static_cast<RecordingShader*>(GetShader(id)); }

private:
    // Not owned. Nested systems must end in reverse order of creation for the right one to come
    // back.
    ShaderSystem* previous;
};
