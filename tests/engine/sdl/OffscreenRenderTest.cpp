/*
 * Builds small scenes, draws them off screen and judges the result by counting pixels of known
 * colours inside and outside canvas rectangles. A table of whole screens goes through a PNG file
 * and back; the other tests mostly read the frame from a renderer held by their fixture, along
 * with its counts of label renders and quads. Objects are recognised by colour alone, so the
 * colours in one scene must stay distinct. Loops reuse one scene and must destroy their object
 * before the next case, and the text scale, shared by the process, must be put back to 1.
 */
#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "engine/Polyline.h"
#include "engine/RawImage.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/TextScale.h"
#include "engine/Toggle.h"
#include "engine/sdl/FocusRing.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/sdl/SdlBackend.h"
#include "services/Localization.h"
#include "support/DemoScene.h"
#include "support/PixelProbe.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <ostream>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::sdl::OffscreenRenderer;
using engine::sdl::Pixmap;
using testsupport::PixelProbe;

constexpr Color kBackground = Color::FromRgba8(0x20, 0x28, 0x38);
constexpr Color kLabelPink = Color::FromRgba8(0xFF, 0x30, 0xA0);  // used by nothing else
constexpr Color kGreen = Color::FromRgba8(0x20, 0xC0, 0x40);
constexpr Color kPanel = Color::FromRgba8(0xF0, 0xF0, 0xF0);
// Stands for a sprite that could not be loaded: the tests look for it where a bad file is drawn,
// and the desktop icon must show none of it.
constexpr Color kMagenta = Color::FromRgba8(0xFF, 0x00, 0xFF);

/// Each render test's pictures live in a directory of their own (see support/TempDir.h).
class TempDir : public testsupport::TempDir {
public:
    TempDir() : testsupport::TempDir("kariera-sdl") {}
};

// A null parent means the canvas. The position runs from the parent's centre with y upwards: on
// the 540 x 960 canvas, size 400 x 40 at (0, 300) covers 70..470 x 760..800.
GameObject* Block(engine::Scene& scene, GameObject* parent, const std::string& name, Vector2 size, Vector2 position,
                  Color color) {
    GameObject* object = scene.CreateObject(name, parent ? parent : &scene.canvas());
    object->transform().Place({0.5f, 0.5f}, size, position);
    object->AddComponent<engine::Image>()->SetColor(color);
    return object;
}

// Placed by the same rules as Block. It returns the text component, so a caller that wants to
// destroy the label has to go through its gameObject().
engine::Text* Label(engine::Scene& scene, GameObject* parent, const std::string& name, Vector2 size, Vector2 position,
                    const std::string& text, Color color, int fontSize = 32) {
    GameObject* object = scene.CreateObject(name, parent ? parent : &scene.canvas());
    object->transform().Place({0.5f, 0.5f}, size, position);
    auto* label = object->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetColor(color);
    label->SetFontSize(fontSize);
    return label;
}

// Must be created ahead of its siblings, because later ones are drawn over it and it fills its
// whole parent. It accounts for one quad in the tests that count quads.
GameObject* Background(engine::Scene& scene) {
    GameObject* object = scene.CreateObject("Background", &scene.canvas());
    object->transform().Stretch();
    object->AddComponent<engine::Image>()->SetColor(kBackground);
    return object;
}

/// A full-screen backdrop that dims the window, a light panel and an OK button: the last sibling.
GameObject* Popup(engine::Scene& scene) {
    GameObject* popup = scene.CreateObject("Popup", &scene.canvas());
    popup->transform().Stretch();
    // The alpha 0x99 is 153/255 = 0.6, so about 0.4 of the colour beneath remains: a green of 0.75
    // falls to about 0.3.
    Block(scene, popup, "Backdrop", {540, 960}, {0, 0}, Color::FromRgba8(0, 0, 0, 0x99));
    Block(scene, popup, "Panel", {400, 240}, {0, 0}, kPanel);
    return popup;
}

// Tells a blank frame from a drawn one and is no full count: it ignores alpha and stops once it
// has more than 64 colours, so the result is at most 65.
int DistinctColours(const Pixmap& image) {
    std::set<std::uint32_t> colours;
    // Testing i + 3 keeps all four bytes of a pixel inside the buffer, and an empty image gives 0
    // without any subtraction that could wrap round.
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        colours.insert(static_cast<std::uint32_t>(image.rgba[i]) << 16 | image.rgba[i + 1] << 8 | image.rgba[i + 2]);
        if (colours.size() > 64) break;
    }
    return static_cast<int>(colours.size());
}

// --- every screen renders: each window of the game has a row in this table ---

struct LabelCheck {
    // Names the objects from just below the canvas down, joined by slashes, as scene.Find takes
    // them.
    std::string path;
    bool exclusiveColour;  // nothing else on the screen has the label's colour
};

struct Screen {
    std::string name;
    // Fills an empty scene and returns the labels to look for. The scene belongs to the test, so
    // the function must keep no reference to it.
    std::function<std::vector<LabelCheck>(engine::Scene&)> build;
};

// GoogleTest finds this by argument lookup and prints the name for a failed case; without it the
// report would show the raw bytes of the struct.
void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

std::vector<LabelCheck> BuildWindow(engine::Scene& scene, bool withPopup) {
    GameObject* window = scene.CreateObject("Window", &scene.canvas());
    window->transform().Stretch();
    // Created under the canvas, then moved into the window before the title and the button are
    // made, so that both are drawn over it.
    Background(scene)->SetParent(window, false);
    Label(scene, window, "Title", {480, 80}, {0, 380}, "Kariera 100<color=#FFCD00FF>$</color>", kLabelPink, 48);
    Block(scene, window, "Button", {300, 80}, {0, -300}, kGreen)->AddComponent<engine::Button>();
    // The title is checked only without the popup: under the backdrop its pixels are dimmed and no
    // longer have the label's colour.
    if (!withPopup) return {{"Window/Title", true}};
    GameObject* popup = Popup(scene);
    Label(scene, popup, "Message", {360, 80}, {0, 40}, "Не хватает денег", Color::Black(), 28);
    return {{"Popup/Message", false}};
}

std::vector<LabelCheck> BuildDemo(engine::Scene& scene) {
    auto& localization = services::Localization::Instance();
    // The localization is one instance for the whole process, so the language chosen here outlasts
    // this test. It is loaded and chosen before the demo is built, so that texts looked up while
    // building are found.
    localization.LoadDirectory(fs::path(KARIERA_SOURCE_DIR) / "assets" / "lang");
    localization.SetLanguage("en");
    static std::unique_ptr<scene::SceneHooks> hooks;  // lives while the test's scene does
    hooks = testsupport::BuildDemoScene(scene);
    scene.Step(1.0f / 60);
    return {{"Demo/Title", false}, {"Demo/Counter", false}};
}

class Screens : public ::testing::TestWithParam<Screen> {};

// Goes the whole way through a file: the scene is written as a PNG, read back, and only then
// probed, so a fault in writing or reading shows here as well as one in drawing.
TEST_P(Screens, RenderToPngShowsTheScreenAndItsLabels) {
    TempDir dir;
    engine::Scene scene;
    const std::vector<LabelCheck> labels = GetParam().build(scene);
    const fs::path file = dir.path() / (GetParam().name + ".png");
    std::string error;
    ASSERT_TRUE(engine::sdl::RenderToPng(scene, fs::path(KARIERA_SOURCE_DIR) / "assets", file, error)) << error;

    const auto image = OffscreenRenderer::ReadPng(file);
    ASSERT_TRUE(image.has_value());
    // The picture has the size of the canvas, so a label's world rectangle can be used for the
    // probe without scaling.
    ASSERT_EQ(image->width, 540);
    ASSERT_EQ(image->height, 960);
    // A flat frame has a single colour and a few plain blocks add only a few; the smoothed edges
    // of letters bring the many shades that lift a real screen above 8.
    EXPECT_GT(DistinctColours(*image), 8) << "the frame looks blank";

    const PixelProbe probe{*image};
    for (const LabelCheck& check : labels) {
        SCOPED_TRACE(check.path);
        GameObject* object = scene.Find(check.path);
        ASSERT_NE(object, nullptr);
        const auto* text = object->GetComponent<engine::Text>();
        ASSERT_NE(text, nullptr);
        ASSERT_FALSE(text->text().empty());
        const engine::Rect rect = object->transform().worldRect();
        EXPECT_GT(probe.Count(text->color(), rect), 20) << "the label draws inside its rectangle";
        if (check.exclusiveColour) {
            // With false as its last argument, Count takes the pixels outside the rectangle
            // instead of those inside.
            EXPECT_EQ(probe.Count(text->color(), rect, false), 0) << "and nowhere else";
        }
    }
}

// The name becomes part of the test's name as well as of the picture's file name, so each one must
// be unique and made of letters and digits, with no spaces.
INSTANTIATE_TEST_SUITE_P(Game, Screens,
                         ::testing::Values(Screen{"Window", [](engine::Scene& s) { return BuildWindow(s, false); }},
                                           Screen{"WindowWithPopup",
                                                  [](engine::Scene& s) { return BuildWindow(s, true); }},
                                           Screen{"Demo", BuildDemo}),
                         [](const ::testing::TestParamInfo<Screen>& param) { return param.param.name; });

// --- what the drawing must get right ---

class RenderTest : public ::testing::Test {
protected:
    // Passes true so that a frame is drawn at each call, and returns the pixels by value: a test
    // can keep an earlier frame and compare it with a later one.
    Pixmap Frame() {
        renderer.Render(scene, true);
        return renderer.Pixels();
    }

    // The order matters: the renderer is built from the directory's path, so the directory must
    // come first, and it is destroyed last. As the renderer's asset folder it holds just the
    // sprites that a test writes into it.
    TempDir dir;
    engine::Scene scene;
    OffscreenRenderer renderer{dir.path()};
};

// One label takes three texts in turn, so the frames differ by their letters alone.
TEST_F(RenderTest, CyrillicAndDollarDrawGlyphsOfTheirOwn) {
    Background(scene);
    auto* label = Label(scene, nullptr, "Label", {500, 100}, {0, 0}, "Privet, mir", kLabelPink);
    const Pixmap latin = Frame();
    label->SetText("Привет, мир");
    const Pixmap cyrillic = Frame();
    label->SetText("$");
    const Pixmap dollar = Frame();

    const int latinInk = PixelProbe{latin}.CountAll(kLabelPink);
    const int cyrillicInk = PixelProbe{cyrillic}.CountAll(kLabelPink);
    EXPECT_GT(latinInk, 100);
    EXPECT_GT(cyrillicInk, 100) << "Cyrillic letters are drawn, not left out";
    EXPECT_GT(PixelProbe{dollar}.CountAll(kLabelPink), 20);
    // The ink counts show that something was drawn for both texts, not that it differs; comparing
    // the whole buffers shows that the Cyrillic letters are not the Latin ones.
    EXPECT_NE(latin.rgba, cyrillic.rgba);
}

TEST_F(RenderTest, HiddenObjectsAndTheirChildrenDrawNothing) {
    Background(scene);
    GameObject* parent = Block(scene, nullptr, "Parent", {200, 200}, {0, 0}, kGreen);
    Label(scene, parent, "Child", {200, 60}, {0, 0}, "Visible", kLabelPink);
    {
        const Pixmap shown = Frame();
        // Both colours must be seen first; otherwise the zeros below would also pass for a scene
        // that never drew anything.
        EXPECT_GT(PixelProbe{shown}.CountAll(kGreen), 1000);
        EXPECT_GT(PixelProbe{shown}.CountAll(kLabelPink), 20);
    }
    // Only the parent is switched off. The child stays active itself and must vanish because of
    // its parent.
    parent->SetActive(false);
    const Pixmap hidden = Frame();
    EXPECT_EQ(PixelProbe{hidden}.CountAll(kGreen), 0);
    EXPECT_EQ(PixelProbe{hidden}.CountAll(kLabelPink), 0);
}

TEST_F(RenderTest, PopupIsDrawnOverItsWindow) {
    Background(scene);
    // Covers 20..520 x 230..730 on the canvas, so both probed points lie on it. The panel covers
    // 70..470 x 360..600, which leaves y = 680 under the backdrop alone.
    Block(scene, nullptr, "WindowBlock", {500, 500}, {0, 0}, kGreen);
    const Pixmap before = Frame();
    Popup(scene);
    const Pixmap after = Frame();
    const Vector2 centre{270, 480};
    const Vector2 besidePanel{270, 480 + 200};  // on the window's block, outside the panel
    EXPECT_TRUE(Approximately(PixelProbe{before}.At(centre), kGreen));
    EXPECT_EQ(PixelProbe{after}.At(centre), kPanel);
    const Color dimmed = PixelProbe{after}.At(besidePanel);
    EXPECT_LT(dimmed.g, kGreen.g * 0.7f) << "the backdrop dims the window";
    // An opaque black backdrop would pass the check above, but would leave green and red equal.
    EXPECT_GT(dimmed.g, dimmed.r) << "and the window still shows through";
}

TEST_F(RenderTest, LabelsStayInsideTheirRectWhenWrapped) {
    Background(scene);
    auto* label = Label(scene, nullptr, "Long", {200, 400}, {0, 0},
                        "Кредит выдан на пять лет под двенадцать процентов годовых", kLabelPink, 24);
    // Lines start at the top edge, so ink low in the rectangle can come only from further lines
    // and not from a block of text centred there.
    label->SetAlignment(engine::TextAnchor::UpperLeft);
    const Pixmap frame = Frame();
    const engine::Rect rect = label->transform().worldRect();
    const PixelProbe probe{frame};
    EXPECT_EQ(probe.Count(kLabelPink, rect, false), 0);
    // Several lines: ink reaches well below the first line.
    const engine::Rect lowerPart{rect.x, rect.y, rect.width, rect.height - 90};
    // The rectangle's y is its bottom edge, so taking 90 from the height cuts off the top. At
    // roughly 28 units a line for size 24, ink below that needs about a fourth line.
    EXPECT_GT(probe.Count(kLabelPink, lowerPart), 20);
}

// Draws each label at text size 1 and at 1.5 and compares the ink. A label with room must grow by
// the whole step; one without may grow less, but must neither leave its rectangle nor become
// smaller.
TEST_F(RenderTest, TheTextSizeEnlargesLabelsAndShrinksThoseThatWouldNotFit) {
    struct Case {
        const char* text;
        Vector2 size;
        bool wrap;
        bool grows;  // room enough for the whole size
    };
    // The first label has room to spare, the second is a single line that may not wrap, and the
    // third wraps in a box that its lines already fill well.
    const Case cases[] = {
        {"Office", {400, 120}, true, true},
        {"Размер текста", {190, 32}, false, false},
        {"Кредит выдан на пять лет под двенадцать процентов", {200, 140}, true, false},
    };
    Background(scene);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto* label = Label(scene, nullptr, c.text, c.size, {0, 0}, c.text, kLabelPink, 24);
        label->SetWrap(c.wrap);
        const engine::Rect rect = label->transform().worldRect();
        engine::TextScale::Set(1.0f);
        const Pixmap before = Frame();
        // Checks the case itself: a label that spilled over at size 1 would say nothing about
        // fitting at 1.5. The scale is 1 here, so leaving early does not disturb other tests.
        ASSERT_EQ(PixelProbe{before}.Count(kLabelPink, rect, false), 0) << "fits at its laid-out size";
        engine::TextScale::Set(1.5f);
        const Pixmap after = Frame();
        // Put back as soon as the enlarged frame is taken, since the scale would otherwise carry
        // over into the next case and the next test.
        engine::TextScale::Set(1.0f);
        const int inkBefore = PixelProbe{before}.CountAll(kLabelPink);
        const int inkAfter = PixelProbe{after}.CountAll(kLabelPink);
        EXPECT_EQ(PixelProbe{after}.Count(kLabelPink, rect, false), 0) << "drawn outside its rectangle";
        if (c.grows) {
            // Letters 1.5 times as wide and tall cover 1.5 x 1.5 = 2.25 times the area; asking for
            // twice leaves room for smoothed edges.
            EXPECT_GT(inkAfter, inkBefore * 2) << "the letters are 1.5 times as tall and wide";
        } else {
            EXPECT_GE(inkAfter, inkBefore) << "never smaller than laid out";
        }
        // The scene is shared by the cases, so this label must be gone before the next one is
        // drawn in the same place. The step lasts 0 seconds, so no time passes.
        engine::Destroy(&label->gameObject());
        scene.Step(0.0f);
    }
}

// A word or an amount wider than its label is drawn smaller, on whole words, at every text size;
// a label whose words fit is drawn at the player's size.
TEST_F(RenderTest, ALabelWhoseWordWouldNotFitIsDrawnSmallerOnWholeWords) {
    struct Case {
        const char* text;
        Vector2 size;
        std::vector<std::string> lines;  // as drawn at every size
        bool smaller;                    // than the player's size
    };
    // In the first three cases the text is one piece that may not be broken; the amount counts as
    // one although it has spaces. "Top manager" can break at its space, so it has no need to
    // shrink for its width.
    const Case cases[] = {
        {"Топ-менеджер", {110, 60}, {"Топ-менеджер"}, true},
        {"Продать", {80, 40}, {"Продать"}, true},
        {"<color=#FFCD00FF>$</color>13537 / 1755", {120, 70}, {"$13537 / 1755"}, true},
        {"Top manager", {150, 80}, {"Top", "manager"}, false},
    };
    Background(scene);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto* label = Label(scene, nullptr, "Label", c.size, {0, 0}, c.text, kLabelPink, 24);
        for (const float size : {1.0f, 1.25f, 1.5f}) {
            SCOPED_TRACE(size);
            engine::TextScale::Set(size);
            const Pixmap frame = Frame();
            // Asked after the frame, because it tells how the label was drawn. Its lines hold the
            // visible letters without tags, so the amount reads "$13537 / 1755".
            const auto drawn = renderer.Drawn(*label);
            EXPECT_EQ(drawn.lines, c.lines);
            if (c.smaller) {
                // Holds at size 1 too: these pieces are already too wide for their labels as laid
                // out, before the player enlarges anything.
                EXPECT_LT(drawn.textScale, size);
                EXPECT_GE(drawn.textScale, 0.6f) << "not below the smallest size";
            } else if (size == 1.0f) {
                // The scale is compared at size 1 only. At 1.25 and 1.5 the label may be shrunk to
                // stay in its box, so there just the lines and the rectangle are checked.
                EXPECT_EQ(drawn.textScale, size);
            }
            EXPECT_EQ(PixelProbe{frame}.Count(kLabelPink, label->transform().worldRect(), false), 0);
        }
        engine::TextScale::Set(1.0f);
        engine::Destroy(&label->gameObject());
        scene.Step(0.0f);
    }
}

TEST_F(RenderTest, AWordSplitByATagWrapsAsOneWord) {
    // "aaaa $" fits on the first line, "aaaa $1234567" does not: the coloured "$" must go to the
    // second line with its digits instead of staying at the end of the first.
    Background(scene);
    auto* label =
        Label(scene, nullptr, "Price", {150, 200}, {0, 0}, "aaaa <color=#20C040FF>$</color>1234567", kLabelPink, 24);
    // Ties the first line to the top edge; the two bands measured below would miss the lines if
    // the text were centred in the tall box.
    label->SetAlignment(engine::TextAnchor::UpperLeft);
    const Pixmap frame = Frame();
    const engine::Rect rect = label->transform().worldRect();
    const PixelProbe probe{frame};
    const float top = rect.y + rect.height;  // the rect's y grows upwards from its bottom edge
    // The label covers y 380..580, so the first band is 552..580 and the second 524..552, with 28
    // units for a line of size 24.
    const engine::Rect firstLine{rect.x, top - 28, rect.width, 28};
    const engine::Rect secondLine{rect.x, top - 56, rect.width, 28};
    EXPECT_GT(probe.Count(kLabelPink, firstLine), 20) << "aaaa";
    // Green here would mean that the "$" was measured by itself, without the digits that belong to
    // the same word.
    EXPECT_EQ(probe.Count(kGreen, firstLine), 0);
    EXPECT_GT(probe.Count(kGreen, secondLine), 20);
    EXPECT_GT(probe.Count(kLabelPink, secondLine), 20) << "the digits follow the $";
}

TEST_F(RenderTest, RichTextColoursAndSizes) {
    Background(scene);
    // The label's own size is 20. The size tag raises only the digits to 60, and the colour tag
    // changes only the "$", so each tag can be told by its colour.
    Label(scene, nullptr, "Money", {500, 120}, {0, 0}, "<size=60>1000</size><color=#20C040FF>$</color>", kLabelPink,
          20);
    const Pixmap frame = Frame();
    const PixelProbe probe{frame};
    EXPECT_GT(probe.CountAll(kLabelPink), 200);
    EXPECT_GT(probe.CountAll(kGreen), 20);
}

TEST_F(RenderTest, FillAmountRotationAndScaleShapeTheImage) {
    Background(scene);
    GameObject* bar = Block(scene, nullptr, "Bar", {400, 40}, {0, 300}, kGreen);
    auto* image = bar->GetComponent<engine::Image>();
    // The fill amount has an effect only for this type; without it the bar would be drawn in full
    // whatever the amount.
    image->SetType(engine::Image::Type::Filled);
    image->SetFillAmount(0.25f);
    GameObject* turned = Block(scene, nullptr, "Turned", {200, 20}, {0, -200}, kLabelPink);
    turned->transform().SetLocalRotation(engine::RotationZ(90));
    // The scale works along the object's own x axis, which the quarter turn has made vertical, so
    // the length of 200 becomes a height of 300 and the thickness stays 20.
    turned->transform().SetLocalScale({1.5f, 1.0f, 1.0f});

    const Pixmap frame = Frame();
    const PixelProbe probe{frame};
    // The bar covers 70..470 x 760..800 on the canvas: only its left quarter (70..170) shows.
    EXPECT_GT(probe.Count(kGreen, {70, 762, 98, 36}), 3000);
    // Starts 2 units past the edge at 170, so that a blended pixel on the edge of the filled part
    // is not taken for fill.
    EXPECT_EQ(probe.Count(kGreen, {172, 762, 296, 36}), 0);
    // Turned upright and stretched along its own x: 20 wide, 300 high around (270, 280).
    EXPECT_GT(probe.Count(kLabelPink, {262, 135, 16, 290}), 4000);
    // This strip, 150..250 x 270..290, would be covered if the bar were stretched but not turned:
    // it would then lie across 120..420 at the same height.
    EXPECT_EQ(probe.Count(kLabelPink, {150, 270, 100, 20}), 0);
}

TEST_F(RenderTest, SpritesDrawAndBadFilesShowAPlaceholderWithOneError) {
    // An output stream creates its file but not the folder, so the folder has to be there first.
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before a frame is drawn.
    fs::create_directories(dir.path() / "sprites");
    std::ofstream(dir.path() / "sprites" / "gem.svg")
        << "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><rect width='10' height='10' "
           "fill='#20C040'/></svg>";
    std::ofstream(dir.path() / "sprites" / "broken.png") << "not a picture";
    std::ofstream(dir.path() / "sprites" / "broken.svg") << "<<< not svg";
    Background(scene);
    // White leaves the sprite's colours as they are, so the picture's own green can be counted as
    // kGreen.
    Block(scene, nullptr, "Gem", {100, 100}, {-150, 300}, Color::White())
        ->GetComponent<engine::Image>()
        ->SetSprite({"sprites/gem.svg"});
    // The missing file is named by two images on purpose: both must show a placeholder, yet
    // together they may log one error.
    const char* bad[] = {"sprites/missing.svg", "sprites/missing.svg", "sprites/broken.png", "sprites/broken.svg"};
    float y = 100;
    for (const char* path : bad) {
        Block(scene, nullptr, "Bad", {100, 100}, {0, y}, Color::White())
            ->GetComponent<engine::Image>()
            ->SetSprite({path});
        // Blocks 100 high set 120 apart leave a gap of 20, so no placeholder reaches into the area
        // counted for its neighbour.
        y -= 120;
    }

    // Set up before the first frame because the files are loaded while drawing, not when the
    // sprite is set; a later capture would miss the errors.
    engine::LogCapture log;
    const Pixmap frame = Frame();
    // A second forced frame meets the same bad files again and must not log them again.
    Frame();
    const PixelProbe probe{frame};
    EXPECT_GT(probe.Count(kGreen, {70, 730, 100, 100}), 8000) << "the SVG fills its rectangle";
    for (int i = 0; i < 4; ++i) {
        const float top = 100 - 120.0f * i;
        // The value subtracted from is the block's centre as an offset from the middle of the
        // canvas. For i = 1 it is -20, so the area starts at 480 - 20 - 50 = 410 and ends at 510.
        EXPECT_GT(probe.Count(kMagenta, {220, 480 + top - 50, 100, 100}), 100) << "placeholder " << i;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "missing.svg"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "broken.png"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "broken.svg"), 1);
}

TEST_F(RenderTest, WidgetLooksFollowTheirState) {
    Background(scene);
    GameObject* object = Block(scene, nullptr, "Button", {200, 80}, {0, 200}, Color::White());
    auto* button = object->AddComponent<engine::Button>();
    // The toggle's image has the background's colour, so white pixels inside its rectangle can
    // come only from the check box.
    auto* toggle = Block(scene, nullptr, "Toggle", {60, 60}, {0, 0}, kBackground)->AddComponent<engine::Toggle>();
    GameObject* fieldObject = Block(scene, nullptr, "Field", {300, 60}, {0, -200}, kPanel);
    auto* field = fieldObject->AddComponent<engine::InputField>();
    auto* fieldText = Label(scene, fieldObject, "Text", {300, 60}, {0, 0}, "", Color::Black(), 28);
    fieldText->SetAlignment(engine::TextAnchor::MiddleLeft);
    field->SetTextComponent(fieldText);

    const Vector2 onButton{270, 680};
    const Pixmap normal = Frame();
    button->SetPressed(true);
    const Pixmap pressed = Frame();
    // Released before it is disabled, so that the third frame shows the disabled look alone and
    // not a mix of the two states.
    button->SetPressed(false);
    button->SetInteractable(false);
    const Pixmap disabled = Frame();
    EXPECT_EQ(PixelProbe{normal}.At(onButton), Color::White());
    // The face is pure white when idle, so a red below 0.9 can only be the darkening of the
    // pressed state.
    EXPECT_LT(PixelProbe{pressed}.At(onButton).r, 0.9f);
    EXPECT_NE(PixelProbe{pressed}.At(onButton), PixelProbe{disabled}.At(onButton));

    const engine::Rect toggleRect = toggle->transform().worldRect();
    const engine::Rect fieldRect = fieldObject->transform().worldRect();
    const int offInk = PixelProbe{normal}.Count(Color::White(), toggleRect);
    toggle->SetIsOnWithoutNotify(true);
    // Set before the unfocused frame, so both frames hold the same digits and the added black
    // after focusing is the caret.
    field->SetText("42");
    const Pixmap unfocused = Frame();
    field->SetFocused(true);
    const Pixmap focused = Frame();
    EXPECT_GT(offInk, 500) << "an empty check box";
    EXPECT_LT(PixelProbe{unfocused}.Count(Color::White(), toggleRect), offInk) << "the mark covers part of the box";
    EXPECT_GT(PixelProbe{focused}.Count(Color::Black(), fieldRect),
              PixelProbe{unfocused}.Count(Color::Black(), fieldRect))
        << "a caret";
}

// Focus is moved with real key events and the ring is found by its colour: around the first
// button, then around the second, and nowhere once a popup covers them.
TEST_F(RenderTest, TheKeyboardFocusIsARingAroundItsWidgetWhileAClickCouldReachIt) {
    using engine::sdl::FocusRing;
    Background(scene);
    GameObject* first = Block(scene, nullptr, "First", {200, 80}, {0, 200}, kGreen);
    first->AddComponent<engine::Button>();
    GameObject* second = Block(scene, nullptr, "Second", {200, 80}, {0, -200}, kGreen);
    second->AddComponent<engine::Button>();
    engine::EventSystem events(scene);

    EXPECT_EQ(PixelProbe{Frame()}.CountAll(FocusRing::kColor), 0) << "no ring before a key moves the focus";
    events.KeyDown(engine::Key::Tab);
    const Pixmap focused = Frame();
    // The ring's band: the rectangle grown by the gap and the ring's width, less the rectangle grown
    // by the gap alone. Its pixels are nearly all of the ring's colour, and none lies elsewhere.
    const auto grown = [](const engine::Rect& r, float by) {
        // The size grows by twice the amount because the origin also moves outwards by it;
        // otherwise the centre would shift.
        return engine::Rect{r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
    };
    const engine::Rect rect = first->transform().worldRect();
    const PixelProbe probe{focused, 8};
    const int outer = probe.Count(FocusRing::kColor, grown(rect, FocusRing::kGap + FocusRing::kWidth));
    const int inner = probe.Count(FocusRing::kColor, grown(rect, FocusRing::kGap));
    const float band = 2 * (rect.width + rect.height + 4 * FocusRing::kGap + 4 * FocusRing::kWidth) * FocusRing::kWidth;
    // The larger count includes the smaller, so the difference is the band. The factor 0.9 leaves
    // room for blended edge pixels and for the corners, where the area is an estimate.
    EXPECT_GT(outer - inner, static_cast<int>(band * 0.9f));
    EXPECT_EQ(inner, 0) << "the widget itself is not painted over";
    EXPECT_EQ(probe.CountAll(FocusRing::kColor), outer);
    EXPECT_EQ(probe.At(rect.center()), kGreen);

    events.KeyDown(engine::Key::Tab);  // the ring moves to the second button
    const engine::Rect secondRect = second->transform().worldRect();
    const Pixmap moved = Frame();
    const PixelProbe movedProbe{moved, 8};
    // Equal counts mean that nothing of the ring is left around the first button. The 12 must not
    // be less than the ring's gap and width together, or the ring itself would fall outside.
    EXPECT_EQ(movedProbe.Count(FocusRing::kColor, grown(secondRect, 12)), movedProbe.CountAll(FocusRing::kColor));
    EXPECT_GT(movedProbe.CountAll(FocusRing::kColor), 1000);

    Popup(scene);  // a popup over the window: its buttons have no focus yet, so no ring
    // The popup's backdrop fills the canvas and lies above both buttons, so a click could no
    // longer reach the focused one.
    EXPECT_EQ(PixelProbe{Frame()}.CountAll(FocusRing::kColor), 0);
}

TEST_F(RenderTest, RawImageShowsItsPixels) {
    Background(scene);
    auto* raw = scene.CreateObject("Avatar", &scene.canvas())->AddComponent<engine::RawImage>();
    raw->transform().Place({0.5f, 0.5f}, {100, 100}, {0, 0});
    // Two pixels in one row, four bytes each in the order red, green, blue, alpha: first kGreen,
    // then kLabelPink.
    engine::RawImage::Texture texture{2, 1, {0x20, 0xC0, 0x40, 0xFF, 0xFF, 0x30, 0xA0, 0xFF}};
    raw->SetTexture(texture);
    const Pixmap frame = Frame();
    // The picture covers 220..320 across, so each of its pixels is 50 wide and they meet at 270.
    // Both probes stay well away from that seam, where the colours may blend.
    EXPECT_TRUE(Approximately(PixelProbe{frame}.At({240, 480}), kGreen));
    EXPECT_TRUE(Approximately(PixelProbe{frame}.At({300, 480}), kLabelPink));
}

// Follows two separate answers: whether a frame was drawn at all, and how many label textures have
// been rendered since the renderer was made. The count only adds up, so each step is compared with
// the last.
TEST_F(RenderTest, LabelsRenderOnlyWhenTheirLookChanges) {
    Background(scene);
    std::vector<engine::Text*> labels;
    for (int i = 0; i < 10; ++i) {
        labels.push_back(Label(scene, nullptr, "L" + std::to_string(i), {500, 40}, {0, 400.0f - i * 60.0f},
                               "Label " + std::to_string(i), kLabelPink, 24));
    }
    EXPECT_TRUE(renderer.Render(scene));
    EXPECT_EQ(renderer.labelRenders(), 10u);
    EXPECT_FALSE(renderer.Render(scene)) << "nothing changed: nothing to draw";
    EXPECT_EQ(renderer.labelRenders(), 10u);

    labels[3]->SetText("Changed");
    EXPECT_TRUE(renderer.Render(scene));
    // One label out of ten changed, so the count goes from 10 to 11 and not to 20: the other nine
    // are drawn from what was rendered before.
    EXPECT_EQ(renderer.labelRenders(), 11u);

    labels[4]->SetColor({kLabelPink.r, kLabelPink.g, kLabelPink.b, 0.5f});  // a fade: drawn again, not rendered
    EXPECT_TRUE(renderer.Render(scene));
    EXPECT_EQ(renderer.labelRenders(), 11u);

    // Setting the value it already has must not count as a change, so code may set a label's text
    // in every frame at no cost in drawing.
    labels[5]->SetText(labels[5]->text());
    EXPECT_FALSE(renderer.Render(scene));
    EXPECT_EQ(renderer.labelRenders(), 11u);
}

// --- lines ---

/// A 300 x 300 square in the middle of the canvas (120..420 x 330..630) holding a line.
constexpr engine::Rect kLineBox{120, 330, 300, 300};

// The points are shares of the box, not canvas units: (0, 0) is its lower left corner and (1, 1)
// its upper right one. Half the thickness can reach past the box at the ends.
engine::Polyline* Line(engine::Scene& scene, std::vector<Vector2> points, float thickness = 12.0f) {
    GameObject* object = scene.CreateObject("Line", &scene.canvas());
    object->transform().Place({0.5f, 0.5f}, {kLineBox.width, kLineBox.height}, {0, 0});
    auto* line = object->AddComponent<engine::Polyline>();
    line->SetColor(kGreen);
    line->SetThickness(thickness);
    line->SetPoints(std::move(points));
    return line;
}

// Turns a share of the box into a point on the canvas: (0, 0) gives (120, 330) and (0.5, 0.5)
// gives (270, 480). It knows nothing of the line's rotation.
Vector2 InBox(Vector2 share) { return {kLineBox.x + share.x * kLineBox.width, kLineBox.y + share.y * kLineBox.height}; }

engine::Rect Grown(const engine::Rect& r, float by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

TEST_F(RenderTest, ALineIsDrawnAlongItsPointsWithNoGapAtItsBends) {
    struct Case {
        const char* name;
        std::vector<Vector2> points;
        float turn;                  // degrees about the box's centre
        std::vector<Vector2> drawn;  // where the line must show, as shares of the box on the canvas
        Vector2 outsideBend;         // canvas offset from the bend to its outer corner (none: 0, 0)
        std::vector<Vector2> off;    // shares of the box well away from the line
    };
    const float h = 6.0f - 1.5f;  // just inside half the thickness
    // The outer corner of a bend lies opposite the side the line turns to: below the V's lowest
    // point, and to the lower right where the L goes from rightwards to upwards. A quarter turn
    // carries the diagonal's start from the lower left to the lower right.
    const Case cases[] = {
        {"diagonal", {{0, 0}, {1, 1}}, 0, {{0, 0}, {1, 1}}, {}, {{0.25f, 0.75f}, {0.75f, 0.25f}}},
        {"V", {{0, 1}, {0.5f, 0}, {1, 1}}, 0, {{0, 1}, {0.5f, 0}, {1, 1}}, {0, -h}, {{0.5f, 0.6f}, {0.05f, 0.1f}}},
        {"L",
         {{0, 0.5f}, {0.6f, 0.5f}, {0.6f, 1}},
         0,
         {{0, 0.5f}, {0.6f, 0.5f}, {0.6f, 1}},
         {h, -h},
         {{0.3f, 0.8f}, {0.9f, 0.2f}}},
        {"turned diagonal", {{0, 0}, {1, 1}}, 90, {{1, 0}, {0, 1}}, {}, {{0.2f, 0.2f}, {0.8f, 0.8f}}},
    };
    Background(scene);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Polyline* line = Line(scene, c.points);
        line->transform().SetLocalRotation(engine::RotationZ(c.turn));
        const Pixmap frame = Frame();
        const PixelProbe probe{frame};

        // Adds up the length in canvas units from the expected points, not from the line's own,
        // since the ink check below needs the length as it appears on the canvas.
        float length = 0;
        for (std::size_t i = 0; i + 1 < c.drawn.size(); ++i) {
            const Vector2 a = InBox(c.drawn[i]);
            const Vector2 b = InBox(c.drawn[i + 1]);
            length += glm::distance(a, b);
            // Tests the 19 inner points of each segment, at steps of a twentieth. The ends are
            // left out, as a pixel there may be only partly covered.
            for (int k = 1; k < 20; ++k) {
                const Vector2 p = a + (b - a) * (static_cast<float>(k) / 20);
                // Near takes a pixel column and a row counted from the top, while the canvas
                // counts y from the bottom, so the row is flipped: y = 330 in a frame 960 high is
                // row 629.
                EXPECT_TRUE(probe.Near(static_cast<int>(p.x), frame.height - 1 - static_cast<int>(p.y), kGreen))
                    << "on the line at " << p.x << ", " << p.y;
            }
        }
        // Only a line of three points has a bend; for two points there is no corner to look at.
        if (c.drawn.size() == 3) {
            const Vector2 corner = InBox(c.drawn[1]) + c.outsideBend;
            EXPECT_EQ(probe.At(corner), kGreen) << "the outer corner of the bend is filled";
        }
        for (const Vector2& share : c.off) EXPECT_EQ(probe.At(InBox(share)), kBackground) << share.x << ", " << share.y;
        EXPECT_EQ(probe.Count(kGreen, Grown(kLineBox, line->thickness()), false), 0) << "drawn outside its box";
        const float ink = static_cast<float>(probe.CountAll(kGreen));
        // The diagonal is 300 x 1.414 = 424 long, so at thickness 12 its area is about 5091 and
        // the ink must lie between about 4327 and 6109. The margins allow for smoothed edges and
        // for joints.
        EXPECT_GT(ink, length * line->thickness() * 0.85f) << "as wide as its thickness";
        EXPECT_LT(ink, length * line->thickness() * 1.2f);
        engine::Destroy(&line->gameObject());
        scene.Step(0.0f);
    }
}

// Relies on the renderer's unforced answer: true for a frame that was drawn, false for one that
// could be skipped. Frame() would be of no use here, as it draws at each call.
TEST_F(RenderTest, ALineIsDrawnAgainWhenItsPointsMoveAndOnlyThen) {
    Background(scene);
    engine::Polyline* line = Line(scene, {{0, 0.5f}, {1, 0.5f}});
    EXPECT_TRUE(renderer.Render(scene));
    EXPECT_FALSE(renderer.Render(scene)) << "an idle frame";
    line->SetPoints({{0, 0.5f}, {1, 0.5f}});
    EXPECT_FALSE(renderer.Render(scene)) << "the same points again";

    line->SetPoints({{0, 0.5f}, {1, 0.9f}});
    EXPECT_TRUE(renderer.Render(scene));
    const Pixmap moved = renderer.Pixels();
    EXPECT_EQ(PixelProbe{moved}.At(InBox({0.95f, 0.5f})), kBackground) << "the old place is cleared";
    // At x = 0.95 the new line has climbed to 0.5 + 0.4 x 0.95 = 0.88, that is y = 594 on the
    // canvas, far enough from the old line at 480 to tell them apart.
    EXPECT_EQ(PixelProbe{moved}.At(InBox({0.95f, 0.88f})), kGreen);
    EXPECT_FALSE(renderer.Render(scene));
}

TEST_F(RenderTest, PointsThatCannotMakeASegmentAreLeftOut) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    std::vector<Vector2> zigzag;
    // Dividing by 9999 puts the last of the 10000 points exactly on 1, so the zigzag spans the
    // whole width of the box while y jumps between 0 and 1.
    for (int i = 0; i < 10000; ++i) zigzag.push_back({static_cast<float>(i) / 9999.0f, static_cast<float>(i % 2)});
    struct Case {
        const char* name;
        std::vector<Vector2> points;
        float thickness;
        float alpha;
        std::size_t segments;
    };
    // The row with a bad point in the middle expects one segment: nothing may join the bad point
    // to its neighbours, and only the pair (0, 0) to (1, 1) after it remains.
    const Case cases[] = {
        {"no points", {}, 12, 1, 0},
        {"one point", {{0.5f, 0.5f}}, 12, 1, 0},
        {"one point twice", {{0.5f, 0.5f}, {0.5f, 0.5f}}, 12, 1, 0},
        {"not a number", {{kNaN, 0.5f}, {1, 1}}, 12, 1, 0},
        {"infinite", {{0, 0}, {kInf, -kInf}}, 12, 1, 0},
        {"absurdly far", {{0, 0}, {1e30f, 1e30f}}, 12, 1, 0},
        {"a bad point between good ones", {{0, 0}, {kNaN, kNaN}, {0, 0}, {1, 1}}, 12, 1, 1},
        {"no thickness", {{0, 0}, {1, 1}}, 0, 1, 0},
        {"thickness not a number", {{0, 0}, {1, 1}}, kNaN, 1, 0},
        {"invisible", {{0, 0}, {1, 1}}, 12, 0, 0},
        {"ten thousand points", zigzag, 2, 1, 9999},
    };
    Background(scene);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Polyline* line = Line(scene, c.points, c.thickness);
        line->SetColor({kGreen.r, kGreen.g, kGreen.b, c.alpha});
        const Pixmap frame = Frame();
        // Counting quads catches what pixels cannot: a segment of no length or no opacity would
        // leave no ink but still be sent to the renderer.
        EXPECT_EQ(renderer.quadCount(), 1 + c.segments) << "the background and a quad for each segment";
        const PixelProbe probe{frame};
        // Compares two truths: there is ink exactly when segments are expected, so one check
        // serves both the empty rows and the drawn ones.
        EXPECT_EQ(probe.CountAll(kGreen) > 0, c.segments > 0);
        EXPECT_EQ(probe.Count(kGreen, Grown(kLineBox, 12), false), 0);
        engine::Destroy(&line->gameObject());
        scene.Step(0.0f);
    }
}

}  // namespace

namespace {

// A picture that cannot be written whole (here a full disk: its part file is where every write
// fails for want of space) is an error, and neither a truncated picture nor its part is left.
TEST(ScreenshotFile, AFullDiskFailsAndLeavesNothingBehind) {
    engine::Scene scene;
    Background(scene);
    TempDir dir;
    const fs::path file = dir.path() / "shot.png";
    fs::path part = file;
    // Appends to the file name itself and gives "shot.png.part"; the / operator would have made a
    // folder of "shot.png".
    part += ".part";
    // The link is in place before the picture is written, so opening the part file succeeds and it
    // is the writing that fails.
    fs::create_symlink("/dev/full", part);
    std::string error;
    EXPECT_FALSE(engine::sdl::RenderToPng(scene, fs::path(KARIERA_SOURCE_DIR) / "assets", file, error));
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // message begins with these words.
    EXPECT_EQ(error.rfind("cannot write", 0), 0u) << error;
    EXPECT_FALSE(fs::exists(file));
    // symlink_status looks at the link itself; a plain exists on the path would follow it to the
    // device and report true while the link is still there.
    EXPECT_FALSE(fs::exists(fs::symlink_status(part)));
    // The same path must work right after the failure, which shows that no leftover link sends the
    // second attempt to the full device again.
    EXPECT_TRUE(engine::sdl::RenderToPng(scene, fs::path(KARIERA_SOURCE_DIR) / "assets", file, error)) << error;
    EXPECT_TRUE(engine::sdl::OffscreenRenderer::ReadPng(file));
}

// A folder for the picture that cannot be made gives its own reason, not that of the file missing
// inside it.
TEST(ScreenshotFile, AFolderThatCannotBeMadeGivesItsReason) {
    engine::Scene scene;
    Background(scene);
    TempDir dir;
    // A folder without write permission, where that stops this user; else a system folder that
    // makes no folders of its own.
    fs::path locked = dir.path() / "locked";
    fs::create_directory(locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    // The permission bits do not stop a user such as root, so the test asks the system whether
    // writing is allowed and turns to /sys if it is.
    if (::access(locked.c_str(), W_OK) == 0) locked = "/sys";
    if (locked == "/sys" && !fs::exists("/sys/kernel")) GTEST_SKIP() << "no folder that this user cannot write";
    const fs::path folder = locked / "kariera-screenshots";
    std::string error;
    EXPECT_FALSE(engine::sdl::RenderToPng(scene, fs::path(KARIERA_SOURCE_DIR) / "assets", folder / "shot.png", error));
    // The message must name the folder and go on with a reason after the colon, so a caller can
    // show it as it stands.
    EXPECT_EQ(error.rfind("cannot create the folder " + folder.string() + ": ", 0), 0u) << error;
    EXPECT_EQ(error.find("No such file"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(folder));
    // Names the folder afresh because the variable may point to /sys by now, whose permissions
    // must be left alone.
    fs::permissions(dir.path() / "locked", fs::perms::owner_all);
}

TEST(DesktopIcon, LoadsAsASpriteWithoutErrors) {
    engine::Scene scene;
    GameObject* icon = Block(scene, nullptr, "Icon", {256, 256}, {0, 0}, Color::White());
    // The renderer gets the real assets folder below, and the sprite's path is relative to it.
    icon->GetComponent<engine::Image>()->SetSprite({"desktop/kariera.svg"});
    // Started before the renderer exists, so errors from its setup count as well as those from
    // loading the icon.
    engine::LogCapture log;
    OffscreenRenderer renderer(fs::path(KARIERA_SOURCE_DIR) / "assets");
    renderer.Render(scene, true);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    const Pixmap frame = renderer.Pixels();
    EXPECT_GT(PixelProbe{frame}.Count(Color::FromRgba8(0xFF, 0xCD, 0x00), icon->transform().worldRect()), 1000);
    // Together with the yellow above, this tells a drawn icon from the placeholder, which would
    // also fill the rectangle.
    EXPECT_EQ(PixelProbe{frame}.CountAll(kMagenta), 0);
}

}  // namespace
