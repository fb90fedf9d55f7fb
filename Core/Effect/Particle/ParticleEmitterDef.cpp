/*
 * Moves an emitter definition between three forms: the archive, the editor's value list and the
 * render resources its particles are drawn with. Loading and saving share one Visit per class, so
 * a single sequence of calls fixes the layout of the data in both directions. The emitter type
 * picks which of the four embedded shapes takes part, and the particle type picks the shader, the
 * textures or mesh and the editor fields. Set-up turns names and ids into entries of renderInfo,
 * preloading works on those entries, and release returns them and clears the fields so that set-up
 * can run again.
 */
#include "Core/Effect/Particle/ParticleEmitterDef.h"

#include "Core/Archive/ArchiveFieldSteps.h"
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

// The shader system's shader of the id; none without a shader system, and none (reported) for an
// id outside its table.
Shader* FindParticleShader(ShaderId id)
{
    // The shader system is tested first because definitions are also set up in processes that do
    // not draw; they get null here and carry on.
    return g_shaderSystem != nullptr ? g_shaderSystem->GetShader(id) : nullptr;
}

Texture* LoadParticleTexture(const ParticleEmitterDef::Text& name, const char* path)
{
    // An empty name is the ordinary way to say that a texture slot is unused, so it gives null
    // without asking the texture system. Callers therefore have to accept a null texture.
    if (g_textureSystem == nullptr || name.IsEmpty())
        return nullptr;
    return g_textureSystem->FindOrLoadTexture(name, path, TexturePoolType::Effect, MakeTextureQualityGroup(0), true,
                                              false);
}

// Takes the pointer by reference so that the caller's own field is cleared. A second call on the
// same field then finds null and does not give the reference back twice.
void ReleaseParticleTexture(Texture*& texture)
{
    // A texture still held needs the texture system to take it back, so render info has to be
    // released before that system goes. If the system is already gone the assertion reports it,
    // and the pointer is dropped without a call.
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
    // Without a mesh system there is no instance, and the name is left untouched.
    if (g_meshSystem == nullptr)
        return nullptr;
    meshName.SetName(meshName.GetName());
    // The quality group passed here applies to the mesh's own material textures; the texture names
    // of the definition play no part in making the mesh.
    return g_meshSystem->CreateMesh(meshName, MeshResourceVertexContent::OnlyVertexCount,
                                    kParticleMeshTextureQualityGroup, 0);
}

bool IsQuadParticleType(ParticleEmitterParticleType type)
{
    // Decal and Mesh are left out: decals share the texture loading of these types but not their
    // billboard layout, and meshes share neither.
    return type == ParticleEmitterParticleType::Billboard || type == ParticleEmitterParticleType::Beam ||
           type == ParticleEmitterParticleType::Trail;
}
}

// Supplies the declared Read and Write by running Visit, so a field added to Visit is both stored
// and loaded, and a field left out is neither.
DEFINE_READ_WRITE_THROUGH_VISIT(ParticleEmitterDef::EmitParams)

template <typename Io>
void ParticleEmitterDef::EmitParams::Visit(Io& io)
{
    // The order of these calls is the order of the fields in the archive. Moving one changes the
    // layout for reading and writing alike, and data already saved keeps the old order.
    io.Enum("activeEmitTime", activeEmitTime);
    io.Object("startDelay", startDelay);
    io.Object("duration", duration);
    io.Object("maxParticleCount", maxParticleCount);
    io.Object("rate0", rate0);
    io.Object("rate1", rate1);
    io.Enum("rateBehavior", rateBehavior);
    io.Object("rateBehaviorTime0", rateBehaviorTime0);
    io.Object("rateBehaviorTime1", rateBehaviorTime1);
    io.Float("fadeInTime", fadeInTime);
}

void ParticleEmitterDef::EmitParams::AddValues(ReflectionValueList& list)
{
    // The order and labels here serve the editor alone and are independent of the archive names in
    // Visit, so they can change without touching saved data. The list is handed the addresses of
    // the fields, not copies of their values.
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

DEFINE_READ_WRITE_THROUGH_VISIT(ParticleEmitterDef::ParticleParams)

template <typename Io>
void ParticleEmitterDef::ParticleParams::Visit(Io& io)
{
    // Text fields are passed as raw buffer and capacity, which bounds how much a read may put into
    // them.
    const auto text = [&io](const char* label, Text& value) { io.String(label, value.GetBuffer(), value.Capacity()); };
    io.Bool("areAttachedToEmitter", areAttachedToEmitter);
    io.Object("duration", duration);
    // Ranges go through a helper that also takes a limit suited to the quantity: factors for mass
    // and mesh scale, angles for the rotations, distances for width and height.
    VisitBoundedFloatRange(io, "mass", mass, ParticleDataLimits::kMaxFactor);
    io.Color("color", color);
    io.Object("rotation", rotation);
    io.Enum("type", type);
    io.Enum("axisConstraints", axisConstraints);
    VisitBoundedFloatRange(io, "billboardRotation", billboardRotation, ParticleDataLimits::kMaxAngle);
    VisitBoundedFloatRange(io, "billboardRotationSpeed", billboardRotationSpeed, ParticleDataLimits::kMaxAngle);
    io.Enum("anchor", anchor);
    VisitBoundedFloatRange(io, "width", width, ParticleDataLimits::kMaxDistance);
    VisitBoundedFloatRange(io, "height", height, ParticleDataLimits::kMaxDistance);
    io.Bool("shouldOverrideDecalDimensions", shouldOverrideDecalDimensions);
    text("textureName0", textureName0);
    text("textureName1", textureName1);
    text("textureAnimationName", textureAnimationName);
    io.Object("textureAnimationFps", textureAnimationFps);
    io.Enum("textureAnimationFirstFrame", textureAnimationFirstFrame);
    io.Enum("textureAnimationNextFrame", textureAnimationNextFrame);
    // The lower bound is the negative of the upper one, so a negative stretch length is a legal
    // value.
    io.Float("trailTextureStretchLength", trailTextureStretchLength, -ParticleDataLimits::kMaxDistance,
             ParticleDataLimits::kMaxDistance);
    io.Enum("shaderIdForBillboard", shaderIdForBillboard);
    io.Enum("shaderIdForDecal", shaderIdForDecal);
    io.Enum("shaderIdForMesh", shaderIdForMesh);
    io.Field("meshName", meshName);
    VisitBoundedFloatRange(io, "meshScale", meshScale, ParticleDataLimits::kMaxFactor);
    io.Int("renderLayer", renderLayer);
}

ParticleEmitterImpl* ParticleEmitterDef::GetShape()
{
    // The switch lives in the const overload alone. Casting const away here is legitimate because
    // the shape is a member of this object, which the caller already holds as non-const.
    return const_cast<ParticleEmitterImpl*>(static_cast<const ParticleEmitterDef*>(this)->GetShape());
}

const ParticleEmitterImpl* ParticleEmitterDef::GetShape() const
{
    // All four shapes exist side by side as members, and the type merely selects one. Changing the
    // type therefore keeps the values of the shape left behind, and no pointer returned here needs
    // freeing.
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

DEFINE_READ_WRITE_THROUGH_VISIT(ParticleEmitterDef)

// The shape's fields stand between "type" and "minDetail".
template <typename Io>
void ParticleEmitterDef::Visit(Io& io)
{
    io.Int("id", id);
    io.String("name", name.GetBuffer(), name.Capacity());
    io.Enum("type", type);
    // Has to come after the type: when reading, GetShape goes by the value just loaded. With type
    // Ring, the ring's fields stand here, and the point, plane and sphere members are neither
    // written nor changed by a read.
    VisitNamedKind(io, GetShape());
    io.Enum("minDetail", minDetail);
    io.Object("emit", emit);
    io.Object("particle", particle);
    // These lines are extra output for meta archives. Reading skips them, so they add nothing to
    // the fields a load expects.
    if (!io.IsReading() && io.archive.IsMeta())
    {
        WriteTextureIdMetaLine(io.archive, particle.textureName0);
        WriteTextureIdMetaLine(io.archive, particle.textureName1);
    }
}

void ParticleEmitterDef::AddValues(ReflectionValueList& list)
{
    list.AddString("Name", "ParticleEmitter", name.GetBuffer(), name.Capacity());
    list.AddBool("Visible", "ParticleEmitter", &Visible);
    list.AddEnum(&minDetail);
    // A type that names no shape gives null, and the list simply goes on with the emit parameters.
    if (ParticleEmitterImpl* shape = GetShape())
        shape->AddValues(list);
    emit.AddValues(list);

    // The particle parameters are no reflection adaptor of their own, unlike the emit parameters,
    // so their fields are listed here.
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
    // Beams are laid out and shaded like billboards, so both types offer the same fields.
    case ParticleEmitterParticleType::Beam:
        list.AddEnum(&p.axisConstraints);
        list.AddEnum(&p.anchor);
        list.AddObject("Billboard Rotation", "Billboard", &p.billboardRotation);
        list.AddObject("Billboard Rotation Speed", "Billboard", &p.billboardRotationSpeed);
        list.AddEnum(&p.shaderIdForBillboard, "Billboard");
        break;
    case ParticleEmitterParticleType::Decal:
        // Decals have no rotation fields of their own: they edit the billboard's under another
        // label, so a value entered for one type is still there after switching to the other.
        list.AddObject("Decal Rotation", "Decal", &p.billboardRotation);
        list.AddObject("Decal Rotation Speed", "Decal", &p.billboardRotationSpeed);
        list.AddBool("Override Decal Dimensions", "Decal", &p.shouldOverrideDecalDimensions);
        list.AddEnum(&p.shaderIdForDecal, "Decal");
        break;
    case ParticleEmitterParticleType::Trail:
        list.AddFloat("Texture Stretch Length", "Trail", &p.trailTextureStretchLength);
        // Trails are drawn with the billboard shader id, matching the choice made in
        // SetupRenderInfo.
        list.AddEnum(&p.shaderIdForBillboard, "Trail");
        break;
    case ParticleEmitterParticleType::Mesh:
        list.AddString("Texture", "Mesh", p.textureName0.GetBuffer(), p.textureName0.Capacity());
        // The editor gets the name's buffer directly and so writes past the resource id that wraps
        // it; CreateParticleMesh makes up for this by setting the name again.
        list.AddString("Mesh", "Mesh", p.meshName.GetBuffer(), BufferedMeshResourceId::kBufferSize);
        list.AddEnum(&p.shaderIdForMesh, "Mesh");
        break;
    default:
        break;
    }
}

ParticleEmitterDef::Text ParticleEmitterDef::ToString() const
{
    // The type may hold a number without a name, so it is checked before being turned into text. A
    // ring emitter called Sparks ends in "Emitter [Sparks]" after its type name; with an unnamed
    // type the text starts with the space before "Emitter".
    const char* typeName = IsEnumValueNamed(GetEnumNames(type), static_cast<int32_t>(type)) ? ::ToString(type) : "";
    Text text;
    text.Format("%s Emitter [%s]", typeName, name.GetBuffer());
    return text;
}

const char* ParticleEmitterDef::ToString(char* out)
{
    // The buffer given by the caller must have room for kTextCapacity characters, 256, as that is
    // the bound passed to the copy.
    StringCopy(out, kTextCapacity, ToString().GetBuffer());
    return out;
}

void ParticleEmitterDef::SetupRenderInfo(const char* path)
{
    const ParticleEmitterParticleType particleType = particle.type;
    // The shader is not counted: release just clears the pointer. That is why it may be
    // overwritten below, while the mesh, textures and animation are replaced only when their
    // fields are empty.
    ASSERT(renderInfo.shader == NULL);
    if (IsQuadParticleType(particleType))
    {
        renderInfo.shader = FindParticleShader(particle.shaderIdForBillboard);
        // Only a process that draws lays its quads out.
        if (g_shaderSystem != nullptr)
        {
            renderInfo.hasBillboard = true;
            renderInfo.billboardAxisConstraints = particle.axisConstraints;
            // The layout is worked out once from the anchor and stored. A later change of the
            // anchor or the axis constraints reaches renderInfo through a release followed by a
            // new set-up.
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
        // An instance already held is kept, since overwriting the pointer would lose the one thing
        // DestroyMesh needs to give it back.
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

    // Stands outside the choice by particle type, so an animation is loaded for meshes as well as
    // for quads and decals.
    if (!particle.textureAnimationName.IsEmpty())
    {
        if (ASSERT(renderInfo.textureAnimation == NULL) && g_textureAnimationSystem != nullptr)
            renderInfo.textureAnimation = g_textureAnimationSystem->FindOrLoad(particle.textureAnimationName, path);
        // Compares names, not loaded resources, so the report appears even when the animation
        // could not be found. It changes nothing: a texture loaded above stays held until release.
        if (!particle.textureName0.IsEmpty())
            REPORT_ERROR("%s has both a texture and texture animation specified. Only the texture animation will be "
                         "used.",
                         path);
    }
}

void ParticleEmitterDef::ReleaseRenderInfo()
{
    // Each field is returned in its own way and then cleared, which makes a second call harmless
    // and satisfies the empty-field assertions of the next set-up.
    renderInfo.shader = nullptr;
    ReleaseParticleTexture(renderInfo.nonAnimationTexture0);
    ReleaseParticleTexture(renderInfo.nonAnimationTexture1);
    if (renderInfo.textureAnimation != nullptr)
    {
        // The animation gives up its reference through its own Release, so unlike the textures and
        // the mesh it needs no check that its system still exists.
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
    // Works on what set-up has found, so it belongs after SetupRenderInfo; on a released
    // definition every field is null and nothing happens. An animation without a texture is
    // covered too, because the helper accepts null.
    PreloadParticleTexture(renderInfo.nonAnimationTexture0);
    PreloadParticleTexture(renderInfo.nonAnimationTexture1);
    if (renderInfo.textureAnimation != nullptr)
        PreloadParticleTexture(renderInfo.textureAnimation->GetTexture());
    // Asking the mesh for its resource loads it and makes it ready to draw.
    if (renderInfo.mesh != nullptr)
        renderInfo.mesh->GetMeshResource();
}
