#include "Core/Effect/Particle/ParticleEmitterDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Effect/Particle/ParticleDataLimits.h"
#include "Core/Math/BoundedFloatRange.h"
#include "Core/Reflect/ReflectionValueList.h"
#include "Core/Render/Billboard/Billboard.h"
#include "Core/Render/Mesh/Mesh.h"
#include "Core/Render/Mesh/MeshSystem.h"
#include "Core/Render/Shader/ShaderSystem.h"
#include "Core/Render/Texture/Texture.h"
#include "Core/Render/Texture/TextureAnimation.h"
#include "Core/Render/Texture/TextureAnimationSystem.h"
#include "Core/Render/Texture/TextureId.h"
#include "Core/Render/Texture/TextureSystem.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"

namespace
{
constexpr const char* kEmitGroup = "Emit";
constexpr const char* kParticleGroup = "Particle";
// The quality group of a mesh material's diffuse map that the effect texture quality reduces.
constexpr TextureQualityGroup kParticleMeshTextureQualityGroup = MakeTextureQualityGroup(15);

template <typename Fields>
void VisitEmitParamsFields(Fields fields, ParticleEmitterDef::EmitParams& emit)
{
    fields.Enum("activeEmitTime", emit.activeEmitTime);
    fields.Object("startDelay", emit.startDelay);
    fields.Object("duration", emit.duration);
    fields.Object("maxParticleCount", emit.maxParticleCount);
    fields.Object("rate0", emit.rate0);
    fields.Object("rate1", emit.rate1);
    fields.Enum("rateBehavior", emit.rateBehavior);
    fields.Object("rateBehaviorTime0", emit.rateBehaviorTime0);
    fields.Object("rateBehaviorTime1", emit.rateBehaviorTime1);
    fields.Float("fadeInTime", emit.fadeInTime);
}

template <typename Fields>
void VisitParticleParamsFields(Fields fields, ParticleEmitterDef::ParticleParams& particle)
{
    using Text = ParticleEmitterDef::Text;
    const auto text = [&fields](const char* label, Text& value) {
        fields.String(label, value.GetBuffer(), value.Capacity());
    };
    fields.Bool("areAttachedToEmitter", particle.areAttachedToEmitter);
    fields.Object("duration", particle.duration);
    VisitBoundedFloatRange(fields, "mass", particle.mass, ParticleDataLimits::kMaxFactor);
    fields.Color("color", particle.color);
    fields.Object("rotation", particle.rotation);
    fields.Enum("type", particle.type);
    fields.Enum("axisConstraints", particle.axisConstraints);
    VisitBoundedFloatRange(fields, "billboardRotation", particle.billboardRotation, ParticleDataLimits::kMaxAngle);
    VisitBoundedFloatRange(fields, "billboardRotationSpeed", particle.billboardRotationSpeed,
                           ParticleDataLimits::kMaxAngle);
    fields.Enum("anchor", particle.anchor);
    VisitBoundedFloatRange(fields, "width", particle.width, ParticleDataLimits::kMaxDistance);
    VisitBoundedFloatRange(fields, "height", particle.height, ParticleDataLimits::kMaxDistance);
    fields.Bool("shouldOverrideDecalDimensions", particle.shouldOverrideDecalDimensions);
    text("textureName0", particle.textureName0);
    text("textureName1", particle.textureName1);
    text("textureAnimationName", particle.textureAnimationName);
    fields.Object("textureAnimationFps", particle.textureAnimationFps);
    fields.Enum("textureAnimationFirstFrame", particle.textureAnimationFirstFrame);
    fields.Enum("textureAnimationNextFrame", particle.textureAnimationNextFrame);
    fields.Float("trailTextureStretchLength", particle.trailTextureStretchLength, -ParticleDataLimits::kMaxDistance,
                 ParticleDataLimits::kMaxDistance);
    fields.Enum("shaderIdForBillboard", particle.shaderIdForBillboard);
    fields.Enum("shaderIdForDecal", particle.shaderIdForDecal);
    fields.Enum("shaderIdForMesh", particle.shaderIdForMesh);
    fields.Field("meshName", particle.meshName);
    VisitBoundedFloatRange(fields, "meshScale", particle.meshScale, ParticleDataLimits::kMaxFactor);
    fields.Int("renderLayer", particle.renderLayer);
}

// The shape's fields stand between "type" and "minDetail"; a type that names no shape has none,
// which reading reports.
template <typename Fields>
void VisitEmitterDefFields(Fields fields, ParticleEmitterDef& def, void (ParticleEmitterImpl::*visitShape)(Archive&),
                           bool isReading)
{
    fields.Int("id", def.id);
    fields.String("name", def.name.GetBuffer(), def.name.Capacity());
    fields.Enum("type", def.type);
    ParticleEmitterImpl* shape = def.GetShape();
    if (shape != nullptr)
        (shape->*visitShape)(fields.archive);
    else if (isReading)
        ASSERT(false);
    fields.Enum("minDetail", def.minDetail);
    fields.Object("emit", def.emit);
    fields.Object("particle", def.particle);
}

// The shader system's shader of the id; none without a shader system, and none (reported) for an
// id outside its table.
Shader* FindParticleShader(ShaderId id)
{
    return g_shaderSystem != nullptr ? g_shaderSystem->GetShader(id) : nullptr;
}

Texture* LoadParticleTexture(const ParticleEmitterDef::Text& name, const char* path)
{
    if (g_textureSystem == nullptr || name.IsEmpty())
        return nullptr;
    return g_textureSystem->FindOrLoadTexture(name, path, TexturePoolType::Effect, MakeTextureQualityGroup(0), true,
                                              false);
}

void ReleaseParticleTexture(Texture*& texture)
{
    if (texture != nullptr && ASSERT(g_textureSystem != NULL))
        g_textureSystem->ReleaseTexture(texture);
    texture = nullptr;
}

void PreloadParticleTexture(Texture* texture)
{
    if (texture != nullptr)
        texture->CreateResourceNow();
}

// The editor writes the name into its buffer behind the id's back: the id forgets the resource it
// found before, so the instance is made of the name as it stands now.
Mesh* CreateParticleMesh(MeshResourceId& meshName)
{
    if (g_meshSystem == nullptr)
        return nullptr;
    meshName.SetName(meshName.GetName());
    return g_meshSystem->CreateMesh(meshName, MeshResourceVertexContent::OnlyVertexCount,
                                    kParticleMeshTextureQualityGroup, 0);
}

bool IsQuadParticleType(ParticleEmitterParticleType type)
{
    return type == ParticleEmitterParticleType::Billboard || type == ParticleEmitterParticleType::Beam ||
           type == ParticleEmitterParticleType::Trail;
}
}

void ParticleEmitterDef::EmitParams::Read(Archive& archive)
{
    VisitEmitParamsFields(FieldReader{archive}, *this);
}

void ParticleEmitterDef::EmitParams::Write(Archive& archive)
{
    VisitEmitParamsFields(FieldWriter{archive}, *this);
}

void ParticleEmitterDef::EmitParams::AddValues(ReflectionValueList& list)
{
    list.AddEnum(&activeEmitTime);
    list.AddObject("Start Delay", kEmitGroup, &startDelay);
    list.AddObject("Emitter Duration", kEmitGroup, &duration);
    list.AddObject("Max Particles", kEmitGroup, &maxParticleCount);
    list.AddObject("Rate", kEmitGroup, &rate0);
    list.AddObject("Rate Time", kEmitGroup, &rateBehaviorTime0);
    list.AddObject("Rate (secondary)", kEmitGroup, &rate1);
    list.AddObject("Rate Time (secondary)", kEmitGroup, &rateBehaviorTime1);
    list.AddEnum(&rateBehavior);
    list.AddFloat("Fade In Time", kEmitGroup, &fadeInTime);
}

void ParticleEmitterDef::ParticleParams::Read(Archive& archive)
{
    VisitParticleParamsFields(FieldReader{archive}, *this);
}

void ParticleEmitterDef::ParticleParams::Write(Archive& archive)
{
    VisitParticleParamsFields(FieldWriter{archive}, *this);
}

ParticleEmitterImpl* ParticleEmitterDef::GetShape()
{
    return const_cast<ParticleEmitterImpl*>(static_cast<const ParticleEmitterDef*>(this)->GetShape());
}

const ParticleEmitterImpl* ParticleEmitterDef::GetShape() const
{
    switch (type)
    {
    case ParticleEmitterType::Point:
        return &point;
    case ParticleEmitterType::Ring:
        return &ring;
    case ParticleEmitterType::Plane:
        return &plane;
    case ParticleEmitterType::Sphere:
        return &sphere;
    default:
        return nullptr;
    }
}

void ParticleEmitterDef::Read(Archive& archive)
{
    VisitEmitterDefFields(FieldReader{archive}, *this, &ParticleEmitterImpl::Read, true);
}

void ParticleEmitterDef::Write(Archive& archive)
{
    VisitEmitterDefFields(FieldWriter{archive}, *this, &ParticleEmitterImpl::Write, false);
    if (archive.IsMeta())
    {
        WriteTextureIdMetaLine(archive, particle.textureName0);
        WriteTextureIdMetaLine(archive, particle.textureName1);
    }
}

void ParticleEmitterDef::AddValues(ReflectionValueList& list)
{
    list.AddString("Name", "ParticleEmitter", name.GetBuffer(), name.Capacity());
    list.AddBool("Visible", "ParticleEmitter", &Visible);
    list.AddEnum(&minDetail);
    if (ParticleEmitterImpl* shape = GetShape())
        shape->AddValues(list);
    emit.AddValues(list);

    ParticleParams& p = particle;
    list.AddEnum(&p.type);
    list.AddBool("Are Attached", kParticleGroup, &p.areAttachedToEmitter);
    list.AddObject("Particle Duration", kParticleGroup, &p.duration);
    list.AddObject("Mass", kParticleGroup, &p.mass);
    list.AddColor("Color", kParticleGroup, &p.color);
    list.AddObject("Rotation", kParticleGroup, &p.rotation);
    list.AddInt("Render Layer", kParticleGroup, &p.renderLayer);
    list.AddObject("Width", kParticleGroup, &p.width);
    list.AddObject("Height", kParticleGroup, &p.height);
    list.AddString("Texture 0", kParticleGroup, p.textureName0.GetBuffer(), p.textureName0.Capacity());
    list.AddString("Texture 1", kParticleGroup, p.textureName1.GetBuffer(), p.textureName1.Capacity());
    list.AddString("Animation", kParticleGroup, p.textureAnimationName.GetBuffer(), p.textureAnimationName.Capacity());
    list.AddObject("Animation Fps", kParticleGroup, &p.textureAnimationFps);
    list.AddEnum(&p.textureAnimationFirstFrame, kParticleGroup);
    list.AddEnum(&p.textureAnimationNextFrame, kParticleGroup);
    list.AddObject("Scale", kParticleGroup, &p.meshScale);

    // The editor shows the fields of the chosen particle type only.
    switch (p.type)
    {
    case ParticleEmitterParticleType::Billboard:
    case ParticleEmitterParticleType::Beam:
        list.AddEnum(&p.axisConstraints);
        list.AddEnum(&p.anchor);
        list.AddObject("Billboard Rotation", "Billboard", &p.billboardRotation);
        list.AddObject("Billboard Rotation Speed", "Billboard", &p.billboardRotationSpeed);
        list.AddEnum(&p.shaderIdForBillboard, "Billboard");
        break;
    case ParticleEmitterParticleType::Decal:
        list.AddObject("Decal Rotation", "Decal", &p.billboardRotation);
        list.AddObject("Decal Rotation Speed", "Decal", &p.billboardRotationSpeed);
        list.AddBool("Override Decal Dimensions", "Decal", &p.shouldOverrideDecalDimensions);
        list.AddEnum(&p.shaderIdForDecal, "Decal");
        break;
    case ParticleEmitterParticleType::Trail:
        list.AddFloat("Texture Stretch Length", "Trail", &p.trailTextureStretchLength);
        list.AddEnum(&p.shaderIdForBillboard, "Trail");
        break;
    case ParticleEmitterParticleType::Mesh:
        list.AddString("Texture", "Mesh", p.textureName0.GetBuffer(), p.textureName0.Capacity());
        list.AddString("Mesh", "Mesh", p.meshName.GetBuffer(), BufferedMeshResourceId::kBufferSize);
        list.AddEnum(&p.shaderIdForMesh, "Mesh");
        break;
    default:
        break;
    }
}

ParticleEmitterDef::Text ParticleEmitterDef::ToString() const
{
    const char* typeName = IsEnumValueNamed(GetEnumNames(type), static_cast<int32_t>(type)) ? ::ToString(type) : "";
    Text text;
    text.Format("%s Emitter [%s]", typeName, name.GetBuffer());
    return text;
}

const char* ParticleEmitterDef::ToString(char* out)
{
    StringCopy(out, kTextCapacity, ToString().GetBuffer());
    return out;
}

void ParticleEmitterDef::SetupRenderInfo(const char* path)
{
    const ParticleEmitterParticleType particleType = particle.type;
    ASSERT(renderInfo.shader == NULL);
    if (IsQuadParticleType(particleType))
    {
        renderInfo.shader = FindParticleShader(particle.shaderIdForBillboard);
        // Only a process that draws lays its quads out.
        if (g_shaderSystem != nullptr)
        {
            renderInfo.hasBillboard = true;
            renderInfo.billboardAxisConstraints = particle.axisConstraints;
            renderInfo.billboardAnchorExtents = Billboard::AnchorExtents(particle.anchor);
        }
    }
    else if (particleType == ParticleEmitterParticleType::Decal)
    {
        renderInfo.shader = FindParticleShader(particle.shaderIdForDecal);
    }
    else if (particleType == ParticleEmitterParticleType::Mesh)
    {
        renderInfo.shader = FindParticleShader(particle.shaderIdForMesh);
        if (ASSERT(renderInfo.mesh == NULL))
            renderInfo.mesh = CreateParticleMesh(particle.meshName.Id());
    }
    else
    {
        ASSERT(false);
    }

    // A texture or animation still held from a set-up without release is kept rather than loaded
    // again, so that no reference is lost.
    if (IsQuadParticleType(particleType) || particleType == ParticleEmitterParticleType::Decal)
    {
        if (ASSERT(renderInfo.nonAnimationTexture0 == NULL))
            renderInfo.nonAnimationTexture0 = LoadParticleTexture(particle.textureName0, path);
        if (ASSERT(renderInfo.nonAnimationTexture1 == NULL))
            renderInfo.nonAnimationTexture1 = LoadParticleTexture(particle.textureName1, path);
    }

    if (!particle.textureAnimationName.IsEmpty())
    {
        if (ASSERT(renderInfo.textureAnimation == NULL) && g_textureAnimationSystem != nullptr)
            renderInfo.textureAnimation = g_textureAnimationSystem->FindOrLoad(particle.textureAnimationName, path);
        if (!particle.textureName0.IsEmpty())
            REPORT_ERROR("%s has both a texture and texture animation specified. Only the texture animation will be "
                         "used.",
                         path);
    }
}

void ParticleEmitterDef::ReleaseRenderInfo()
{
    renderInfo.shader = nullptr;
    ReleaseParticleTexture(renderInfo.nonAnimationTexture0);
    ReleaseParticleTexture(renderInfo.nonAnimationTexture1);
    if (renderInfo.textureAnimation != nullptr)
    {
        renderInfo.textureAnimation->Release();
        renderInfo.textureAnimation = nullptr;
    }
    renderInfo.hasBillboard = false;
    renderInfo.billboardAxisConstraints = BillboardAxisConstraints::Invalid;
    renderInfo.billboardAnchorExtents = BillboardAnchorExtents();
    if (renderInfo.mesh != nullptr && ASSERT(g_meshSystem != NULL))
        g_meshSystem->DestroyMesh(renderInfo.mesh);
    renderInfo.mesh = nullptr;
}

void ParticleEmitterDef::PreloadResources()
{
    PreloadParticleTexture(renderInfo.nonAnimationTexture0);
    PreloadParticleTexture(renderInfo.nonAnimationTexture1);
    if (renderInfo.textureAnimation != nullptr)
        PreloadParticleTexture(renderInfo.textureAnimation->GetTexture());
    // Asking the mesh for its resource loads it and makes it ready to draw.
    if (renderInfo.mesh != nullptr)
        renderInfo.mesh->GetMeshResource();
}
