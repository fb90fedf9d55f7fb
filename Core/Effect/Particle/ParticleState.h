// The simulated state of one live particle: what an emitter moves, ages and
// animates, what modifiers change, and what an effect state saves.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Matrix33.h"
#include "Core/Math/Vector3.h"
#include "Core/Render/Color.h"
#include "Core/Render/Uv.h"

#include <cstdint>

class ParticleState : public Archivable
{
public:
    // "isDead", "duration", "timeElapsed", "position", "velocity", "acceleration", "rotation",
    // "mass", "width", "height", "billboardRotation", "billboardRotationSpeed", "meshScale",
    // "color", the object "textureCoords", "textureAnimationFrame".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Set by modifiers; the particle goes at the next removal pass.
    bool isDead = false;
    // Life and age, seconds.
    float duration = 0.0f;
    float timeElapsed = 0.0f;
    Vector3 position;
    Vector3 velocity;
    Vector3 acceleration;
    // Rows are the particle's axes.
    Matrix33 rotation;
    float mass = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    // Radians, and radians per second.
    float billboardRotation = 0.0f;
    float billboardRotationSpeed = 0.0f;
    float meshScale = 1.0f;
    Color color = Color(1.0f, 1.0f, 1.0f, 1.0f);
    UvRect textureCoords;
    int32_t textureAnimationFrame = 0;

private:
    template <typename Io>
    void Visit(Io& io);
};
