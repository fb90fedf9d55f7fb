// A shader that draws nothing and records the names of the parameters set on it, in the order they
// were set, with the last value of each float, bool, colour and vector parameter.
#pragma once

#include "Core/Math/Vector2.h"
#include "Core/Math/Vector3.h"
#include "Core/Render/Color.h"
#include "Core/Render/Shader/Shader.h"

#include <map>
#include <string>
#include <vector>

// Accepts every parameter and keeps a log instead of drawing: each setter ends in Note, which
// appends the parameter's name to order, and the setters for single floats, bools, colours and
// vectors first store the value in a map under the same name. Nothing here clears the log, neither
// Start and Stop nor the passes, so it covers the object's whole life.
class OrderRecordingShader final : public Shader
{
public:
    OrderRecordingShader()
        : Shader(ShaderId::Mesh_Static, "OrderRecordingShader", DataAddress())
    {
    }

    bool IsLoaded() const override { return true; }
    // Stays false even after Start, because Start keeps no state.
    bool IsStarted() const override { return false; }
    void Start(ShaderTechnique) override {}
    void Stop() override {}
    // Claims every parameter, so code that asks before setting still reaches the setter and is
    // logged.
    bool HasParam(ShaderParam) const override { return true; }
    // Arrays, matrices, ints and textures leave only their name in order; their values are
    // dropped.
    bool SetMatrixArray(ShaderParam param, const Matrix44*, int32_t) override { return Note(param); }
    bool SetVector2Array(ShaderParam param, const Vector2*, int32_t) override { return Note(param); }
    bool SetVector2(ShaderParam param, const Vector2& vector) override
    {
        vectors[ToString(param)] = {vector.x, vector.y};
        return Note(param);
    }
    bool SetVector3(ShaderParam param, const Vector3& vector) override
    {
        vectors[ToString(param)] = {vector.x, vector.y, vector.z};
        return Note(param);
    }
    bool SetTexture(ShaderParam param, Texture*) override { return Note(param); }
    bool SetVector4Array(ShaderParam param, const Vector4*, int32_t) override { return Note(param); }
    bool SetColor(ShaderParam param, const Color& color) override
    {
        colors[ToString(param)] = {color.r, color.g, color.b, color.a};
        return Note(param);
    }
    bool SetMatrix(ShaderParam param, const Matrix44&) override { return Note(param); }
    bool SetInt(ShaderParam param, int32_t) override { return Note(param); }
    bool SetFloatArray(ShaderParam param, const float*, int32_t) override { return Note(param); }
    bool SetFloat(ShaderParam param, float value) override
    {
        floats[ToString(param)] = value;
        return Note(param);
    }
    bool SetBool(ShaderParam param, bool value) override
    {
        bools[ToString(param)] = value;
        return Note(param);
    }
    bool SetDeviceTexture(ShaderParam param, DeviceTexture*) override { return Note(param); }
    bool SetBlackTexture(ShaderParam param) override { return Note(param); }
    void CommitParamChanges() override {}
    void BeginPass(int32_t) override {}
    void EndPass() override {}

    // Repeats are kept: setting one float to 1 and then to 2 adds its name here twice, while
    // floats holds only the 2.
    std::vector<std::string> order;
    std::map<std::string, float> floats;
    std::map<std::string, bool> bools;
    std::map<std::string, std::vector<float>> colors;
    // Shared by SetVector2 and SetVector3, so an entry has two or three components depending on
    // which setter wrote it last.
    std::map<std::string, std::vector<float>> vectors;

private:
    // Returns true so that every setter reports its parameter as set.
    bool Note(ShaderParam param)
    {
        order.emplace_back(ToString(param));
        return true;
    }
};
