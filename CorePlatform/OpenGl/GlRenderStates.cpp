/*
 * Turns the textual render and sampler states of an effect file into OpenGL values, and later sets
 * those values on the device. Name tables and small parsers give an empty optional for a word they
 * do not know, which Read and Set pass on as false. Read has to run before Apply, because Apply
 * touches just the states whose optionals hold a value. Sampler states go the same way: Set once
 * per state, then ApplyTo on a sampler object. Both applying methods need the OpenGL context
 * current.
 */
#include "CorePlatform/OpenGl/GlRenderStates.h"

#include <cstdlib>
#include <cstring>
#include <epoxy/gl.h>
#include <string>

namespace GlRenderStateValues
{
struct NamedValue
{
    const char* name;
    uint32_t value;
};

constexpr NamedValue kBlends[] = {
    {"ZERO", GL_ZERO},
    {"ONE", GL_ONE},
    {"SRCCOLOR", GL_SRC_COLOR},
    {"INVSRCCOLOR", GL_ONE_MINUS_SRC_COLOR},
    {"SRCALPHA", GL_SRC_ALPHA},
    {"INVSRCALPHA", GL_ONE_MINUS_SRC_ALPHA},
    {"DESTALPHA", GL_DST_ALPHA},
    {"INVDESTALPHA", GL_ONE_MINUS_DST_ALPHA},
    {"DESTCOLOR", GL_DST_COLOR},
    {"INVDESTCOLOR", GL_ONE_MINUS_DST_COLOR},
    {"SRCALPHASAT", GL_SRC_ALPHA_SATURATE},
};

constexpr NamedValue kCompares[] = {
    {"NEVER", GL_NEVER},     {"LESS", GL_LESS},         {"EQUAL", GL_EQUAL},         {"LESSEQUAL", GL_LEQUAL},
    {"GREATER", GL_GREATER}, {"NOTEQUAL", GL_NOTEQUAL}, {"GREATEREQUAL", GL_GEQUAL}, {"ALWAYS", GL_ALWAYS},
};

// CW culls the triangles that run clockwise on screen, so counter-clockwise ones are the front.
constexpr NamedValue kCulls[] = {{"NONE", GL_NONE}, {"CW", GL_CCW}, {"CCW", GL_CW}};

constexpr NamedValue kFills[] = {{"POINT", GL_POINT}, {"WIREFRAME", GL_LINE}, {"SOLID", GL_FILL}};

// These are bit values rather than OpenGL enums, so that ParseColorMask can combine them; Apply
// tests the same four bits and must change along with this table.
constexpr NamedValue kColorChannels[] = {{"RED", 1}, {"GREEN", 2}, {"BLUE", 4}, {"ALPHA", 8}};

// The array length is deduced, so a table can grow without a count to maintain. The comparison is
// exact and case-sensitive: "Less" is not found where "LESS" is.
template <size_t N>
std::optional<uint32_t> Find(const NamedValue (&table)[N], const std::string& name)
{
    for (const NamedValue& entry : table)
        if (name == entry.name)
            return entry.value;
    return std::nullopt;
}

std::optional<bool> ParseBool(const std::string& value)
{
    if (value == "TRUE")
        return true;
    if (value == "FALSE")
        return false;
    return std::nullopt;
}

// Combines channel names separated by bars: "RED|GREEN" gives 1, then 2, so 3. One unknown channel
// refuses the whole value, and so does an empty one, since no table entry has an empty name.
std::optional<uint32_t> ParseColorMask(const std::string& value)
{
    uint32_t mask = 0;
    size_t start = 0;
    // The comparison includes the end of the text, so a trailing bar still leaves an empty channel
    // to look up: "RED|" comes round again with start 4 and size 4, and is refused.
    while (start <= value.size())
    {
        const size_t bar = value.find('|', start);
        const std::string channel = value.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        const std::optional<uint32_t> bit = Find(kColorChannels, channel);
        if (!bit)
            return std::nullopt;
        mask |= *bit;
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    return mask;
}

void SetCapability(uint32_t capability, bool isEnabled)
{
    if (isEnabled)
        glEnable(capability);
    else
        glDisable(capability);
}

// Border takes the sampler's border colour, which ApplyTo does not set, so it stays at OpenGL's
// default of transparent black.
GLint ToGl(GlSamplerStates::Address address)
{
    switch (address)
    {
    case GlSamplerStates::Address::Mirror:
        return GL_MIRRORED_REPEAT;
    case GlSamplerStates::Address::Clamp:
        return GL_CLAMP_TO_EDGE;
    case GlSamplerStates::Address::Border:
        return GL_CLAMP_TO_BORDER;
    case GlSamplerStates::Address::Wrap:
    default:
        return GL_REPEAT;
    }
}

// Anisotropic counts as linear because OpenGL has no filter enum for it; the extra samples come
// from a separate parameter in ApplyTo.
bool IsLinear(GlSamplerStates::Filter filter)
{
    return filter == GlSamplerStates::Filter::Linear || filter == GlSamplerStates::Filter::Anisotropic;
}

// OpenGL packs the filter within a level and the choice between levels into one enum. Linear with
// Point mip maps gives GL_LINEAR_MIPMAP_NEAREST: blended within the nearest level. With None, the
// enum has no mip part and the base level alone is sampled.
GLint MinificationFilter(GlSamplerStates::Filter min, GlSamplerStates::Filter mip)
{
    const bool linear = IsLinear(min);
    switch (mip)
    {
    case GlSamplerStates::Filter::None:
        return linear ? GL_LINEAR : GL_NEAREST;
    case GlSamplerStates::Filter::Point:
        return linear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    // Linear and Anisotropic mip filters both blend between two levels.
    default:
        return linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
    }
}

std::optional<GlSamplerStates::Filter> ParseFilter(const std::string& value)
{
    if (value == "NONE")
        return GlSamplerStates::Filter::None;
    if (value == "POINT")
        return GlSamplerStates::Filter::Point;
    if (value == "LINEAR")
        return GlSamplerStates::Filter::Linear;
    if (value == "ANISOTROPIC")
        return GlSamplerStates::Filter::Anisotropic;
    return std::nullopt;
}

std::optional<GlSamplerStates::Address> ParseAddress(const std::string& value)
{
    if (value == "WRAP")
        return GlSamplerStates::Address::Wrap;
    if (value == "MIRROR")
        return GlSamplerStates::Address::Mirror;
    if (value == "CLAMP")
        return GlSamplerStates::Address::Clamp;
    if (value == "BORDER")
        return GlSamplerStates::Address::Border;
    return std::nullopt;
}
}

using namespace GlRenderStateValues;

// Stops at the first state it cannot take; the ones read before it stay stored. When a state
// occurs twice, the later value replaces the earlier.
bool GlRenderStates::Read(const std::vector<ShaderEffectState>& states)
{
    for (const ShaderEffectState& state : states)
    {
        const std::string& name = state.name;
        const std::string& value = state.value;
        bool isRead = true;
        // Each parsed optional is stored first and then tested, so a refused value leaves its
        // member empty. The three alpha test names pass through the end of this chain without
        // being stored, while any other unknown name is refused.
        if (name == "ZEnable")
            isRead = (depthTest = ParseBool(value)).has_value();
        else if (name == "ZWriteEnable")
            isRead = (depthWrite = ParseBool(value)).has_value();
        else if (name == "ZFunc")
            isRead = (depthFunc = Find(kCompares, value)).has_value();
        else if (name == "AlphaBlendEnable")
            isRead = (blend = ParseBool(value)).has_value();
        else if (name == "SrcBlend")
            isRead = (sourceBlend = Find(kBlends, value)).has_value();
        else if (name == "DestBlend")
            isRead = (destinationBlend = Find(kBlends, value)).has_value();
        else if (name == "CullMode")
            isRead = (frontFace = Find(kCulls, value)).has_value();
        else if (name == "FillMode")
            isRead = (polygonMode = Find(kFills, value)).has_value();
        else if (name == "StencilEnable")
            isRead = (stencilTest = ParseBool(value)).has_value();
        else if (name == "DepthBias")
            depthBias = std::strtof(value.c_str(), nullptr);
        else if (name == "SlopeScaleDepthBias")
            slopeScaleDepthBias = std::strtof(value.c_str(), nullptr);
        else if (name == "ColorWriteEnable")
            isRead = (colorWriteMask = ParseColorMask(value)).has_value();
        else if (name != "AlphaTestEnable" && name != "AlphaFunc" && name != "AlphaRef")
            isRead = false;
        if (!isRead)
        {
            // The state's name is kept even when it was the value that could not be read.
            unknownState = name;
            return false;
        }
    }
    return true;
}

void GlRenderStates::Apply() const
{
    if (depthTest)
        SetCapability(GL_DEPTH_TEST, *depthTest);
    if (depthWrite)
        glDepthMask(*depthWrite ? GL_TRUE : GL_FALSE);
    if (depthFunc)
        glDepthFunc(*depthFunc);
    if (blend)
        SetCapability(GL_BLEND, *blend);
    // glBlendFunc takes both factors at once, so a factor the technique does not name is read back
    // from the device first. With DestBlend ONE alone and a device source of GL_SRC_ALPHA, the
    // call becomes (GL_SRC_ALPHA, GL_ONE).
    if (sourceBlend || destinationBlend)
    {
        GLint source = GL_ONE;
        GLint destination = GL_ZERO;
        glGetIntegerv(GL_BLEND_SRC_RGB, &source);
        glGetIntegerv(GL_BLEND_DST_RGB, &destination);
        glBlendFunc(sourceBlend ? *sourceBlend : static_cast<uint32_t>(source),
                    destinationBlend ? *destinationBlend : static_cast<uint32_t>(destination));
    }
    if (frontFace)
    {
        // A stored GL_NONE differs from an empty optional: it turns culling off, whereas an empty
        // one leaves culling as it was.
        SetCapability(GL_CULL_FACE, *frontFace != GL_NONE);
        if (*frontFace != GL_NONE)
        {
            glFrontFace(*frontFace);
            // The winding is chosen through glFrontFace, so the culled side is the back in both
            // cases.
            glCullFace(GL_BACK);
        }
    }
    if (polygonMode)
        glPolygonMode(GL_FRONT_AND_BACK, *polygonMode);
    if (stencilTest)
        SetCapability(GL_STENCIL_TEST, *stencilTest);
    if (depthBias || slopeScaleDepthBias)
    {
        // The effect's bias is a fraction of the depth range; OpenGL counts steps of a 24-bit buffer.
        constexpr float kDepthSteps = 16777215.0f;
        // A bias of 0.0001 becomes about 1678 units. If just one of the two biases is named, the
        // other counts as 0 and is not taken from the device.
        const float units = depthBias ? *depthBias * kDepthSteps : 0.0f;
        const float factor = slopeScaleDepthBias ? *slopeScaleDepthBias : 0.0f;
        // Two zero values switch the offset off, which lets a technique cancel a bias left by an
        // earlier one.
        SetCapability(GL_POLYGON_OFFSET_FILL, units != 0.0f || factor != 0.0f);
        glPolygonOffset(factor, units);
    }
    if (colorWriteMask)
        glColorMask((*colorWriteMask & 1u) != 0, (*colorWriteMask & 2u) != 0, (*colorWriteMask & 4u) != 0,
                    (*colorWriteMask & 8u) != 0);
}

// A value that does not parse fails its own branch, matches no later name and ends in the final
// return false, so the member keeps its previous value.
bool GlSamplerStates::Set(const ShaderEffectSamplerState& state)
{
    const std::string& name = state.name;
    std::optional<Filter> filter;
    std::optional<Address> address;
    if (name == "MinFilter" && (filter = ParseFilter(state.value)))
        minFilter = *filter;
    else if (name == "MagFilter" && (filter = ParseFilter(state.value)))
        magFilter = *filter;
    else if (name == "MipFilter" && (filter = ParseFilter(state.value)))
        mipFilter = *filter;
    else if (name == "AddressU" && (address = ParseAddress(state.value)))
        addressU = *address;
    else if (name == "AddressV" && (address = ParseAddress(state.value)))
        addressV = *address;
    else if (name == "AddressW" && (address = ParseAddress(state.value)))
        addressW = *address;
    else if (name == "MaxAnisotropy")
        maxAnisotropy = std::atoi(state.value.c_str());
    else
        return false;
    return true;
}

void GlSamplerStates::ApplyTo(uint32_t sampler) const
{
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, MinificationFilter(minFilter, mipFilter));
    // Magnification has no mip maps to choose from, so OpenGL accepts just these two filters here.
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, IsLinear(magFilter) ? GL_LINEAR : GL_NEAREST);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, ToGl(addressU));
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, ToGl(addressV));
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_R, ToGl(addressW));
    const bool isAnisotropic = minFilter == Filter::Anisotropic || magFilter == Filter::Anisotropic;
    // The extension's parameter exists only where the driver offers it. A MaxAnisotropy text
    // without a number becomes 0 through atoi and is left out by the test against 1.
    if (isAnisotropic && maxAnisotropy > 1 && epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic"))
        glSamplerParameterf(sampler, GL_TEXTURE_MAX_ANISOTROPY_EXT, static_cast<float>(maxAnisotropy));
}
