#include "Core/Effect/Particle/ParticleState.h"

void ParticleState::Read(Archive& archive)
{
    archive.ReadBool("isDead", isDead);
    archive.ReadFloat("duration", duration);
    archive.ReadFloat("timeElapsed", timeElapsed);
    archive.ReadVector3("position", position);
    archive.ReadVector3("velocity", velocity);
    archive.ReadVector3("acceleration", acceleration);
    archive.ReadMatrix33("rotation", rotation);
    archive.ReadFloat("mass", mass);
    archive.ReadFloat("width", width);
    archive.ReadFloat("height", height);
    archive.ReadFloat("billboardRotation", billboardRotation);
    archive.ReadFloat("billboardRotationSpeed", billboardRotationSpeed);
    archive.ReadFloat("meshScale", meshScale);
    archive.ReadColor("color", color);
    archive.ReadObject("textureCoords", textureCoords);
    archive.ReadInt("textureAnimationFrame", textureAnimationFrame);
}

void ParticleState::Write(Archive& archive)
{
    archive.WriteBool("isDead", isDead);
    archive.WriteFloat("duration", duration);
    archive.WriteFloat("timeElapsed", timeElapsed);
    archive.WriteVector3("position", position);
    archive.WriteVector3("velocity", velocity);
    archive.WriteVector3("acceleration", acceleration);
    archive.WriteMatrix33("rotation", rotation);
    archive.WriteFloat("mass", mass);
    archive.WriteFloat("width", width);
    archive.WriteFloat("height", height);
    archive.WriteFloat("billboardRotation", billboardRotation);
    archive.WriteFloat("billboardRotationSpeed", billboardRotationSpeed);
    archive.WriteFloat("meshScale", meshScale);
    archive.WriteColor("color", color);
    archive.WriteObject("textureCoords", textureCoords);
    archive.WriteInt("textureAnimationFrame", textureAnimationFrame);
}
