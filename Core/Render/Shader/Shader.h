// One shader as its callers draw with it: a technique is started, parameters are set by
// ShaderParam, changes are committed, the draw calls follow and the shader is stopped. Start
// begins the technique's one pass and commits; Stop ends the pass. Every parameter setter
// answers false, and changes nothing, when the effect has no parameter of that name. The
// platform's render layer implements it on its own effects.
#pragma once

#include "Core/Data/DataAddress.h"
#include "Core/Render/Shader/ShaderId.h"
#include "Core/Render/Shader/ShaderParam.h"
#include "Core/Render/Shader/ShaderTechnique.h"
#include "Core/String/FixedString.h"

#include <cstdint>

class DeviceTexture;
class Texture;
struct Color;
struct Matrix44;
struct Vector2;
struct Vector3;
struct Vector4;

class Shader
{
public:
    static constexpr int32_t kNameCapacity = 257;

    // id Invalid for an effect built into the program, whose address is invalid.
    Shader(ShaderId id, const char* name, const DataAddress& address);
    virtual ~Shader() = default;
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    virtual bool IsLoaded() const = 0;
    virtual bool IsStarted() const = 0;
    virtual void Start(ShaderTechnique technique) = 0;
    virtual void Stop() = 0;
    virtual bool HasParam(ShaderParam param) const = 0;
    virtual bool SetMatrixArray(ShaderParam param, const Matrix44* matrices, int32_t count) = 0;
    // count pairs of floats.
    virtual bool SetVector2Array(ShaderParam param, const Vector2* vectors, int32_t count) = 0;
    virtual bool SetVector2(ShaderParam param, const Vector2& vector) = 0;
    virtual bool SetVector3(ShaderParam param, const Vector3& vector) = 0;
    // The device texture behind the texture; a null texture, or one without a resource, binds the
    // opaque white 1 x 1 texture.
    virtual bool SetTexture(ShaderParam param, Texture* texture) = 0;
    virtual bool SetVector4Array(ShaderParam param, const Vector4* vectors, int32_t count) = 0;
    // As four floats red, green, blue, alpha.
    virtual bool SetColor(ShaderParam param, const Color& color) = 0;
    virtual bool SetMatrix(ShaderParam param, const Matrix44& matrix) = 0;
    virtual bool SetInt(ShaderParam param, int32_t value) = 0;
    virtual bool SetFloatArray(ShaderParam param, const float* values, int32_t count) = 0;
    virtual bool SetFloat(ShaderParam param, float value) = 0;
    virtual bool SetBool(ShaderParam param, bool value) = 0;
    // Null binds the opaque white 1 x 1 texture.
    virtual bool SetDeviceTexture(ShaderParam param, DeviceTexture* texture) = 0;
    // The transparent black 1 x 1 texture.
    virtual bool SetBlackTexture(ShaderParam param) = 0;
    // Hands the values changed since the last commit to the device.
    virtual void CommitParamChanges() = 0;
    virtual void BeginPass(int32_t pass) = 0;
    virtual void EndPass() = 0;

    ShaderId GetId() const { return id; }
    const char* GetName() const { return name; }
    const DataAddress& GetAddress() const { return address; }
    bool IsSkinnedShader() const { return isSkinned; }

private:
    ShaderId id;
    FixedString<kNameCapacity> name;
    DataAddress address;
    bool isSkinned;
};
