/*
 * Pins the exact form in which particle modifiers, emitters and nodes are written, as lines of
 * text and as hex digits. Each test fills its objects with a few chosen values and hands them to
 * ExpectWrittenForms with the two forms expected of them. Fields that a test does not set are
 * listed as well, so the expectations also fix the defaults and fail when one changes. A modifier
 * kind or emitter shape goes through KindRecord, while whole definitions are passed as they are.
 * The tests share no objects.
 */
#include "Core/Effect/Particle/AlphaModifierImpl.h"
#include "Core/Effect/Particle/ColorModifierImpl.h"
#include "Core/Effect/Particle/OscillateModifierImpl.h"
#include "Core/Effect/Particle/ParticleEmitterDef.h"
#include "Core/Effect/Particle/ParticleModifierDef.h"
#include "Core/Effect/Particle/ParticleNodeDef.h"
#include "Core/Effect/Particle/PlaneEmitterImpl.h"
#include "Core/Effect/Particle/PointEmitterImpl.h"
#include "Core/Effect/Particle/PushModifierImpl.h"
#include "Core/Effect/Particle/RingEmitterImpl.h"
#include "Core/Effect/Particle/RotateModifierImpl.h"
#include "Core/Effect/Particle/SizeModifierImpl.h"
#include "Core/Effect/Particle/SphereEmitterImpl.h"
#include "Support/WrittenBytes.h"

#include <gtest/gtest.h>

namespace
{
// A modifier's kind or an emitter's shape, which its definition writes in line, as a record of its own.
template <typename Kind>
class KindRecord : public Archivable
{
public:
    explicit KindRecord(Kind& kind_)
        : kind(kind_)
    {
    }
    // Reading fills the wrapped object itself, through the reference. Kind needs no common base
    // class for this, only a Read and a Write that take an Archive.
    void Read(Archive& archive) override { kind.Read(archive); }
    // Nothing is written around the kind's own fields, so the expected text begins with the first
    // of them, such as stopAlpha for the alpha modifier.
    void Write(Archive& archive) override { kind.Write(archive); }

private:
    // The wrapped object must outlive the record; in the tests each one is a local declared before
    // its record.
    Kind& kind;
};
}

// The effect files already written must read the same: each record's fields in their order and form.
TEST(ParticleWrittenFormsTest, ModifierKindsWriteTheirFieldsInTheirOrder)
{
    // The order of these assignments does not matter: changeRate is set first, yet stopAlpha comes
    // first in the text. Only the order in which Write passes the fields is under test.
    AlphaModifierImpl alpha;
    alpha.changeRate = FloatRange(0.5f, 1.0f);
    // A range with equal ends is still written as both min and max.
    alpha.stopAlpha = FloatRange(0.25f, 0.25f);
    ColorModifierImpl color;
    // The enumeration is written as a quoted name, which makes that name part of the file format.
    // The colours stay at their defaults, red and blue, and appear as eight hex digits with alpha
    // first.
    color.durationReference = ColorModifierDurationReference::EffectLifeTime;
    SizeModifierImpl size;
    // Only the first and the last of the four ranges are set, each with its own values, so a swap
    // of width and height would show.
    size.widthChangeRate = FloatRange(1.0f, 2.0f);
    size.stopHeight = FloatRange(3.0f, 4.0f);
    PushModifierImpl push;
    push.force = FloatRange(-1.0f, 2.0f);
    // The direction vector stays zero but is written all the same, and so is the point: the chosen
    // direction leaves no field out.
    push.forceDirection = PushModifierForceDirection::FixedInEmitterSpace;
    push.point = Vector3(1.0f, 2.0f, 3.0f);
    RotateModifierImpl rotate;
    rotate.rotationRate = FloatRange(90.0f, 180.0f);
    OscillateModifierImpl oscillate;
    oscillate.amplitude = FloatRange(0.5f, 2.0f);
    KindRecord alphaRecord(alpha);
    KindRecord colorRecord(color);
    KindRecord sizeRecord(size);
    KindRecord pushRecord(push);
    KindRecord rotateRecord(rotate);
    KindRecord oscillateRecord(oscillate);
    // Each entry holds a label, the record, the lines of its text form and the hex digits of its
    // binary form. A tab at the start of a line marks one level of nesting: min and max stand one
    // tab below the name of their range. When a field is added or moved, both forms have to change
    // together.
    ExpectWrittenForms({
        {"alpha",
         alphaRecord,
         {"stopAlpha", "\tmin 0.25", "\tmax 0.25", "changeRate", "\tmin 0.5", "\tmax 1.0"},
         "0000803e0000803e0000003f0000803f"},
        {"color",
         colorRecord,
         {"startColor ffff0000", "endColor ff0000ff", "durationReference \"EffectLifeTime\"", "changeDuration",
          "\tmin 1.0", "\tmax 1.0"},
         "0000803f00000000000000000000803f00000000000000000000803f0000803f0e0000004566666563744c6966655469"
         "6d650000803f0000803f"},
        {"size",
         sizeRecord,
         {"widthChangeRate", "\tmin 1.0", "\tmax 2.0", "heightChangeRate", "\tmin 0.0", "\tmax 0.0", "stopWidth",
          "\tmin 0.0", "\tmax 0.0", "stopHeight", "\tmin 3.0", "\tmax 4.0"},
         "0000803f00000040000000000000000000000000000000000000404000008040"},
        {"push",
         pushRecord,
         {"force", "\tmin -1.0", "\tmax 2.0", "forceDirection \"FixedInEmitterSpace\"",
          "forceDirectionVector 0.0, 0.0, 0.0", "point 1.0, 2.0, 3.0"},
         "000080bf00000040130000004669786564496e456d697474657253706163650000000000000000000000000000803f00"
         "00004000004040"},
        {"rotate",
         rotateRecord,
         {"baseRotationAxis 0.0, 1.0, 0.0", "axisAngleVarianceInDegrees", "\tmin 0.0", "\tmax 360.0", "rotationRate",
          "\tmin 90.0", "\tmax 180.0"},
         "000000000000803f00000000000000000000b4430000b44200003443"},
        {"oscillate",
         oscillateRecord,
         {"oscillationDirection 1.0, 0.0, 0.0", "amplitude", "\tmin 0.5", "\tmax 2.0", "period", "\tmin 1.0",
          "\tmax 1.0"},
         "0000803f00000000000000000000003f000000400000803f0000803f"},
    });
}

TEST(ParticleWrittenFormsTest, EmitterShapesWriteTheirFieldsInTheirOrder)
{
    PointEmitterImpl point;
    point.forwardVelocity = FloatRange(1.0f, 3.0f);
    PlaneEmitterImpl plane;
    // Only the second of the four ranges is set and it reaches below zero, so a mix-up with rangeX
    // or a lost sign would show.
    plane.rangeY = FloatRange(-2.0f, 2.0f);
    RingEmitterImpl ring;
    ring.useEdge = true;
    ring.radiusX = FloatRange(1.0f, 1.5f);
    // The behaviour is written by name and the sequence size after it as a whole number: 6, not
    // 6.0 as a float would be. Both follow the angle range, which keeps its default of 0 to 360.
    ring.angleRangeBehavior = AngleRangeBehavior::SequenceLoop;
    ring.angleRangeSequenceSize = 6;
    SphereEmitterImpl sphere;
    sphere.useSurface = true;
    // Of the three radii only the last is set, so the zeros before it check its place. The default
    // angle ranges differ: latitude ends at 180 and longitude at 360.
    sphere.radiusZ = FloatRange(0.5f, 0.75f);
    KindRecord pointRecord(point);
    KindRecord planeRecord(plane);
    KindRecord ringRecord(ring);
    KindRecord sphereRecord(sphere);
    ExpectWrittenForms({
        {"point",
         pointRecord,
         {"forwardVelocity", "\tmin 1.0", "\tmax 3.0", "angleVarianceInDegrees", "\tmin 0.0", "\tmax 0.0"},
         "0000803f000040400000000000000000"},
        {"plane",
         planeRecord,
         {"rangeX", "\tmin 0.0", "\tmax 0.0", "rangeY", "\tmin -2.0", "\tmax 2.0", "planeNormalOffset", "\tmin 0.0",
          "\tmax 0.0", "planeNormalVelocity", "\tmin 0.0", "\tmax 0.0"},
         "0000000000000000000000c00000004000000000000000000000000000000000"},
        {"ring",
         ringRecord,
         {"useEdge true",
          "radiusX",
          "\tmin 1.0",
          "\tmax 1.5",
          "radiusY",
          "\tmin 0.0",
          "\tmax 0.0",
          "ringNormalOffset",
          "\tmin 0.0",
          "\tmax 0.0",
          "ringNormalVelocity",
          "\tmin 0.0",
          "\tmax 0.0",
          "radialVelocity",
          "\tmin 0.0",
          "\tmax 0.0",
          "tangentialVelocity",
          "\tmin 0.0",
          "\tmax 0.0",
          "angleRangeInDegrees",
          "\tmin 0.0",
          "\tmax 360.0",
          "angleRangeBehavior \"SequenceLoop\"",
          "angleRangeSequenceSize 6"},
         "010000803f0000c03f000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000000000b4430c00000053657175656e63654c6f6f7006000000"},
        {"sphere",
         sphereRecord,
         {"useSurface true",
          "radiusX",
          "\tmin 0.0",
          "\tmax 0.0",
          "radiusY",
          "\tmin 0.0",
          "\tmax 0.0",
          "radiusZ",
          "\tmin 0.5",
          "\tmax 0.75",
          "radialVelocity",
          "\tmin 0.0",
          "\tmax 0.0",
          "azimuthalTangentialVelocity",
          "\tmin 0.0",
          "\tmax 0.0",
          "polarTangentialVelocity",
          "\tmin 0.0",
          "\tmax 0.0",
          "latitudeAngleRangeInDegrees",
          "\tmin 0.0",
          "\tmax 180.0",
          "longitudeAngleRangeInDegrees",
          "\tmin 0.0",
          "\tmax 360.0"},
         "01000000000000000000000000000000000000003f0000403f0000000000000000000000000000000000000000000000"
         "000000000000003443000000000000b443"},
    });
}

TEST(ParticleWrittenFormsTest, DefinitionsWriteTheirKindInLineAfterTheirType)
{
    ParticleModifierDef modifier;
    modifier.id = 3;
    modifier.name = "gust";
    // The type picks the kind that is written: with Push the four fields of push follow at once,
    // at the same depth as type and without a heading of their own. A reader has to know the type
    // before it can tell which fields come next, so type must stay ahead of them.
    modifier.type = ParticleModifierType::Push;
    modifier.push.force = FloatRange(1.0f, 2.0f);
    modifier.startDelay = FloatRange(0.5f, 0.5f);
    ParticleEmitterDef emitter;
    emitter.id = 2;
    emitter.name = "sparks";
    // The same rule holds for an emitter: Point brings forwardVelocity and angleVarianceInDegrees
    // between type and minDetail.
    emitter.type = ParticleEmitterType::Point;
    emitter.minDetail = ParticleEmitterDetail::Medium;
    emitter.point.angleVarianceInDegrees = FloatRange(5.0f, 10.0f);
    // Unlike the shape, emit and particle have a heading, and their fields stand one tab deeper.
    // Only rate0 is set, so it can be told from rate1.
    emitter.emit.rate0 = FloatRange(10.0f, 20.0f);
    emitter.emit.fadeInTime = 0.25f;
    // The text has the colour as alpha, red, green, blue with fractions cut off: 0.75 * 255 =
    // 191.25 gives bf, 0.5 gives 127.5 and 7f, 0.25 gives 63.75 and 3f, and 1.0 gives ff, hence
    // bf7f3fff.
    emitter.particle.color = Color(0.5f, 0.25f, 1.0f, 0.75f);
    emitter.particle.rotation.yaw = FloatRange(-45.0f, 45.0f);
    // The other texture names and the mesh name are left empty and are still written, as a pair of
    // quotes with nothing between them.
    emitter.particle.textureName0 = "spark";
    emitter.particle.renderLayer = 2;
    ParticleNodeDef node;
    node.id = 1;
    node.name = "hand";
    // This mode is written as the number 1, not as a quoted name like the emitter's type or
    // detail. Its numeric value is therefore part of the format, and reordering the enumerators
    // would change what existing files mean.
    node.rotation = ParticleNodeRotationMode::IgnoreParentRotation;
    node.basis.position = Vector3(0.0f, 1.0f, 2.0f);
    node.orbit.isActive = true;
    // The axis Y, the offset 0 and the speed 10 are defaults, written between isActive and radius.
    node.orbit.radius = 2.5f;
    // Switching the scale on leaves its range at the defaults, 0.1 to 5.
    node.renderScale.isEnabled = true;
    ExpectWrittenForms({
        {"modifier",
         modifier,
         {"id 3",
          "name \"gust\"",
          "activeModifyTime \"PreCleanUp\"",
          "type \"Push\"",
          "force",
          "\tmin 1.0",
          "\tmax 2.0",
          "forceDirection \"RandomStart\"",
          "forceDirectionVector 0.0, 0.0, 0.0",
          "point 0.0, 0.0, 0.0",
          "startDelay",
          "\tmin 0.5",
          "\tmax 0.5",
          "duration",
          "\tisInfinite false",
          "\tlimit",
          "\t\tmin 0.0",
          "\t\tmax 0.0",
          "maxParticleCount",
          "\tisInfinite false",
          "\tlimit",
          "\t\tmin 0.0",
          "\t\tmax 0.0",
          "modifyParticleTimeContext \"Always\"",
          "modifyParticleTimeAnchor \"Begin\"",
          "modifyParticleTime",
          "\tmin 0.0",
          "\tmax 0.0",
          "modifyParticleRepeatDelayTime",
          "\tmin 0.0",
          "\tmax 0.0"},
         "0300000004000000677573740a000000507265436c65616e557004000000507573680000803f000000400b0000005261"
         "6e646f6d53746172740000000000000000000000000000000000000000000000000000003f0000003f00000000000000"
         "000000000000000000000006000000416c7761797305000000426567696e00000000000000000000000000000000"},
        {"emitter",
         emitter,
         {"id 2",
          "name \"sparks\"",
          "type \"Point\"",
          "forwardVelocity",
          "\tmin 0.0",
          "\tmax 0.0",
          "angleVarianceInDegrees",
          "\tmin 5.0",
          "\tmax 10.0",
          "minDetail \"Medium\"",
          "emit",
          "\tactiveEmitTime \"PreCleanUp\"",
          "\tstartDelay",
          "\t\tmin 0.0",
          "\t\tmax 0.0",
          "\tduration",
          "\t\tisInfinite false",
          "\t\tlimit",
          "\t\t\tmin 0.0",
          "\t\t\tmax 0.0",
          "\tmaxParticleCount",
          "\t\tisInfinite false",
          "\t\tlimit",
          "\t\t\tmin 0.0",
          "\t\t\tmax 0.0",
          "\trate0",
          "\t\tmin 10.0",
          "\t\tmax 20.0",
          "\trate1",
          "\t\tmin 0.0",
          "\t\tmax 0.0",
          "\trateBehavior \"Random\"",
          "\trateBehaviorTime0",
          "\t\tmin 0.0",
          "\t\tmax 0.0",
          "\trateBehaviorTime1",
          "\t\tmin 0.0",
          "\t\tmax 0.0",
          "\tfadeInTime 0.25",
          "particle",
          "\tareAttachedToEmitter false",
          "\tduration",
          "\t\tisInfinite false",
          "\t\tlimit",
          "\t\t\tmin 0.0",
          "\t\t\tmax 0.0",
          "\tmass",
          "\t\tmin 0.0",
          "\t\tmax 0.0",
          "\tcolor bf7f3fff",
          "\trotation",
          "\t\tsource \"Emitter\"",
          "\t\tyaw",
          "\t\t\tmin -45.0",
          "\t\t\tmax 45.0",
          "\t\tpitch",
          "\t\t\tmin 0.0",
          "\t\t\tmax 0.0",
          "\t\troll",
          "\t\t\tmin 0.0",
          "\t\t\tmax 0.0",
          "\t\tbehavior \"Fixed\"",
          "\ttype \"Billboard\"",
          "\taxisConstraints \"None\"",
          "\tbillboardRotation",
          "\t\tmin 0.0",
          "\t\tmax 0.0",
          "\tbillboardRotationSpeed",
          "\t\tmin 0.0",
          "\t\tmax 0.0",
          "\tanchor \"Center\"",
          "\twidth",
          "\t\tmin 0.0",
          "\t\tmax 0.0",
          "\theight",
          "\t\tmin 0.0",
          "\t\tmax 0.0",
          "\tshouldOverrideDecalDimensions false",
          "\ttextureName0 \"spark\"",
          "\ttextureName1 \"\"",
          "\ttextureAnimationName \"\"",
          "\ttextureAnimationFps",
          "\t\tmin 0.0",
          "\t\tmax 0.0",
          "\ttextureAnimationFirstFrame \"First\"",
          "\ttextureAnimationNextFrame \"SequentialLoop\"",
          "\ttrailTextureStretchLength 1.0",
          "\tshaderIdForBillboard \"Billboard_Normal\"",
          "\tshaderIdForDecal \"Decal_Normal\"",
          "\tshaderIdForMesh \"Mesh_Static\"",
          "\tmeshName \"\"",
          "\tmeshScale",
          "\t\tmin 1.0",
          "\t\tmax 1.0",
          "\trenderLayer 2"},
         "0200000006000000737061726b7305000000506f696e7400000000000000000000a04000002041060000004d65646975"
         "6d0a000000507265436c65616e55700000000000000000000000000000000000000000000000000000000020410000a0"
         "4100000000000000000600000052616e646f6d000000000000000000000000000000000000803e000000000000000000"
         "0000000000000000000000003f0000803e0000803f0000403f07000000456d6974746572000034c20000344200000000"
         "0000000000000000000000000500000046697865640900000042696c6c626f617264040000004e6f6e65000000000000"
         "000000000000000000000600000043656e746572000000000000000000000000000000000005000000737061726b0000"
         "00000000000000000000000000000500000046697273740e00000053657175656e7469616c4c6f6f700000803f100000"
         "0042696c6c626f6172645f4e6f726d616c0c000000446563616c5f4e6f726d616c0b0000004d6573685f537461746963"
         "000000000000803f0000803f02000000"},
        {"node",
         node,
         {"id 1",
          "name \"hand\"",
          "meshPointId \"\"",
          "rotation 1",
          "basis",
          "\tposition 0.0, 1.0, 2.0",
          "\trotation",
          "\t\t1.0, 0.0, 0.0",
          "\t\t0.0, 1.0, 0.0",
          "\t\t0.0, 0.0, 1.0",
          "startDelay",
          "\tmin 0.0",
          "\tmax 0.0",
          "orbit",
          "\tisActive true",
          "\taxis \"Y\"",
          "\toffset 0.0",
          "\tspeed 10.0",
          "\tradius 2.5",
          "renderScale",
          "\tisEnabled true",
          "\trange",
          "\t\tmin 0.1",
          "\t\tmax 5.0"},
         "010000000400000068616e640000000001000000000000000000803f000000400000803f000000000000000000000000"
         "0000803f0000000000000000000000000000803f000000000000000001010000005900000000000020410000204001cd"
         "cccc3d0000a040"},
    });
}
