#include "Core/Effect/Particle/ParticleState.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ParticleState)

template <typename Io>
void ParticleState::Visit(Io& io)
{
    io.Bool("isDead", isDead);
    io.Float("duration", duration);
    io.Float("timeElapsed", timeElapsed);
    io.Vector3("position", position);
    io.Vector3("velocity", velocity);
    io.Vector3("acceleration", acceleration);
    io.Matrix33("rotation", rotation);
    io.Float("mass", mass);
    io.Float("width", width);
    io.Float("height", height);
    io.Float("billboardRotation", billboardRotation);
    io.Float("billboardRotationSpeed", billboardRotationSpeed);
    io.Float("meshScale", meshScale);
    io.Color("color", color);
    io.Object("textureCoords", textureCoords);
    io.Int("textureAnimationFrame", textureAnimationFrame);
}
