// The game's own library folder: it loads, it has the shell's symbols with the
// children the shell names, and their press areas can be pressed on screens
// of the proportions the game runs on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "assets/symbols.h"
#include "child_path.h"
#include "platform/library.h"
#include "platform/runtime.h"

namespace {

using assets_test::childAt;
namespace sym = assets::sym;

// Checks the asset folder at two levels: first as data, then as clips put on a stage and pressed.
// The library is loaded on the first call and shared by the tests as one constant copy. The table
// of children is compared with the symbol definitions without a runtime. The last two tests then
// build a new runtime for each screen size, lay a symbol out by the screen's height and ask the
// hit test which object a press would reach.
const plat::Library& gameLibrary() {
    static const plat::Library library = plat::Library::loadDirectory(MH_ASSET_DIR);
    return library;
}

TEST(ShellLibrary, LoadsWithEveryBuiltSceneSymbol) {
    ASSERT_NO_THROW(gameLibrary());
    const char* mustExist[] = {sym::titelscene, sym::configscherm, sym::buttonhint,
                               sym::buttonconfig, sym::placeholderscene,
                               sym::kaderlinks, sym::kaderrechts, sym::badkamerkast,
                               sym::hall1, sym::badkamer,
                               sym::spiegel, sym::spiegeldetail,
                               sym::slaapkamer};
    // find with EXPECT reports a missing symbol by name and goes on to the next, so one run lists
    // them all.
    for (const char* name : mustExist) {
        EXPECT_NE(gameLibrary().find(name), nullptr) << name;
    }
    // A scene whose file has been added is in the library under its own name.
    for (const char* name : assets::kSceneSymbols) {
        // A scene without a file is passed over, so the list may name scenes that are still to be
        // added.
        if (std::filesystem::exists(std::filesystem::path(MH_ASSET_DIR) /
                                    (std::string(name) + ".json"))) {
            EXPECT_NE(gameLibrary().find(name), nullptr) << name;
        }
    }
    const plat::SymbolDef& placeholder = gameLibrary().need(sym::placeholderscene);
    EXPECT_EQ(placeholder.kind, plat::ArtKind::Scene);
    EXPECT_EQ(placeholder.text, "This part of the house is not built yet");
}

// One row of what the shell relies on. A path can step through nested children with dots, as
// bal_music.aan does.
struct NamedChild {
    const char* symbol;
    const char* path;  // "" for the symbol itself
    int frames;
    // Read only for rows with a path: an empty path means the symbol itself, which has no
    // placement to compare.
    bool visibleAtCreation;
};

const NamedChild kShellChildren[] = {
    {sym::titelscene, "zwart", 1, true},
    {sym::titelscene, "foundquillfen", 1, true},
    {sym::titelscene, "gelaat", 1, true},
    {sym::titelscene, "titel", 1, true},
    {sym::titelscene, "playbal", 1, true},
    {sym::titelscene, "configbal", 1, true},
    {sym::titelscene, "patternsbal", 1, true},
    {sym::titelscene, "button_play", 1, true},
    {sym::titelscene, "button_config", 1, true},
    {sym::titelscene, "button_patterns", 1, true},
    {sym::buttonhint, "", 2, true},
    {sym::buttonconfig, "", 1, true},
    {sym::configscherm, "bal_music", 1, true},
    {sym::configscherm, "bal_music.aan", 1, true},
    {sym::configscherm, "bal_sound", 1, true},
    {sym::configscherm, "bal_sound.aan", 1, true},
    {sym::configscherm, "bal_erase", 2, true},
    {sym::configscherm, "bal_yes", 1, false},
    {sym::configscherm, "bal_no", 1, false},
    {sym::configscherm, "tekst_reset", 1, false},
    {sym::configscherm, "button_music", 1, true},
    {sym::configscherm, "button_sound", 1, true},
    {sym::configscherm, "button_erase", 1, true},
    {sym::configscherm, "button_yes", 1, true},
    {sym::configscherm, "button_no", 1, true},
    {sym::configscherm, "button_privacy", 1, true},
    {sym::configscherm, "button_quillfen", 1, true},
    {sym::configscherm, "button_play", 1, true},
};

// Follows each row from symbol to child, then checks the frames and shape of the definition it
// ends on. A missing child ends the whole test at the ASSERT, because the lines after it read
// through the pointer.
TEST(ShellLibrary, HasEveryChildAndFrameTheShellNames) {
    for (const NamedChild& want : kShellChildren) {
        SCOPED_TRACE(std::string(want.symbol) + " " + want.path);
        const plat::SymbolDef& symbol = gameLibrary().need(want.symbol);
        const plat::SymbolDef* def = &symbol;
        if (*want.path) {
            const plat::ChildDef* child = childAt(symbol, want.path);
            ASSERT_NE(child, nullptr);
            EXPECT_EQ(child->visible, want.visibleAtCreation);
            EXPECT_EQ(child->firstFrame, 1);
            EXPECT_EQ(child->lastFrame, 0);
            def = child->symbol.get();
        }
        // The count is exact: bal_erase must have two frames, and a third would fail as well.
        EXPECT_EQ(def->frameCount(), want.frames);
        EXPECT_FALSE(def->shape.empty()) << "draws nothing";
        // rfind from position 0 can match only at the start, so this is a prefix test. The
        // buttonhint and buttonconfig rows have an empty path and are not held to it.
        if (std::string(want.path).rfind("button_", 0) == 0) {
            EXPECT_EQ(def->kind, plat::ArtKind::Hotspot);
            EXPECT_TRUE(def->takesPresses);
        }
    }
}

// Each press area is what a press at its centre reaches, and lies on the screen.
void expectPressable(plat::Runtime& rt, plat::Clip& clip, const std::vector<std::string>& areas) {
    // A failed ASSERT returns from this helper only: the areas after a missing one are skipped,
    // but the calling test goes on to its next screen.
    for (const std::string& name : areas) {
        SCOPED_TRACE(name);
        plat::DisplayObject* area = clip.find(name);
        ASSERT_NE(area, nullptr);
        const plat::Shape box = area->localBounds();
        // The middle is taken in the area's own coordinates and then carried through the clip's
        // scale and position. A box at x -50 with width 100 has its local centre at 0.
        const plat::Point centre = area->localToGlobal({box.x + box.w / 2, box.y + box.h / 2});
        EXPECT_EQ(rt.hitTest(centre), area) << "at " << centre.x << ", " << centre.y;
        // The hit test alone does not show that a player can reach the point, so it must also lie
        // strictly inside the stage.
        EXPECT_TRUE(centre.x > 0 && centre.x < rt.stage().stageWidth() && centre.y > 0 &&
                    centre.y < rt.stage().stageHeight())
            << "off the screen at " << centre.x << ", " << centre.y;
    }
}

struct Screen {
    int width, height;
};
// A phone's landscape proportion, 4:3 and 21:9.
const Screen kScreens[] = {{1280, 592}, {1024, 768}, {2520, 1080}};

plat::Services servicesFor(Screen screen) {
    plat::Services services;
    services.screen.fullScreenWidth = screen.width;
    services.screen.fullScreenHeight = screen.height;
    return services;
}

// The config screen as the shell lays it out: scaled by height / 600, centred.
TEST(ShellLibrary, ConfigScreenControlsArePressableOnEveryScreen) {
    for (const Screen screen : kScreens) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        plat::Runtime rt(gameLibrary(), servicesFor(screen));
        auto config = rt.createClip(sym::configscherm);
        // The height spans 600 units on every screen, so the width in units varies: about 1297 at
        // 1280x592, 1400 at 2520x1080 and only 800 at 1024x768. On 4:3 an area's centre must
        // therefore lie within 400 units of the middle.
        config->setScale(screen.height / 600.0);
        config->setX(screen.width / 2.0);
        config->setY(screen.height / 2.0);
        rt.stage().addChild(config);
        // The table above has these hidden at creation, so they must be shown by hand.
        for (const char* shown : {"bal_yes", "bal_no", "tekst_reset"}) {
            config->need(shown).setVisible(true);  // the confirmation asked
        }
        expectPressable(rt, *config,
                        {"button_music", "button_sound", "button_erase", "button_yes", "button_no",
                         "button_privacy", "button_quillfen", "button_play"});
        // Nothing beneath the config screen can be pressed.
        for (plat::Point corner :
             {plat::Point{1, 1}, plat::Point{screen.width - 1.0, screen.height - 1.0}}) {
            // The clip itself has to answer, not a child of it, out to two opposite corners.
            EXPECT_EQ(rt.hitTest(corner), config.get());
        }
    }
}

// The title as the shell places it: its origin 100 units left of the centre.
TEST(ShellLibrary, SplashCoversTheScreenAndTitleButtonsLieOnTop) {
    for (const Screen screen : kScreens) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        plat::Runtime rt(gameLibrary(), servicesFor(screen));
        const double s = screen.height / 600.0;
        auto title = rt.createClip(sym::titelscene);
        title->setScale(s);
        // The offset is scaled along with the art: at 1024x768 s is 1.28, so x is 512 - 128 = 384.
        title->setX(screen.width / 2.0 - 100 * s);
        title->setY(screen.height / 2.0);
        rt.stage().addChild(title);
        for (plat::Point p : {plat::Point{1, 1}, plat::Point{screen.width - 1.0, 1},
                              plat::Point{1, screen.height - 1.0},
                              plat::Point{screen.width - 1.0, screen.height - 1.0}}) {
            plat::DisplayObject* hit = rt.hitTest(p);
            EXPECT_EQ(hit, title->find("zwart")) << "at " << p.x << ", " << p.y;
        }
        // Both splash parts are hidden first, so the buttons are tried on the title as it stands
        // without them.
        title->need("zwart").setVisible(false);
        title->need("foundquillfen").setVisible(false);
        expectPressable(rt, *title, {"button_play", "button_config", "button_patterns"});
    }
}

}  // namespace
