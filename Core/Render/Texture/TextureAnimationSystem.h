// Shares texture animations by name: one singleton, g_textureAnimationSystem. An animation is
// loaded on its first request and stays until teardown; names match exactly, case included.
#pragma once

#include "Core/Type/DynamicVector.h"

#include <cstdint>

class TextureAnimation;

class TextureAnimationSystem
{
public:
    TextureAnimationSystem() = default;
    // Torn down by now (reported otherwise).
    ~TextureAnimationSystem();
    TextureAnimationSystem(const TextureAnimationSystem&) = delete;
    TextureAnimationSystem& operator=(const TextureAnimationSystem&) = delete;

    // The animation of the name's file name (folder and extension dropped) with one more
    // reference; a new one is read from "TextureAnimation" as ".textureAnimation", and kept even
    // when the file is missing (context names the caller in that report). Null for a name empty
    // once reduced.
    TextureAnimation* FindOrLoad(const char* name, const char* context);
    // Every animation: its texture released, the animation deleted. Each should be released by
    // its users first (reported otherwise).
    void Teardown();

    int32_t Count() const { return animations.Count(); }
    TextureAnimation* Get(int32_t i) const { return animations[i]; }

private:
    DynamicVector<TextureAnimation*> animations;
};

extern TextureAnimationSystem* g_textureAnimationSystem;
