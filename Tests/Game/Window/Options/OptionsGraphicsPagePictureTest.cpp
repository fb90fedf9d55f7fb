// The options dialog's graphics page as the program draws it, at a third of the front end's design
// size on a headless device, with the shadow quality's list open over the rows below it, cut to the
// dialog's frame and compared with a kept picture.
#include "Game/Window/Options/OptionsDialog.h"
#include "Support/ShippedFrontEndPicture.h"

#include <gtest/gtest.h>

namespace
{
class OptionsGraphicsPagePictureTest : public ShippedFrontEndPicture
{
protected:
    OptionsGraphicsPagePictureTest()
        : ShippedFrontEndPicture(Size(640, 360))
    {
    }
};
} // namespace

TEST_F(OptionsGraphicsPagePictureTest, AnOpenQualityListLooksAsKept)
{
    OptionsDialog& options = frontEnd.GetOptionsDialog();
    options.Setup();
    options.SetVisible(true);
    ASSERT_EQ(OptionsDialogPage::Graphics, options.GetCurrentPage());
    EnumWithStringIdComboBox& shadows =
        options.GetGraphicsPanel().GetQualityComboBox(OptionsDialogGraphicsPanel::kShadowQuality);
    shadows.Open();
    ASSERT_TRUE(shadows.IsOpen());
    ExpectLooksAsKept(options.DialogFrame().Area(), "Tests/Game/Window/Options/Fixtures/GraphicsPage.bmp");
    options.Teardown();
}
