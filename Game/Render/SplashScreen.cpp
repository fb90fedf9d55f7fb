/*
 * Draws a single backdrop image over the whole viewport, trimmed so that it is not stretched.
 * Setup reads the image's name through LoadDefinition and loads the texture; Render then clears
 * the scene and calls DrawBackdrop, which takes its texture coordinates from ComputeCrop. Teardown
 * releases the texture and has to run before the object is destroyed.
 */
#include "Game/Render/SplashScreen.h"

#include "Core/Archive/Archive.h"
#include "Core/Data/DataSystem.h"
#include "Core/Render/Color.h"
#include "Core/Render/Prim/Prim2D.h"
#include "Core/Render/RenderDevice.h"
#include "Core/Render/Texture/Texture.h"
#include "Core/Render/Texture/TextureSystem.h"
#include "Core/Render/Viewport.h"
#include "Core/String/DynamicString.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowDefSystem.h"

SplashScreen* g_splashScreen = nullptr;

namespace
{
// The definition is read whatever version it was written with.
constexpr int32_t kSplashScreenAnyVersion = -1;
} // namespace

SplashScreen::~SplashScreen()
{
    // The destructor releases nothing itself: the texture goes back through g_textureSystem, which
    // Teardown needs while it still exists.
    ASSERT_AS(backdropTexture == nullptr, "backdropTexture == NULL");
}

void SplashScreen::LoadDefinition(BackdropTextureName& name)
{
    if (g_dataSystem == nullptr)
        return;
    const DataAddress address = g_dataSystem->GetAddress(WindowDefSystem::kFolder, WindowDefSystem::kExtension,
                                                         kDefinitionName, kDefinitionRequester, true);
    if (!address.IsValid())
        return;
    Stream* stream = g_dataSystem->OpenStreamToReadInternal(address);
    Archive* archive =
        stream != nullptr ? g_dataSystem->OpenArchiveToRead(stream, false, kSplashScreenAnyVersion, true) : nullptr;
    // One test for two failures: without a stream no archive is opened and the pointer is null as
    // well.
    if (archive == nullptr)
        return;
    // Read whole, the file's name cannot overrun the name buffer: a name longer than the buffer
    // holds is a damaged file, refused with a report instead of cut.
    DynamicString read;
    archive->ReadString("backdropTextureName", read);
    // A name of exactly 256 characters still passes, as BackdropTextureName is declared one
    // larger, 257.
    const bool fits = read.Length() <= kMaxBackdropTextureNameLength;
    if (!fits)
        archive->ReportErrorFormat("backdropTextureName is %d characters long, longer than the %d allowed",
                                   read.Length(), kMaxBackdropTextureNameLength);
    // A damaged file keeps the name it had.
    if (fits && !archive->HasFailed())
        name = read.GetBuffer();
    // The definition holds more than the splash screen reads; closing counts the read's time.
    g_dataSystem->CloseArchive(archive, false, true);
}

void SplashScreen::Setup()
{
    // Read first because the load below uses the name; when nothing can be read, the name already
    // held is used. A second Setup without a Teardown is reported and loads no texture, so the one
    // held is not overwritten.
    LoadDefinition(backdropTextureName);
    if (!ASSERT_AS(backdropTexture == nullptr, "backdropTexture == NULL") || g_textureSystem == nullptr)
        return;
    backdropTexture =
        g_textureSystem->FindOrLoadTexture(backdropTextureName.GetBuffer(), kTextureRequester,
                                           TexturePoolType::BrushFrontEnd, MakeTextureQualityGroup(0), false, false);
}

void SplashScreen::Teardown()
{
    if (backdropTexture != nullptr && g_textureSystem != nullptr)
        g_textureSystem->ReleaseTexture(backdropTexture);
    // Cleared even when the texture system is already gone, so a second Teardown releases nothing
    // and the destructor's check holds.
    backdropTexture = nullptr;
}

void SplashScreen::Render()
{
    // When BeginScene refuses, the whole frame is skipped, EndScene included, so the two calls
    // stay paired.
    if (g_renderDevice == nullptr || !g_renderDevice->BeginScene())
        return;
    g_renderDevice->ClearScene(Color(0.0f, 0.0f, 0.0f, 1.0f));
    g_renderDevice->SetRenderStatesToDefaults();
    DrawBackdrop();
    g_renderDevice->EndScene();
}

void SplashScreen::DrawBackdrop()
{
    if (g_prim2D == nullptr || g_renderDevice == nullptr)
        return;
    Viewport viewport;
    g_renderDevice->GetViewport(viewport);
    // The rectangle holds edges, not a size: a viewport at (10, 20) of 1280 by 720 gives 10, 20,
    // 1290, 740.
    const Rect area(static_cast<int32_t>(viewport.x), static_cast<int32_t>(viewport.y),
                    static_cast<int32_t>(viewport.x + viewport.width),
                    static_cast<int32_t>(viewport.y + viewport.height));
    Size textureSize;
    if (backdropTexture != nullptr)
        backdropTexture->GetResourceSize(true, textureSize.width, textureSize.height);
    g_prim2D->StartRendering(ShaderId::Prim2DBrushStateNormal, area, backdropTexture);
    // The rectangle always covers the full viewport; the trimming is done by the texture
    // coordinates alone.
    g_prim2D->RenderRect(area, ComputeCrop(area, textureSize), Color(1.0f, 1.0f, 1.0f, 1.0f));
    ASSERT_AS(g_prim2D->IsRendering(), "isRendering");
    g_prim2D->StopRendering();
}

UvRect SplashScreen::ComputeCrop(const Rect& viewport, const Size& textureSize)
{
    UvRect crop(0.0f, 0.0f, 1.0f, 1.0f);
    const float viewportWidth = static_cast<float>(viewport.right - viewport.left);
    const float viewportHeight = static_cast<float>(viewport.bottom - viewport.top);
    const float textureWidth = static_cast<float>(textureSize.width);
    const float textureHeight = static_cast<float>(textureSize.height);
    // A side of no length gives no ratio (and a height of 0 none at all).
    if (viewportHeight <= 0.0f || textureHeight <= 0.0f)
        return crop;
    // Both heights are above 0 here, so the divisions hold. The widths are tested through the
    // ratios: a texture width of 0 would otherwise become a divisor in the last branch.
    const float viewportAspect = viewportWidth / viewportHeight;
    const float textureAspect = textureWidth / textureHeight;
    if (viewportAspect <= 0.0f || textureAspect <= 0.0f)
        return crop;
    if (viewportAspect <= textureAspect)
    {
        // The image is scaled to the viewport's height and the surplus width is split between both
        // sides. A 1024x768 viewport with a 1920x1080 image: the scaled width is 768 / 1080 * 1920
        // = 1365.3, the visible share 0.75 and the offset 0.125, so U runs from 0.125 to 0.875.
        // Equal ratios also come here and give an offset of 0.
        const float uOffset = (1.0f - viewportWidth / ((viewportHeight / textureHeight) * textureWidth)) * 0.5f;
        ASSERT_AS(uOffset >= 0.0f, "uOffset >= 0.f");
        ASSERT_AS(uOffset <= 1.0f, "uOffset <= 1.f");
        crop.leftU = uOffset;
        crop.rightU = 1.0f - uOffset;
    }
    else
    {
        // The same with the sides exchanged: scaled to the viewport's width, trimmed above and
        // below. A 2000x1000 viewport with a 1000x1000 image: the scaled height is 2000, half of
        // it shows and the offset is 0.25, so V runs from 0.25 to 0.75.
        const float vOffset = (1.0f - viewportHeight / ((viewportWidth / textureWidth) * textureHeight)) * 0.5f;
        ASSERT_AS(vOffset >= 0.0f, "vOffset >= 0.f");
        ASSERT_AS(vOffset <= 1.0f, "vOffset <= 1.f");
        crop.topV = vOffset;
        crop.bottomV = 1.0f - vOffset;
    }
    return crop;
}
