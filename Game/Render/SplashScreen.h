// What the frame loop draws while the program starts, before the game is set up: one backdrop
// image filling the window, cropped to keep its aspect ratio. The backdrop is named by the window
// definition "SplashScreen" (its one field "backdropTextureName"). One instance, g_splashScreen.
#pragma once

#include "Core/Math/Rect.h"
#include "Core/Math/Size.h"
#include "Core/Render/Uv.h"
#include "Core/String/FixedString.h"

class Texture;

class SplashScreen
{
public:
    static constexpr int32_t kMaxBackdropTextureNameLength = 256;
    using BackdropTextureName = FixedString<kMaxBackdropTextureNameLength + 1>;
    static constexpr const char* kDefinitionName = "SplashScreen";
    static constexpr const char* kDefinitionRequester = "SplashScreen::LoadDefinition";
    static constexpr const char* kTextureRequester = "SplashScreen::Setup";

    SplashScreen() = default;
    // Torn down by now (reported otherwise).
    ~SplashScreen();
    SplashScreen(const SplashScreen&) = delete;
    SplashScreen& operator=(const SplashScreen&) = delete;

    // "backdropTextureName" of the data file "Window/SplashScreen.window" into name; a missing or
    // unreadable file leaves it unchanged. The read counts in the data system's load times.
    static void LoadDefinition(BackdropTextureName& name);
    // The definition read and its backdrop loaded, while a data and a texture system exist.
    void Setup();
    // The backdrop given back.
    void Teardown();

    // One frame: when the device begins a scene, cleared to black, the render states reset, the
    // backdrop drawn and the scene ended.
    void Render();
    // The backdrop over the whole viewport through the 2D batch, white, cropped.
    void DrawBackdrop();
    // The part of a texture of textureSize that fills viewport at the texture's own aspect ratio:
    // cropped left and right for a viewport narrower than the image, top and bottom for a wider
    // one; the whole texture when either has no area.
    static UvRect ComputeCrop(const Rect& viewport, const Size& textureSize);

    const BackdropTextureName& GetBackdropTextureName() const { return backdropTextureName; }
    Texture* GetBackdropTexture() const { return backdropTexture; }

private:
    BackdropTextureName backdropTextureName;
    Texture* backdropTexture = nullptr;
};

extern SplashScreen* g_splashScreen;
