/*
 * Owns the OpenGL side of the shader system: the shaders' programs, two one-texel textures and the
 * effect that sets the default render states. Setup registers with the Gl owner, whose device
 * callbacks then build or release programs through ForEachShader and make or delete the textures.
 * CreateShader builds programs itself only when setup is done and a device exists; otherwise
 * CreateDeviceObjects does it later. A changed debug setting runs the same four callbacks by hand.
 * Teardown must come before destruction.
 */
#include "CorePlatform/OpenGl/GlShaderSystem.h"

#include "Core/Data/DataAddress.h"
#include "Core/Debug/Counters.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/Utility/Output.h"
#include "Core/Utility/SettingSystem.h"
#include "CorePlatform/OpenGl/Gl.h"
#include "CorePlatform/OpenGl/GlRenderDevice.h"
#include "CorePlatform/OpenGl/GlResult.h"
#include "CorePlatform/OpenGl/GlShader.h"

#include <epoxy/gl.h>

namespace GlShaderSystemParts
{
constexpr const char* kRenderDebugGroupName = "Render-Debug";
constexpr const char* kCounterGroupName = "Rendering";

// The render states every frame starts from.
constexpr const char* kDefaultStates = "    CullMode CCW\n"
                                       "    FillMode SOLID\n"
                                       "    ColorWriteEnable RED|GREEN|BLUE|ALPHA\n"
                                       "    AlphaTestEnable TRUE\n"
                                       "    AlphaFunc GREATEREQUAL\n"
                                       "    AlphaRef 0x08\n"
                                       "    AlphaBlendEnable TRUE\n"
                                       "    SrcBlend SRCALPHA\n"
                                       "    DestBlend INVSRCALPHA\n"
                                       "    ZEnable TRUE\n"
                                       "    ZWriteEnable TRUE\n"
                                       "    ZFunc LESSEQUAL\n"
                                       "    StencilEnable FALSE\n"
                                       "    DepthBias 0\n"
                                       "    SlopeScaleDepthBias 0\n";

// A 1 x 1 texture of one texel, red, green, blue and alpha bytes.
std::unique_ptr<GlDeviceTexture> MakeOneTexelTexture(const uint8_t (&rgba)[4])
{
    // The texture bound to the active unit is remembered and bound again below, so making a
    // texture leaves the caller's binding as it was.
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    uint32_t name = 0;
    GL_CHECK(glGenTextures(1, &name));
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GL_CHECK(glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba));
    // One level only: the texture is complete without mip maps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glBindTexture(GL_TEXTURE_2D, static_cast<uint32_t>(previous));
    return std::make_unique<GlDeviceTexture>(name, GL_TEXTURE_2D);
}

// Takes the pointer by reference and leaves it null, which ResetDeviceObjects and the destructor
// assert. An already null pointer is accepted, so losing the textures twice does no harm.
void DeleteTexture(std::unique_ptr<GlDeviceTexture>& texture)
{
    if (texture == nullptr)
        return;
    const uint32_t name = texture->GetName();
    glDeleteTextures(1, &name);
    texture.reset();
}
}

using namespace GlShaderSystemParts;

GlShaderSystem::GlShaderSystem(GlRenderDevice& device_)
    : debugVertexShaders("DebugVertexShaders", kRenderDebugGroupName, false)
    , debugPixelShaders("DebugPixelShaders", kRenderDebugGroupName, false)
    , device(device_)
    , gl(device_.GetGl())
    , shaderChangesCounter(kCounterGroupName, "Shader Changes", Counter::kDisplayInteger, 100.0f)
    , paramChangesCounter(kCounterGroupName, "Shader Param Changes", Counter::kDisplayInteger, 1000.0f)
    , commitChangesCounter(kCounterGroupName, "Commit Changes", Counter::kDisplayInteger, 1000.0f)
{
    // The settings can change before Setup or after Teardown; OnSettingChanged ignores them then
    // because isSetup is false.
    debugVertexShaders.AddChangedCallback(this);
    debugPixelShaders.AddChangedCallback(this);
}

GlShaderSystem::~GlShaderSystem()
{
    ASSERT(!isSetup);
    ASSERT_AS(whiteTexture == nullptr, "nullTexture == NULL");
    ASSERT_AS(blackTexture == nullptr, "blackTexture == NULL");
    ASSERT_AS(defaultStatesShader == nullptr, "defaultStatesShader == NULL");
    ASSERT(!isShaderStarted);
    debugVertexShaders.RemoveChangedCallback(this);
    debugPixelShaders.RemoveChangedCallback(this);
}

void GlShaderSystem::Setup()
{
    // isSetup is still false, so CreateShader makes no programs at this point; they come from
    // CreateDeviceObjects.
    CreateShaderById(ShaderId::Prim2DBrushStateNormal);
    // The shader keeps the pointer: the text lives as long as the program.
    static const std::string defaultStatesSource = GlShader::DrawNothingEffect(kDefaultStates);
    // Must exist before the callback is added, because ForEachShader visits it only when it is not
    // null. It is kept outside the shader ids, so Teardown deletes it separately.
    defaultStatesShader =
        new GlShader(*this, ShaderId::Invalid, "DefaultStates", DataAddress(), defaultStatesSource.c_str());
    // With a device this makes every existing shader's programs and the two textures at once.
    gl.AddDeviceChangeCallback(this);
    device.SetShaderSystem(this);
    isSetup = true;
}

void GlShaderSystem::Teardown()
{
    // Cleared first, so that a setting changed from here on no longer reloads shaders that are
    // being taken down.
    isSetup = false;
    device.SetShaderSystem(nullptr);
    // Removed while all the shaders still exist: DestroyDeviceObjects walks them, and a GlShader
    // expects its effect to be released before it is deleted.
    gl.RemoveDeviceChangeCallback(this);
    delete defaultStatesShader;
    defaultStatesShader = nullptr;
    for (int32_t i = 0; i < kShaderIdCount; ++i)
        ReleaseShader(static_cast<ShaderId>(i));
}

void GlShaderSystem::RegisterSettings()
{
    if (!ASSERT(g_settingSystem != NULL))
        return;
    g_settingSystem->AddSetting(&debugVertexShaders);
    g_settingSystem->AddSetting(&debugPixelShaders);
}

void GlShaderSystem::UnregisterSettings()
{
    if (!ASSERT(g_settingSystem != NULL))
        return;
    g_settingSystem->RemoveSetting(&debugVertexShaders);
    g_settingSystem->RemoveSetting(&debugPixelShaders);
}

void GlShaderSystem::RegisterCounters()
{
    if (!ASSERT(g_counters != NULL))
        return;
    g_counters->AddCounter(&shaderChangesCounter);
    g_counters->AddCounter(&paramChangesCounter);
    g_counters->AddCounter(&commitChangesCounter);
}

void GlShaderSystem::UnregisterCounters()
{
    if (!ASSERT(g_counters != NULL))
        return;
    g_counters->RemoveCounter(&shaderChangesCounter);
    g_counters->RemoveCounter(&paramChangesCounter);
    g_counters->RemoveCounter(&commitChangesCounter);
}

Shader* GlShaderSystem::CreateShader(ShaderId id, const DataAddress& address)
{
    auto* shader = new GlShader(*this, id, ToString(id), address, nullptr);
    // A shader made after Setup with a device present has missed CreateDeviceObjects, so its
    // programs are made here. Without a device they wait for that callback.
    if (isSetup && gl.Device() != nullptr)
        shader->CreateEffect(AreProgramsDebug());
    return shader;
}

void GlShaderSystem::DestroyShader(Shader* shader)
{
    delete shader;
}

void GlShaderSystem::SetRenderStatesToDefaults()
{
    ProfilerScope scope("SetRenderStatesToDefaults");
    // Before Setup, after Teardown or while the effect has no techniques, this does nothing and
    // the device keeps its current states.
    if (defaultStatesShader != nullptr && defaultStatesShader->IsLoaded())
        defaultStatesShader->StartAndStop(ShaderTechnique::Render);
}

void GlShaderSystem::OnShaderStarted()
{
    // Starts and stops must alternate: a second start without a stop between them trips this
    // assert, and a stop without a start trips the one in OnShaderStopped.
    ASSERT(!isShaderStarted);
    isShaderStarted = true;
    shaderChangesCounter.Add(1.0f);
}

void GlShaderSystem::OnShaderStopped()
{
    ASSERT(isShaderStarted);
    isShaderStarted = false;
}

// Ids without a shader are skipped. The cast holds because CreateShader makes nothing but GlShader
// objects.
template <typename Visit>
void GlShaderSystem::ForEachShader(Visit visit)
{
    for (int32_t i = 0; i < kShaderIdCount; ++i)
        if (Shader* shader = GetShader(static_cast<ShaderId>(i)))
            visit(*static_cast<GlShader*>(shader));
    if (defaultStatesShader != nullptr)
        visit(*defaultStatesShader);
}

void GlShaderSystem::CreateDeviceObjects(Gl&)
{
    const bool debugPrograms = AreProgramsDebug();
    ForEachShader([debugPrograms](GlShader& shader) { shader.CreateEffect(debugPrograms); });
}

void GlShaderSystem::DestroyDeviceObjects(Gl&)
{
    // Only the effects are released; the shader objects stay, so CreateDeviceObjects can build
    // their programs again for the next device.
    ForEachShader([](GlShader& shader) { shader.ReleaseEffect(); });
}

void GlShaderSystem::ResetDeviceObjects(Gl&)
{
    // LoseDeviceObjects must have run since the last reset, as it is what sets both pointers back
    // to null.
    ASSERT_AS(whiteTexture == nullptr, "nullTexture == NULL");
    ASSERT_AS(blackTexture == nullptr, "blackTexture == NULL");
    whiteTexture = MakeOneTexelTexture({255, 255, 255, 255});
    blackTexture = MakeOneTexelTexture({0, 0, 0, 0});
}

void GlShaderSystem::LoseDeviceObjects(Gl&)
{
    DeleteTexture(whiteTexture);
    DeleteTexture(blackTexture);
}

void GlShaderSystem::OnSettingChanged(SettingBase&)
{
    // Either setting reloads everything, since AreProgramsDebug joins the two: with vertex true
    // and pixel false it returns true, and every program is built for debugging.
    if (isSetup)
        ReloadAllShaders();
}

void GlShaderSystem::ReloadAllShaders()
{
    OUTPUT_PRINT("*** Gl Reloading ALL Shaders ***");
    // Nothing needs rebuilding without a device: CreateDeviceObjects reads the settings again when
    // one arrives.
    if (gl.Device() == nullptr)
        return;
    // Textures go first and come back last. Losing them before ResetDeviceObjects is required by
    // its asserts, and releasing the effects before CreateDeviceObjects keeps old programs from
    // being left behind.
    LoseDeviceObjects(gl);
    DestroyDeviceObjects(gl);
    CreateDeviceObjects(gl);
    ResetDeviceObjects(gl);
}
