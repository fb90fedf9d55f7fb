// The HUD as the program draws it, for tests that compare one of its windows with a kept picture: a
// game of the score window's HUD screen (started by the test with StartGame), then a headless device
// of 640 x 360 (a third of the HUD's design size) whose data folder holds the HUD's shipped
// definitions, the shipped styles and English texts, and the HUD over the test's client under the
// root window, set up as the program sets it up (its definitions read before it joins the tree).
// ExpectLooksAsKept cuts a drawn frame to an area and compares it with a picture kept under the
// source folder, saving what was drawn beside the failure.
#pragma once

#include "Core/Window/RootWindow.h"
#include "Core/Window/WindowDefRegistrations.h"
#include "Core/Window/WindowDefSystem.h"
#include "Support/ReadWholeFile.h"
#include "Support/RecordingSoundSystem.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ScoreHudScreen.h"
#include "Support/ShippedEnglishStrings.h"
#include "Support/ShippedGlPainter.h"
#include "Support/ShippedHudFiles.h"
#include "Support/ShippedScreenLibrary.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class HudPictureScreen : public ScoreHudScreen
{
protected:
    void StartHud()
    {
        RenderDeviceOptions options = SmallNormalWindow();
        options.windowSize = Size(640, 360);
        drawing = std::make_unique<ShippedGlPainter>(options);
        ASSERT_TRUE(drawing->Setup());
        strings.LoadTable(ShippedEnglishStrings());
        for (const std::string& name : ShippedHudFileNames())
        {
            const std::string file = "Window/" + name + WindowDefSystem::kExtension;
            drawing->shaders.data.Write(file, ReadWholeFile(std::string(TestPaths::DataDir()) + "/" + file));
        }
        registrations = std::make_unique<WindowDefRegistrations>(styles.defs);
        hud = std::make_unique<Hud>(&client);
        hud->RegisterDefs(*registrations);
        styles.Load(drawing->shaders.data);
        root.SetArea(Rect(0, 0, drawing->width, drawing->height));
        hud->SetupWindows();
        root.AddChild(*hud);
        root.RefreshLayoutRecursive();
    }

    void TearDown() override
    {
        root.RemoveAllChildren();
        hud.reset();
        registrations.reset();
        styles.Teardown();
        if (drawing != nullptr)
            drawing->Teardown();
        drawing.reset();
    }

    // One frame of the tree with the window, cut to area, against the kept picture (a path below the
    // source folder); the drawing reported nothing.
    void ExpectLooksAsKept(Window& window, const Rect& area, const std::string& keptPicture)
    {
        const RenderedImage frame = drawing->DrawFrame(root, window, Point(-1, -1));
        const RenderedImage image = frame.Cropped(area.left, area.top, area.right, area.bottom);
        ASSERT_GT(image.size.width, 0) << "the window lies outside the frame";
        const std::string name = keptPicture.substr(keptPicture.find_last_of('/') + 1);
        EXPECT_EQ("",
                  image.Differences(RenderedImage::LoadBmp(std::string(TestPaths::SourceDir()) + "/" + keptPicture)))
            << "drawn: " << image.SaveToTemp(name.substr(0, name.rfind('.')) + "-drawn.bmp");
        EXPECT_TRUE(drawing->shaders.capture.Asserts().empty()) << drawing->shaders.capture.Asserts()[0];
        EXPECT_TRUE(drawing->shaders.capture.Errors().empty()) << drawing->shaders.capture.Errors()[0];
    }

    // Buttons play their press sounds, windows their showing sounds.
    RecordingSoundSystem sound;
    ScopedGlobal<SoundSystem> soundGlobal{g_soundSystem, &sound};
    ScopedStringSystem strings;
    ShippedScreenLibrary styles;
    std::unique_ptr<ShippedGlPainter> drawing;
    std::unique_ptr<WindowDefRegistrations> registrations;
    RootWindow root;
    ScopedGlobal<RootWindow> rootGlobal{g_rootWindow, &root};
};
