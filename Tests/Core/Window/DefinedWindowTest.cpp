// A window placed by its definition, on the window test bed: the layout of its ".window" file is
// applied when the definitions are loaded, again at another resolution, and again when the file is
// read anew; before any read the window keeps the area it was given.
#include "Core/Window/DefinedWindow.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Window/WindowDef.h"
#include "Core/Window/WindowDefSet.h"
#include "Support/OutputCapture.h"
#include "Support/WindowTestBed.h"

#include <gtest/gtest.h>

namespace
{
class DefinedPanelDef : public WindowDef
{
public:
    static constexpr const char* kSetName = "DefinedPanel";

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("layout", layout);
    }

    WindowLayout layout;
};

class DefinedPanel : public DefinedWindow<DefinedPanelDef>
{
public:
    DefinedPanel()
        : DefinedWindow("DefinedPanel")
    {
    }
};
} // namespace

TEST(DefinedWindowTest, TheFilesLayoutPlacesTheWindowAtEachResolutionAndAgainWhenTheFileChanges)
{
    OutputCapture output;
    DefinedPanel panel;
    WindowTestBed bed(800, 600);
    bed.WriteWindowFile(DefinedPanelDef::kSetName,
                        {"layout", "\tanchors 0, 1, 1, 0", "\tmargins 10, 20, 30, 40", "\tsize 100, 50"});
    panel.SetArea(Rect(1, 2, 3, 4));
    panel.RegisterDef(bed.Registrations());
    bed.Attach(panel);
    EXPECT_EQ(panel.Area(), Rect(1, 2, 3, 4)) << "no layout read yet";
    bed.LoadAllDefs();
    EXPECT_EQ(panel.Area(), Rect(670, 20, 770, 70));
    bed.SetResolution(1920, 1080);
    EXPECT_EQ(panel.Area(), Rect(1790, 20, 1890, 70));

    bed.WriteWindowFile(DefinedPanelDef::kSetName,
                        {"layout", "\tanchors 1, 0, 0, 1", "\tmargins 5, 0, 0, 6", "\tsize 40, 30"});
    bed.Defs().OnSetFileChanged(bed.Defs().GetSet(0));
    EXPECT_EQ(panel.Area(), Rect(5, 1044, 45, 1074));
    EXPECT_TRUE(output.IsClean());
}
