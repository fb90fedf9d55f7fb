#include "Fuzz/FuzzCursorIcons.h"

#include "Core/Render/Cursor.h"
#include "Core/Render/CursorIcon.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzDataRoot.h"
#include "Game/UserInterface/CursorIcons.h"
#include "Support/ScopedGlobal.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Gives an icon for every name it is asked for, and tells whether a name reached outside the folder.
class FuzzCursor final : public Cursor
{
public:
    void SetUseDeviceCursor(bool) override {}
    void GetPosition(int32_t& x, int32_t& y) const override { x = y = 0; }
    void GetPositionWithHotSpot(int32_t& x, int32_t& y) const override { x = y = 0; }
    void SetPosition(int32_t, int32_t) override {}
    CursorIcon* LoadIcon(const char* name, const Point& hotSpot, const char* folder, const char*) override
    {
        FUZZ_CHECK(std::strcmp(folder, CursorIcons::kFolder) == 0);
        // A name such as "a/b", "..", or the empty text fails here, while "a..b" is a plain file
        // name and passes.
        FUZZ_CHECK(std::strpbrk(name, "/\\:") == nullptr && std::strcmp(name, "..") != 0 && name[0] != '\0');
        // Held by pointer so that an icon's address, which DestroyIcon searches for, stays the
        // same as the list grows.
        icons.push_back(std::make_unique<CursorIcon>(hotSpot));
        return icons.back().get();
    }
    void DestroyIcon(CursorIcon* icon) override
    {
        const auto found =
            std::find_if(icons.begin(), icons.end(), [icon](const auto& each) { return each.get() == icon; });
        // An icon released twice or never handed out fails the check and skips the erase, which
        // must not be given the end iterator.
        if (FUZZ_CHECK(found != icons.end()))
            icons.erase(found);
    }
    void SelectIcon(CursorIcon*) override {}
    void Setup() override {}
    void Teardown() override {}

    std::vector<std::unique_ptr<CursorIcon>> icons;
};
}

void FuzzCursorIcons(const uint8_t* data, size_t size)
{
    FuzzOutputScope output;
    FuzzDataRoot root;
    const std::string path =
        std::string(CursorIcons::kFolder) + "/" + CursorIcons::kArchiveName + CursorIcons::kExtension;
    if (!FUZZ_CHECK(!root.Write(path, data, size).empty()))
        return;
    FuzzCursor cursor;
    // Declared after the cursor and before the icons, so the cursor is destroyed last, when
    // neither can still use it.
    const ScopedGlobal installedCursor(g_cursor, &cursor);
    CursorIcons icons;
    icons.Setup();
    FUZZ_CHECK(static_cast<size_t>(icons.GetLoadedIconCount()) == cursor.icons.size());
    icons.Teardown();
    FUZZ_CHECK(icons.GetLoadedIconCount() == 0 && cursor.icons.empty());
}
