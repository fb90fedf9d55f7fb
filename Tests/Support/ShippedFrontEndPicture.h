// The front end as the program draws it: the shipped front-end definitions and English texts over
// the shipped styles on a headless OpenGL device of the given size, the front end (over a match
// client of its own) in a root window of the device's whole area. A picture test shows a window,
// draws a frame, cuts it to that window's area and compares it with a kept picture of its
// Fixtures folder; the drawn picture is saved beside the temporary files when they differ.
#pragma once

#include "Core/Window/RootWindow.h"
#include "Core/Window/WindowDefRegistrations.h"
#include "Core/Window/WindowDefSystem.h"
#include "Game/Debug/Debug.h"
#include "Game/Window/FrontEnd/FrontEnd.h"
#include "Support/FakeMatchClient.h"
#include "Support/ReadWholeFile.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ShippedEnglishStrings.h"
#include "Support/ShippedGlPainter.h"
#include "Support/ShippedScreenLibrary.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class ShippedFrontEndPicture : public testing::Test
{
protected:
    explicit ShippedFrontEndPicture(const Size& windowSize)
        : drawing(WindowOfSize(windowSize))
    {
    }

    void SetUp() override
    {
        ASSERT_TRUE(drawing.Setup());
        strings.LoadTable(ShippedEnglishStrings());
        for (const char* set :
             {FrontEndDef::kSetName, LanPanelDef::kSetName, ShopWindow::kSetName, LoadPanelDef::kSetName,
              MenuDialogDef::kSetName, QuitMatchDialogDef::kSetName, MessageDialogDef::kSetName,
              FloatingMenuDef::kSetName, AccountWarningAlertDialogDef::kSetName,
              AccountWarningAppealDialogDef::kSetName, OptionsDialogDef::kSetName,
              KeybindChangeMappingDialogDef::kSetName, OptionsDialogSaveVideoSettingsDialog::Def::kSetName})
        {
            const std::string file = std::string("Window/") + set + WindowDefSystem::kExtension;
            drawing.shaders.data.Write(file, ReadWholeFile(std::string(TestPaths::DataDir()) + "/" + file));
        }
        registrations = std::make_unique<WindowDefRegistrations>(styles.defs);
        frontEnd.RegisterDefs(*registrations);
        styles.Load(drawing.shaders.data);
        root.SetArea(Rect(0, 0, drawing.width, drawing.height));
        root.AddChild(frontEnd);
    }
    void TearDown() override
    {
        root.RemoveAllChildren();
        registrations.reset();
        styles.Teardown();
        drawing.Teardown();
    }

    // The frame drawn with the cursor away, cut to the area, against the kept picture (a path from
    // the source folder); no report may come of drawing it.
    void ExpectLooksAsKept(const Rect& area, const std::string& reference)
    {
        const RenderedImage frame = drawing.DrawFrame(root, Point(-1, -1));
        const RenderedImage image = frame.Cropped(area.left, area.top, area.right, area.bottom);
        ASSERT_GT(image.size.width, 0) << "the window lies outside the frame";
        const std::string name = reference.substr(reference.rfind('/') + 1);
        const std::string drawn = name.substr(0, name.rfind('.')) + "-drawn.bmp";
        const RenderedImage kept = RenderedImage::LoadBmp(std::string(TestPaths::SourceDir()) + "/" + reference);
        ASSERT_FALSE(kept.pixels.empty()) << "drawn: " << image.SaveToTemp(drawn);
        EXPECT_EQ("", image.Differences(kept)) << "drawn: " << image.SaveToTemp(drawn);
        EXPECT_TRUE(drawing.shaders.capture.Asserts().empty()) << drawing.shaders.capture.Asserts()[0];
        EXPECT_TRUE(drawing.shaders.capture.Errors().empty()) << drawing.shaders.capture.Errors()[0];
    }

    ScopedStringSystem strings;
    Debug debug;
    ScopedGlobal<Debug> debugGlobal{g_debug, &debug};
    ShippedGlPainter drawing;
    ShippedScreenLibrary styles;
    FakeMatchClient client;
    FrontEnd frontEnd{&client};
    std::unique_ptr<WindowDefRegistrations> registrations;
    RootWindow root;
    ScopedGlobal<RootWindow> rootGlobal{g_rootWindow, &root};

private:
    static RenderDeviceOptions WindowOfSize(const Size& size)
    {
        RenderDeviceOptions options = SmallNormalWindow();
        options.windowSize = size;
        return options;
    }
};
