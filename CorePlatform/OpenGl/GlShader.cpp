/*
 * Builds an effect's techniques into linked OpenGL programs, keeps the parameter values callers
 * set, and uploads them when a technique is drawn with. CreateEffect reads the source, links one
 * program per technique and maps its uniforms and samplers to shader parameters. Setters merely
 * store a value under a new serial; BeginPass or CommitParamChanges sends it to the active
 * program. Drawing runs through SetTechnique, StartWithFlags and Stop, and changes made in between
 * need a commit before the draw. ReleaseEffect must come before destruction, with the context
 * current.
 */
#include "CorePlatform/OpenGl/GlShader.h"

#include "Core/Data/DataSystem.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/File/Stream.h"
#include "Core/Math/Matrix44.h"
#include "Core/Math/Vector2.h"
#include "Core/Math/Vector3.h"
#include "Core/Math/Vector4.h"
#include "Core/Render/Color.h"
#include "Core/Render/Shader/ShaderEffectFile.h"
#include "Core/Render/Shader/ShaderTechnique.h"
#include "Core/Render/Texture/Texture.h"
#include "Core/Utility/Output.h"
#include "CorePlatform/OpenGl/Gl.h"
#include "CorePlatform/OpenGl/GlDeviceTexture.h"
#include "CorePlatform/OpenGl/GlDrawCounts.h"
#include "CorePlatform/OpenGl/GlResult.h"
#include "CorePlatform/OpenGl/GlShaderSystem.h"

#include <algorithm>
#include <cstring>
#include <epoxy/gl.h>

// The given states are pasted between the technique's name and its vertex block, so they must be
// whole lines ending in a newline, or be empty. The programs put all vertices at one point and
// discard any fragment.
std::string GlShader::DrawNothingEffect(const char* renderStates)
{
    return std::string("technique Render\n") + renderStates +
           "    vertex\n"
           "#version 330 core\n"
           "void main() { gl_Position = vec4(0.0, 0.0, 0.0, 1.0); }\n"
           "    end\n"
           "    fragment\n"
           "#version 330 core\n"
           "out vec4 outColor;\n"
           "void main() { discard; }\n"
           "    end\n"
           "end\n";
}

namespace GlShaderPrograms
{
// The attribute locations every effect keeps.
constexpr const char* kAttributeNames[] = {"inPosition",  "inNormal",  "inColor",       "inTexCoord0",
                                           "inTexCoord1", "inTangent", "inBoneIndices", "inBoneWeights"};
// This uniform is filled from the device's viewport instead of by a caller, so MapUniforms picks
// it out before looking for a shader parameter.
constexpr const char* kViewportUniformName = "DeviceViewport";

// The source with the compiler told not to optimise and to keep debug information; the pragmas
// must follow the version line.
std::string WithDebugPragmas(const std::string& source)
{
    constexpr const char* kPragmas = "#pragma optimize(off)\n#pragma debug(on)\n";
    if (source.compare(0, 8, "#version") != 0)
        return kPragmas + source;
    const size_t lineEnd = source.find('\n');
    if (lineEnd == std::string::npos)
        return source + "\n" + kPragmas;
    return source.substr(0, lineEnd + 1) + kPragmas + source.substr(lineEnd + 1);
}

std::string ShaderLog(uint32_t shader)
{
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the ending null and is 0 without a log, so at least one
    // character is reserved; the resize below then cuts the text at its null.
    std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    log.resize(std::strlen(log.c_str()));
    return log;
}

std::string ProgramLog(uint32_t program)
{
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
    glGetProgramInfoLog(program, length, nullptr, log.data());
    log.resize(std::strlen(log.c_str()));
    return log;
}

// 0, with the compiler's text in log, when the source does not compile.
uint32_t Compile(uint32_t type, const std::string& source, const char* what, const std::string& techniqueName,
                 std::string& log)
{
    const uint32_t shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint status = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
    if (status == GL_TRUE)
        return shader;
    // Appended rather than assigned, so that a technique with faults in both programs shows both
    // logs.
    log += "technique " + techniqueName + ", " + what + " program: " + ShaderLog(shader);
    glDeleteShader(shader);
    return 0;
}

// Types listed here receive a texture unit in MapUniforms. A sampler type missing from the list
// gets no unit and is skipped by Upload, as FloatComponents gives 0 for it.
bool IsSamplerType(uint32_t type)
{
    switch (type)
    {
    case GL_SAMPLER_1D:
    case GL_SAMPLER_2D:
    case GL_SAMPLER_3D:
    case GL_SAMPLER_CUBE:
    case GL_SAMPLER_2D_SHADOW:
    case GL_SAMPLER_2D_ARRAY:
        return true;
    default:
        return false;
    }
}

// The number of floats in one array element, by which Upload divides; 0 marks a type that is not
// uploaded as floats.
int32_t FloatComponents(uint32_t type)
{
    switch (type)
    {
    case GL_FLOAT:
        return 1;
    case GL_FLOAT_VEC2:
        return 2;
    case GL_FLOAT_VEC3:
        return 3;
    case GL_FLOAT_VEC4:
        return 4;
    case GL_FLOAT_MAT4:
        return 16;
    default:
        return 0;
    }
}

// The program bound for the scope of a set-up, the one before restored after it.
class ScopedProgram
{
public:
    explicit ScopedProgram(uint32_t program)
    {
        // The earlier program has to be read before the new one replaces it. Binding is needed at
        // all because glUniform1i writes to the current program.
        glGetIntegerv(GL_CURRENT_PROGRAM, &previous);
        glUseProgram(program);
    }
    ~ScopedProgram() { glUseProgram(static_cast<uint32_t>(previous)); }
    ScopedProgram(const ScopedProgram&) = delete;
    ScopedProgram& operator=(const ScopedProgram&) = delete;

private:
    GLint previous = 0;
};
}

using namespace GlShaderPrograms;

GlShader::GlShader(GlShaderSystem& system_, ShaderId id, const char* name, const DataAddress& address,
                   const char* builtInSource_)
    : Shader(id, name, address)
    , system(system_)
    , builtInSource(builtInSource_)
{
    // -1 marks a technique the effect does not have; a value-initialised 0 would point at the
    // first one.
    std::fill(std::begin(techniqueIndex), std::end(techniqueIndex), -1);
}

// Programs and samplers are not deleted here; ReleaseEffect has to have emptied the list already.
GlShader::~GlShader()
{
    ASSERT_AS(techniques.empty(), "d3dxEffect == NULL");
}

// Tries the built-in source if there is one, else the data file, and falls back to an effect that
// draws nothing, so that later calls find a program to work with. A shader with neither source nor
// valid address goes straight to the fallback. Calling it on a loaded shader is reported and
// changes nothing.
void GlShader::CreateEffect(bool debugPrograms)
{
    ProfilerScope scope("CreateEffect");
    if (!ASSERT_AS(techniques.empty(), "d3dxEffect == NULL"))
        return;
    std::string log;
    if (builtInSource != nullptr)
    {
        if (!BuildEffect(builtInSource, std::strlen(builtInSource), debugPrograms, log))
        {
            OUTPUT_PRINT("%s", log.c_str());
            ASSERT_AS(false, "CreateEffect(builtInSource)");
        }
    }
    else if (GetAddress().IsValid() && ASSERT(g_dataSystem != NULL))
    {
        std::string text;
        Stream* stream = g_dataSystem->OpenStreamToReadInternal(GetAddress());
        bool isRead = stream != nullptr;
        if (stream != nullptr)
        {
            text.resize(stream->GetReadRemaining());
            // An empty file skips the read and counts as read, leaving the effect parser to judge
            // it.
            isRead = text.empty() || stream->Read(text.data(), static_cast<uint32_t>(text.size()));
            g_dataSystem->CloseStream(stream);
        }
        if (!isRead)
            log = "The file does not read.";
        else
            BuildEffect(text.data(), text.size(), debugPrograms, log);
        if (!IsLoaded())
        {
            const std::string message = std::string("Failed to create D3DXEffect: ") + GetAddress().GetPath() + "\n\n" +
                                        (log.empty() ? "NULL" : log);
            g_dataSystem->ReportCorruptDataFile(message.c_str(), GetAddress().GetPath());
        }
    }
    if (!IsLoaded())
    {
        OUTPUT_PRINT("*** Warning: Creating fallback empty shader for '%s'.", GetName());
        std::string fallbackLog;
        // Built once and shared by all shaders that need it.
        static const std::string fallbackSource = DrawNothingEffect("");
        if (!BuildEffect(fallbackSource.c_str(), fallbackSource.size(), false, fallbackLog))
            ASSERT_AS(false, "CreateEffect(kFallbackSource)");
    }
    if (IsLoaded())
        MapTechniques();
}

// All or nothing: techniques are built in a local list and moved into the member after the last
// one succeeds, so a failure leaves the shader's own list untouched.
bool GlShader::BuildEffect(const char* text, size_t size, bool debugPrograms, std::string& log)
{
    ShaderEffectFile file;
    if (!file.Read(text, size))
    {
        log = file.GetError();
        return false;
    }
    std::vector<Technique> built(file.GetTechniques().size());
    for (size_t i = 0; i < built.size(); ++i)
    {
        if (BuildTechnique(file.GetTechniques()[i], debugPrograms, built[i], log))
            continue;
        // Techniques that failed or were not reached still have no program and no samplers, so the
        // whole list can be walked.
        for (Technique& technique : built)
        {
            if (technique.program != 0)
                glDeleteProgram(technique.program);
            if (!technique.samplers.empty())
                glDeleteSamplers(static_cast<GLsizei>(technique.samplers.size()), technique.samplers.data());
        }
        return false;
    }
    techniques = std::move(built);
    // A parameter counts as present if at least one technique uses it, so setting it does not
    // depend on which technique is active.
    for (const Technique& technique : techniques)
        for (int32_t p = 0; p < kShaderParamCount; ++p)
            hasParam[p] = hasParam[p] || technique.uniforms[p].location >= 0;
    return true;
}

bool GlShader::BuildTechnique(const ShaderEffectTechnique& source, bool debugPrograms, Technique& technique,
                              std::string& log)
{
    technique.name = source.name;
    // Read before any OpenGL object is made, so this failure has nothing to clean up.
    if (!technique.renderStates.Read(source.renderStates))
    {
        log = "technique " + source.name + ": the device has no state " + technique.renderStates.unknownState;
        return false;
    }
    const std::string vertexSource = debugPrograms ? WithDebugPragmas(source.vertexSource) : source.vertexSource;
    const std::string fragmentSource = debugPrograms ? WithDebugPragmas(source.fragmentSource) : source.fragmentSource;
    const uint32_t vertex = Compile(GL_VERTEX_SHADER, vertexSource, "vertex", source.name, log);
    const uint32_t fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, "fragment", source.name, log);
    // Both sources are compiled before this test, so one attempt reports the faults of both.
    // Deleting shader 0 is ignored by OpenGL, which covers the one that failed.
    if (vertex == 0 || fragment == 0)
    {
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return false;
    }
    const uint32_t program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Locations take effect at link time, so they are bound before it. The index in the name table
    // is the location: inTexCoord0 is 3 in all programs, and vertex layouts can be shared between
    // them.
    for (uint32_t location = 0; location < std::size(kAttributeNames); ++location)
        glBindAttribLocation(program, location, kAttributeNames[location]);
    glLinkProgram(program);
    // The linked program keeps its own executable, so the shaders can go whether or not the link
    // worked.
    glDetachShader(program, vertex);
    glDetachShader(program, fragment);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint status = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &status);
    if (status != GL_TRUE)
    {
        log += "technique " + source.name + ", link: " + ProgramLog(program);
        glDeleteProgram(program);
        return false;
    }
    // Stored after the link is known to be good; until then BuildEffect's clean-up sees no program
    // here.
    technique.program = program;
    MapUniforms(technique);
    MapSamplers(source, technique);
    return true;
}

// Asks the linked program which uniforms it really uses and records location, type and array size
// under the matching shader parameter. Uniforms the compiler dropped are not listed and keep a
// negative location.
void GlShader::MapUniforms(Technique& technique)
{
    ScopedProgram bound(technique.program);
    GLint count = 0;
    glGetProgramiv(technique.program, GL_ACTIVE_UNIFORMS, &count);
    int32_t nextUnit = 0;
    for (GLint i = 0; i < count; ++i)
    {
        char name[256] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(technique.program, static_cast<GLuint>(i), sizeof(name), nullptr, &size, &type, name);
        // An array is listed by its first element.
        if (char* bracket = std::strchr(name, '['))
            *bracket = '\0';
        const GLint location = glGetUniformLocation(technique.program, name);
        if (std::strcmp(name, kViewportUniformName) == 0)
        {
            technique.viewportLocation = location;
            continue;
        }
        const ShaderParam param = FromString<ShaderParam>(name);
        // An unknown name keeps the value the program starts with. A negative location belongs to
        // a uniform that cannot be set by location, such as a member of a uniform block.
        if (param == ShaderParam::Invalid || location < 0)
            continue;
        Uniform& uniform = technique.uniforms[static_cast<int32_t>(param)];
        uniform.location = location;
        uniform.type = type;
        uniform.size = size;
        if (IsSamplerType(type))
        {
            // Units are handed out in the order the program lists its samplers, and written once,
            // since a program keeps its uniform values.
            uniform.unit = nextUnit++;
            glUniform1i(location, uniform.unit);
        }
    }
}

// Makes one sampler object per texture parameter the technique uses, indexed by texture unit. It
// relies on the units given by MapUniforms. States are matched by the texture's name, and a later
// state replaces an earlier one of the same kind.
void GlShader::MapSamplers(const ShaderEffectTechnique& source, Technique& technique)
{
    for (int32_t p = 0; p < kShaderParamCount; ++p)
    {
        const Uniform& uniform = technique.uniforms[p];
        if (uniform.unit < 0)
            continue;
        GlSamplerStates states;
        states.texture = ToString(static_cast<ShaderParam>(p));
        for (const ShaderEffectSamplerState& state : source.samplerStates)
            if (state.texture == states.texture)
                states.Set(state);
        // Parameters come in enum order, units in the program's order, so unit 2 may come first:
        // the list then grows to 3, and slots 0 and 1 hold 0 until their parameters are reached.
        if (technique.samplers.size() <= static_cast<size_t>(uniform.unit))
            technique.samplers.resize(static_cast<size_t>(uniform.unit) + 1, 0);
        uint32_t& sampler = technique.samplers[static_cast<size_t>(uniform.unit)];
        glGenSamplers(1, &sampler);
        states.ApplyTo(sampler);
    }
}

// The names are passed in the order of the technique list, so the indices that come back can be
// used on that list directly.
void GlShader::MapTechniques()
{
    ProfilerScope scope("MapTechniqueHandles");
    std::vector<std::string> names;
    for (const Technique& technique : techniques)
        names.push_back(technique.name);
    const ShaderTechniqueMapping mapping = MapShaderTechniques(names);
    std::copy(std::begin(mapping.effectTechniqueIndex), std::end(mapping.effectTechniqueIndex), techniqueIndex);
    for (const std::string& unknown : mapping.unknown)
        OUTPUT_PRINT("Shader %s has an unknown technique: %s", GetName(), unknown.c_str());
}

// Returns the shader to its state before CreateEffect, except for the stored parameter values,
// which are not touched.
void GlShader::ReleaseEffect()
{
    for (Technique& technique : techniques)
    {
        glDeleteProgram(technique.program);
        if (!technique.samplers.empty())
            glDeleteSamplers(static_cast<GLsizei>(technique.samplers.size()), technique.samplers.data());
    }
    techniques.clear();
    std::fill(std::begin(techniqueIndex), std::end(techniqueIndex), -1);
    std::fill(std::begin(hasParam), std::end(hasParam), false);
    // Without this reset, SetTechnique would take the same technique as already chosen after a new
    // CreateEffect and leave the active index at -1.
    currentTechnique = ShaderTechnique::Invalid;
    activeTechniqueIndex = -1;
}

// Gives 0, OpenGL's name for no program, when the effect lacks the technique.
uint32_t GlShader::GetProgram(ShaderTechnique technique) const
{
    const int32_t t = static_cast<int32_t>(technique);
    if (!ASSERT(t >= 0 && t < kShaderTechniqueCount) || techniqueIndex[t] < 0)
        return 0;
    return techniques[static_cast<size_t>(techniqueIndex[t])].program;
}

void GlShader::Start(ShaderTechnique technique)
{
    ProfilerScope scope("Start-GlShader");
    SetTechnique(technique);
    StartWithFlags();
}

void GlShader::StartAndStop(ShaderTechnique technique)
{
    Start(technique);
    Stop();
}

void GlShader::SetTechnique(ShaderTechnique technique)
{
    const int32_t t = static_cast<int32_t>(technique);
    if (!ASSERT(t >= 0 && t < kShaderTechniqueCount) || technique == currentTechnique)
        return;
    // Recorded before the lookup, so a missing technique is printed once and not again on repeated
    // calls with it. The active index is left as it was in that case.
    currentTechnique = technique;
    if (techniqueIndex[t] < 0)
    {
        OUTPUT_PRINT("Shader %s does not have the desired technique: %s", GetName(), ToString(technique));
        return;
    }
    activeTechniqueIndex = techniqueIndex[t];
}

void GlShader::StartWithFlags()
{
    if (!ASSERT(!isStarted))
        return;
    isStarted = true;
    system.OnShaderStarted();
    GlDrawCounts::SetStartedShader(GetId(), IsSceneColorTechnique(currentTechnique));
    // No pass is open yet, so this just settles the pending flag and tells the system; BeginPass
    // then does the uploading.
    CommitParamChanges();
    BeginPass(0);
}

// Closes the pass before checking the flags, as EndPass is what clears isWithinPass. A parameter
// set after the last commit is reported here, because no draw has seen it.
void GlShader::Stop()
{
    ProfilerScope scope("Stop-GlShader");
    EndPass();
    ASSERT(isStarted);
    ASSERT(!isWithinPass);
    ASSERT(!hasChangesToCommit);
    isStarted = false;
    system.OnShaderStopped();
    GlDrawCounts::SetStartedShader(ShaderId::Invalid);
}

void GlShader::BeginPass(int32_t pass)
{
    ProfilerScope scope("BeginPass");
    ASSERT(isStarted);
    ASSERT(!isWithinPass);
    // Every technique is one pass.
    ASSERT(pass == 0);
    // Set even when there is no technique to bind, so that the matching EndPass still finds an
    // open pass.
    isWithinPass = true;
    Technique* technique = ActiveTechnique();
    if (technique == nullptr)
        return;
    // The program has to be current before the uploads below, which write to whichever program is
    // bound.
    GL_CHECK(glUseProgram(technique->program));
    technique->renderStates.Apply();
    // The viewport is read here and not again during the pass, so it has to be set before the
    // shader starts.
    UploadViewport(*technique);
    UploadPending();
}

// Ends the bookkeeping only: program, render states and textures stay bound on the device.
void GlShader::EndPass()
{
    ASSERT(isWithinPass);
    ASSERT(!hasChangesToCommit);
    isWithinPass = false;
}

// Outside a pass nothing is uploaded, and nothing is lost: the values keep their serials, and the
// next BeginPass sends those its program has not received.
void GlShader::CommitParamChanges()
{
    ProfilerScope scope("CommitParamChanges");
    if (!hasChangesToCommit)
        return;
    if (isWithinPass)
        UploadPending();
    hasChangesToCommit = false;
    system.OnChangesCommitted();
}

GlShader::Technique* GlShader::ActiveTechnique()
{
    if (activeTechniqueIndex < 0 || static_cast<size_t>(activeTechniqueIndex) >= techniques.size())
        return nullptr;
    return &techniques[static_cast<size_t>(activeTechniqueIndex)];
}

void GlShader::UploadViewport(const Technique& technique)
{
    if (technique.viewportLocation < 0)
        return;
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    // OpenGL counts rows from the bottom; the programs count pixels from the top left.
    const int32_t top = system.Device().GetBackBufferSize().height - (viewport[1] + viewport[3]);
    glUniform4f(technique.viewportLocation, static_cast<float>(viewport[0]), static_cast<float>(top),
                static_cast<float>(viewport[2]), static_cast<float>(viewport[3]));
}

// Uniform values belong to a program, so each uniform remembers the serial it last received. If
// technique A has serial 12 and B still has 9, switching to B uploads the value, and returning to
// A skips it.
void GlShader::UploadPending()
{
    Technique* technique = ActiveTechnique();
    if (technique == nullptr)
        return;
    for (int32_t p = 0; p < kShaderParamCount; ++p)
    {
        Uniform& uniform = technique->uniforms[p];
        const ParamValue& value = values[p];
        if (uniform.location < 0 || uniform.unit >= 0 || value.kind == ValueKind::None ||
            uniform.uploadedSerial == value.serial)
            continue;
        Upload(value, uniform);
        uniform.uploadedSerial = value.serial;
    }
    // Runs without a serial check, because texture units belong to the context and other code may
    // have rebound them.
    BindTextures(*technique);
}

// Converts between stored floats and integers where the uniform's type asks for it, and limits the
// count to the uniform's array size. Floats are cut toward zero, so 0.5 sent to a bool uniform
// arrives as false.
void GlShader::Upload(const ParamValue& value, Uniform& uniform)
{
    if (uniform.type == GL_INT || uniform.type == GL_BOOL)
    {
        // Values of the uniform's own kind go up as they are kept: a frame's uploads allocate nothing.
        std::vector<int32_t> converted;
        if (value.kind == ValueKind::Floats)
            for (float f : value.floats)
                converted.push_back(static_cast<int32_t>(f));
        const std::vector<int32_t>& ints = value.kind == ValueKind::Floats ? converted : value.ints;
        const GLsizei count = std::min(static_cast<GLsizei>(ints.size()), uniform.size);
        if (count > 0)
            GL_CHECK(glUniform1iv(uniform.location, count, ints.data()));
        return;
    }
    const int32_t components = FloatComponents(uniform.type);
    if (components == 0)
        return;
    std::vector<float> converted;
    if (value.kind == ValueKind::Ints)
        for (int32_t i : value.ints)
            converted.push_back(static_cast<float>(i));
    const std::vector<float>& floats = value.kind == ValueKind::Ints ? converted : value.floats;
    // The division drops an incomplete last element: 10 floats for a vec4 array make 2 elements.
    // Three matrices, 48 floats, sent to an array of 2 upload 2, since a count above 1 is an error
    // for a uniform that is no array.
    const GLsizei count = std::min(static_cast<GLsizei>(floats.size()) / components, uniform.size);
    if (count <= 0)
        return;
    switch (components)
    {
    case 1:
        GL_CHECK(glUniform1fv(uniform.location, count, floats.data()));
        break;
    case 2:
        GL_CHECK(glUniform2fv(uniform.location, count, floats.data()));
        break;
    case 3:
        GL_CHECK(glUniform3fv(uniform.location, count, floats.data()));
        break;
    case 4:
        GL_CHECK(glUniform4fv(uniform.location, count, floats.data()));
        break;
    default:
        // Stored rows become the program's columns: its M * v is the stored v x M.
        GL_CHECK(glUniformMatrix4fv(uniform.location, count, GL_FALSE, floats.data()));
        break;
    }
}

// A texture parameter that was never set, or was set to null, samples the white texture, so a
// program does not read a unit left over from another shader.
void GlShader::BindTextures(const Technique& technique)
{
    for (int32_t p = 0; p < kShaderParamCount; ++p)
    {
        const Uniform& uniform = technique.uniforms[p];
        if (uniform.unit < 0)
            continue;
        const ParamValue& value = values[p];
        const GlDeviceTexture* texture = system.GetWhiteTexture();
        if (value.kind == ValueKind::BlackTexture)
            texture = system.GetBlackTexture();
        else if (value.kind == ValueKind::DeviceTexture && value.texture != nullptr)
            // Every device texture of the OpenGL render layer is one.
            texture = static_cast<const GlDeviceTexture*>(value.texture);
        glActiveTexture(GL_TEXTURE0 + static_cast<uint32_t>(uniform.unit));
        if (texture != nullptr)
            glBindTexture(texture->GetTarget(), texture->GetName());
        else
            glBindTexture(GL_TEXTURE_2D, 0);
        // A bound sampler object overrides the filter and wrap settings of the texture itself, so
        // one texture can be sampled differently by different techniques.
        glBindSampler(static_cast<uint32_t>(uniform.unit), technique.samplers[static_cast<size_t>(uniform.unit)]);
    }
    // Leaves unit 0 active, so that later texture binds elsewhere do not land on the last unit
    // used here.
    glActiveTexture(GL_TEXTURE0);
}

// An index out of range is reported and answered with false, which makes the setters do nothing
// for it.
bool GlShader::HasParam(ShaderParam param) const
{
    const int32_t p = static_cast<int32_t>(param);
    return ASSERT(p >= 0 && p < kShaderParamCount) && hasParam[p];
}

// All setters end here. It replaces the stored value, clears what the previous kind left behind
// and takes a new serial, even if the value is the same as before. A parameter that no technique
// uses is refused without marking a change.
bool GlShader::Change(ShaderParam param, ValueKind kind, const float* floats, int32_t floatCount)
{
    if (!HasParam(param))
        return false;
    ParamValue& value = values[static_cast<int32_t>(param)];
    value.kind = kind;
    // Clearing keeps the vector's memory, so setting a parameter again at the same size does not
    // allocate.
    value.floats.clear();
    // With null data the value has no floats; Upload then finds a count of 0 and the program keeps
    // what it had.
    if (floats != nullptr && floatCount > 0)
        value.floats.assign(floats, floats + floatCount);
    value.ints.clear();
    value.texture = nullptr;
    value.serial = nextSerial++;
    hasChangesToCommit = true;
    system.OnParamChanged();
    return true;
}

bool GlShader::SetMatrixArray(ShaderParam param, const Matrix44* matrices, int32_t count)
{
    // Treats the array as one run of floats, 16 per matrix, row after row, which is the layout
    // Upload passes on.
    return Change(param, ValueKind::Floats, matrices != nullptr ? &matrices[0].m[0][0] : nullptr,
                  matrices != nullptr ? count * 16 : 0);
}

bool GlShader::SetVector2Array(ShaderParam param, const Vector2* vectors, int32_t count)
{
    std::vector<float> floats;
    for (int32_t i = 0; vectors != nullptr && i < count; ++i)
    {
        floats.push_back(vectors[i].x);
        floats.push_back(vectors[i].y);
    }
    return Change(param, ValueKind::Floats, floats.data(), static_cast<int32_t>(floats.size()));
}

bool GlShader::SetVector2(ShaderParam param, const Vector2& vector)
{
    const float floats[] = {vector.x, vector.y};
    return Change(param, ValueKind::Floats, floats, 2);
}

bool GlShader::SetVector3(ShaderParam param, const Vector3& vector)
{
    const float floats[] = {vector.x, vector.y, vector.z};
    return Change(param, ValueKind::Floats, floats, 3);
}

bool GlShader::SetTexture(ShaderParam param, Texture* texture)
{
    // Asked first so that the texture is not queried for a parameter the effect does not use.
    if (!HasParam(param))
        return false;
    return SetDeviceTexture(param, texture != nullptr ? texture->GetDeviceTexture() : nullptr);
}

bool GlShader::SetVector4Array(ShaderParam param, const Vector4* vectors, int32_t count)
{
    std::vector<float> floats;
    for (int32_t i = 0; vectors != nullptr && i < count; ++i)
    {
        floats.push_back(vectors[i].x);
        floats.push_back(vectors[i].y);
        floats.push_back(vectors[i].z);
        floats.push_back(vectors[i].w);
    }
    return Change(param, ValueKind::Floats, floats.data(), static_cast<int32_t>(floats.size()));
}

bool GlShader::SetColor(ShaderParam param, const Color& color)
{
    const float floats[] = {color.r, color.g, color.b, color.a};
    return Change(param, ValueKind::Floats, floats, 4);
}

bool GlShader::SetMatrix(ShaderParam param, const Matrix44& matrix)
{
    return Change(param, ValueKind::Floats, &matrix.m[0][0], 16);
}

bool GlShader::SetInt(ShaderParam param, int32_t value)
{
    if (!Change(param, ValueKind::Ints, nullptr, 0))
        return false;
    // Change has just emptied the integers, so the value has to be stored after it; nothing is
    // uploaded in between.
    values[static_cast<int32_t>(param)].ints.assign(1, value);
    return true;
}

bool GlShader::SetFloatArray(ShaderParam param, const float* floats, int32_t count)
{
    return Change(param, ValueKind::Floats, floats, floats != nullptr ? count : 0);
}

bool GlShader::SetFloat(ShaderParam param, float value)
{
    return Change(param, ValueKind::Floats, &value, 1);
}

bool GlShader::SetBool(ShaderParam param, bool value)
{
    return SetInt(param, value ? 1 : 0);
}

bool GlShader::SetDeviceTexture(ShaderParam param, DeviceTexture* texture)
{
    if (!Change(param, texture != nullptr ? ValueKind::DeviceTexture : ValueKind::WhiteTexture, nullptr, 0))
        return false;
    // Stored as a plain pointer after Change has reset it. The shader does not own the texture,
    // which must stay alive until the parameter is set again or the shader is no longer drawn
    // with.
    values[static_cast<int32_t>(param)].texture = texture;
    return true;
}

bool GlShader::SetBlackTexture(ShaderParam param)
{
    return Change(param, ValueKind::BlackTexture, nullptr, 0);
}
