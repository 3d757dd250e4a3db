// Every screen of the game rendered offscreen to a PNG: the picture is not blank and the screen's
// caption is drawn inside the caption's rectangle. One row per screen of the game. At every text
// size, in both languages, the labels of every screen stay inside their rectangles on whole words.
// The scenes are built with the game's prize catalogue, as the program builds them. Each picture
// that passes is kept as screenshots/NAME.png in the build directory: the AppStream metadata's
// screenshots are some of these, by row name.

#include "GameWorld.h"

#include "app/ScriptParser.h"
#include "app/ScriptRunner.h"
#include "engine/EventSystem.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "engine/RichText.h"
#include "engine/sdl/FocusRing.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/sdl/SdlBackend.h"
#include "prizes/UIPrize.h"
#include "prizes/UIPrizeMashine.h"
#include "services/PlayerSettings.h"
#include "support/PixelProbe.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace scene::testing {
namespace {

namespace fs = std::filesystem;

struct Screen {
    const char* name;
    std::function<void(GameWorld&)> reach;
    const char* caption;  // path of the caption label
    const char* language = "en";
    // A popup that leaves these objects in view: with it hidden, their pixels are the same.
    const char* popup = nullptr;
    std::vector<const char*> uncovered = {};
};

std::ostream& operator<<(std::ostream& out, const Screen& screen) { return out << screen.name; }

// A new game, then the office tile `tile` ("Btn05") opens its window.
void OpenOfficeTile(GameWorld& w, const std::string& tile) {
    w.StartNewGame();
    w.Click("Windows/Main/Grid/" + tile);
}

// A purchase question of the businesses and of the staff.
void BusinessesPopup(GameWorld& w) {
    OpenOfficeTile(w, "Btn04");
    w.Click("Windows/Buisnes/Rows/Row2/Button");
}
void StaffPopup(GameWorld& w) {
    OpenOfficeTile(w, "Btn06");
    w.Click("Windows/Podchinennie/Rows/Row4/Button");
}

// "Start over" pressed over a stored game: the question before it is deleted.
void StartOverQuestion(GameWorld& w) {
    w.Frames(1);
    kariera::Wallet::Set(w.gp().money, 48250);
    w.gp().currentYear = 2041;
    w.gp().statusId = 2;
    w.StoreGame();
    w.ReachStartMenu();
    w.Click("StartMenu/PanelLoadGame/ButtonContinue");
    w.Click("Windows/Main/NewGamePanel/Panel/ButtonNew");
}

// The prize wheel opened from the office with `gems` gems.
void OpenWheel(GameWorld& w, std::int32_t gems) {
    w.StartNewGame();
    w.gp().gems = gems;
    w.Click("Windows/Main/Grid/Btn08");
}

// Spins until a box reveals a prize that is awarded, whose gift popup then opens.
void WinAPrize(GameWorld& w) {
    OpenWheel(w, 9);
    for (int spin = 0; spin < 9 && !w.objects().prizePopup->showed; ++spin) {
        if (spin > 0) w.Click("Wheel/Panel/StateFree/ButtonContinue");
        w.Seconds(2.1f);
        w.Click("Wheel/Panel/StateFree/ButtonStop");
        w.Seconds(10.0f);
    }
    ASSERT_TRUE(w.objects().prizePopup->showed) << "nine spins awarded nothing";
    w.Click("Wheel/PrizePopup/Panel/ButtonOpen");
}

// The bank after a credit of 2000 over 3 years and a deposit of half the cash.
void BankWithCredit(GameWorld& w) {
    OpenOfficeTile(w, "Btn02");
    w.Click("Windows/Bank/Rows/Row3/Button");
    w.Type("Windows/Bank/PopupKredit/Input", "2000");
    w.Type("Windows/Bank/PopupKredit/Year", "3");
    w.Click("Windows/Bank/PopupKredit/ButtonOk");
    w.Click("Windows/Bank/Rows/Row1/Button");
    w.Click("Windows/Bank/PopupVklad/ButtonOk");
}

// The annual report of a year with a running credit and a deposit.
void ReportWithCredit(GameWorld& w) {
    BankWithCredit(w);
    w.Click("Windows/Bank/ButtonExit");
    for (int step = 0; step < 3; ++step) w.Click("Windows/Main/ButtonNext");
    ASSERT_TRUE(w.Shown("Windows/Finance/PopupNewYear"));
}

// The forty-year game of the scenarios, played through its script on the test's scene with the
// scenarios' seed: a real life of purchases, elections and misfortunes, ending in the office.
void FortyYearLife(GameWorld& w) {
    const fs::path script = fs::path(KARIERA_SOURCE_DIR) / "tests/scenarios/game_forty_years.script";
    std::ifstream in(script);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const app::ParsedScript parsed = app::ScriptParser::Parse(text);
    ASSERT_FALSE(parsed.error);
    engine::Random::Seed(12345);
    std::ostringstream out;
    app::ScriptRunner runner(w.scene, w.hooks(), out, {script.parent_path(), fs::path(KARIERA_SOURCE_DIR) / "assets"});
    const auto failure = runner.RunAll(parsed.commands);
    ASSERT_FALSE(failure) << failure->line << ": " << failure->why;
}

// What the player sees before buying: the office's protections, the rows' info sheets, the fine
// a Yes would take, and a credit running.
void OfficeProtection(GameWorld& w) {
    w.StartNewGame();
    w.gp().statusId = 3;  // the longest list
    w.Click("Windows/Main/ButtonProtection");
}
void PropertyInfo(GameWorld& w) {
    OpenOfficeTile(w, "Btn05");
    w.Click("Windows/LichImush/Rows/Row4/Info");
}
void StaffInfo(GameWorld& w) {
    OpenOfficeTile(w, "Btn06");
    w.Click("Windows/Podchinennie/Rows/Row1/Info");
}
void BusinessInfo(GameWorld& w) {
    OpenOfficeTile(w, "Btn04");
    w.Click("Windows/Buisnes/Rows/Row5/Info");
}
void StockInfo(GameWorld& w) {
    OpenOfficeTile(w, "Btn03");
    w.Click("Windows/Birja/Rows/Row1/Info");
}
void PropertyFine(GameWorld& w) {
    OpenOfficeTile(w, "Btn05");
    w.Click("Windows/LichImush/Rows/Row5/Button");
}
void DepositFine(GameWorld& w) {
    OpenOfficeTile(w, "Btn02");
    w.Click("Windows/Bank/Rows/Row1/Button");
    w.Type("Windows/Bank/PopupVklad/Input", "99999999");
}
void StockSellNotHeld(GameWorld& w) {
    OpenOfficeTile(w, "Btn03");
    w.Click("Windows/Birja/Rows/Row3/ButtonMinus");
    w.Type("Windows/Birja/PopupBuy/Input", "40");
}

// The history window over the forty-year life.
void LifeHistoryWindow(GameWorld& w) {
    FortyYearLife(w);
    if (::testing::Test::HasFatalFailure()) return;
    w.Click("Windows/Main/ButtonHistory");
}

const Screen kScreens[] = {
    {"start_menu", [](GameWorld& w) { w.ReachStartMenu(); }, "StartMenu/Caption"},
    {"age_window",
     [](GameWorld& w) {
         w.ReachStartMenu();
         w.Click("StartMenu/PanelNewGame/ButtonGo");
     },
     "AgeMenu/Caption"},
    {"main_screen",
     [](GameWorld& w) {
         w.StartNewGame();
         w.Click("Windows/Main/ButtonNext");
     },
     "Windows/Main/Caption"},
    {"continue_or_new",
     [](GameWorld& w) {
         w.ReachStartMenu();
         w.Click("StartMenu/PanelNewGame/ButtonGo");
         w.Type("AgeMenu/Card/Input", "30");
         w.Click("AgeMenu/Card/ButtonGo");
     },
     "Windows/Main/NewGamePanel/Panel/Caption"},
    {"annual_report",
     [](GameWorld& w) {
         w.StartNewGame();
         for (int step = 0; step < 4; ++step) w.Click("Windows/Main/ButtonNext");
     },
     "Windows/Finance/PopupNewYear/Panel/Question"},
    {"year_verdict",
     [](GameWorld& w) {
         w.StartNewGame();
         for (int step = 0; step < 4; ++step) w.Click("Windows/Main/ButtonNext");
         w.Click("Windows/Finance/PopupNewYear/Panel/ButtonPay");
     },
     "Popups/Popup/Panel/Message"},
    {"finance", [](GameWorld& w) { OpenOfficeTile(w, "Btn01"); }, "Windows/Finance/Caption"},
    {"bank", [](GameWorld& w) { OpenOfficeTile(w, "Btn02"); }, "Windows/Bank/Caption"},
    {"bank_deposit",
     [](GameWorld& w) {
         OpenOfficeTile(w, "Btn02");
         w.Click("Windows/Bank/Rows/Row1/Button");
     },
     "Windows/Bank/PopupVklad/Caption"},
    {"bank_credit",
     [](GameWorld& w) {
         OpenOfficeTile(w, "Btn02");
         w.Click("Windows/Bank/Rows/Row3/Button");
         w.Type("Windows/Bank/PopupKredit/Year", "3");
     },
     "Windows/Bank/PopupKredit/Caption"},
    {"stock_exchange", [](GameWorld& w) { OpenOfficeTile(w, "Btn03"); }, "Windows/Birja/Caption"},
    {"stock_trade",
     [](GameWorld& w) {
         OpenOfficeTile(w, "Btn03");
         w.Click("Windows/Birja/Rows/Row2/ButtonPlus");
     },
     "Windows/Birja/PopupBuy/Caption"},
    {"stock_allowance",
     [](GameWorld& w) {
         OpenOfficeTile(w, "Btn03");
         kariera::Wallet::Set(w.gp().money, 100000);
         w.Click("Windows/Birja/Rows/Row0/ButtonPlus");
         w.Type("Windows/Birja/PopupBuy/Input", "26");
         w.Click("Windows/Birja/PopupBuy/ButtonOk");
     },
     "Windows/Birja/PopupTrim/Caption"},
    {"businesses", [](GameWorld& w) { OpenOfficeTile(w, "Btn04"); }, "Windows/Buisnes/Caption"},
    {"businesses_popup", BusinessesPopup, "Windows/Buisnes/PopupBuy/Text"},
    {"property", [](GameWorld& w) { OpenOfficeTile(w, "Btn05"); }, "Windows/LichImush/Caption"},
    {"property_popup",
     [](GameWorld& w) {
         OpenOfficeTile(w, "Btn05");
         w.Click("Windows/LichImush/Rows/Row5/Button");
     },
     "Windows/LichImush/PopupBuy/Text"},
    {"staff", [](GameWorld& w) { OpenOfficeTile(w, "Btn06"); }, "Windows/Podchinennie/Caption"},
    {"staff_popup", StaffPopup, "Windows/Podchinennie/PopupBuy/Text"},
    {"society", [](GameWorld& w) { OpenOfficeTile(w, "Btn07"); }, "Windows/Obshestvo/Caption"},
    {"victory",
     [](GameWorld& w) {
         w.StartNewGame();
         w.Click("Windows/Main/Grid/Btn07");
         w.objects().victoryWindow->SetActive(true);  // as a won election at the top status does
     },
     "Windows/Victory/Caption"},
    {"wheel_spinning",
     [](GameWorld& w) {
         OpenWheel(w, 2);
         w.Seconds(1.0f);
         EXPECT_TRUE(w.objects().wheel->wheel_processing);
     },
     "Wheel/Panel/Caption"},
    {"wheel_prize", WinAPrize, "Wheel/PrizePopup/Panel/Caption"},
    {"wheel_no_gems", [](GameWorld& w) { OpenWheel(w, 0); }, "Wheel/Panel/StateAds/Text"},
    // The year end and the bank's status, in both languages.
    {"year_end_report_en",
     ReportWithCredit,
     "Windows/Finance/PopupNewYear/Panel/Question",
     "en",
     "Windows/Finance/PopupNewYear",
     {"Windows/Finance/Rows", "Windows/Finance/Worth"}},
    {"year_end_report_ru",
     ReportWithCredit,
     "Windows/Finance/PopupNewYear/Panel/Question",
     "ru",
     "Windows/Finance/PopupNewYear",
     {"Windows/Finance/Rows", "Windows/Finance/Worth"}},
    {"bank_credit_status_en", BankWithCredit, "Windows/Bank/Credit/Value", "en"},
    {"bank_credit_status_ru", BankWithCredit, "Windows/Bank/Credit/Value", "ru"},
    {"office_protection_en", OfficeProtection, "Windows/Main/Protection/Caption", "en"},
    {"office_protection_ru", OfficeProtection, "Windows/Main/Protection/Caption", "ru"},
    {"property_info_en", PropertyInfo, "Windows/LichImush/InfoSheet/Text", "en"},
    {"property_info_ru", PropertyInfo, "Windows/LichImush/InfoSheet/Text", "ru"},
    {"staff_info_en", StaffInfo, "Windows/Podchinennie/InfoSheet/Text", "en"},
    {"staff_info_ru", StaffInfo, "Windows/Podchinennie/InfoSheet/Text", "ru"},
    {"businesses_info_en", BusinessInfo, "Windows/Buisnes/InfoSheet/Text", "en"},
    {"businesses_info_ru", BusinessInfo, "Windows/Buisnes/InfoSheet/Text", "ru"},
    {"stock_info_en", StockInfo, "Windows/Birja/InfoSheet/Text", "en"},
    {"stock_info_ru", StockInfo, "Windows/Birja/InfoSheet/Text", "ru"},
    {"property_fine_en", PropertyFine, "Windows/LichImush/PopupBuy/Text", "en"},
    {"property_fine_ru", PropertyFine, "Windows/LichImush/PopupBuy/Text", "ru"},
    {"bank_deposit_fine_en", DepositFine, "Windows/Bank/PopupVklad/Caption", "en"},
    {"bank_deposit_fine_ru", DepositFine, "Windows/Bank/PopupVklad/Caption", "ru"},
    {"stock_sell_not_held_en", StockSellNotHeld, "Windows/Birja/PopupBuy/Bottom", "en"},
    {"stock_sell_not_held_ru", StockSellNotHeld, "Windows/Birja/PopupBuy/Bottom", "ru"},
    {"advert_overlay",
     [](GameWorld& w) {
         OpenWheel(w, 0);
         w.Click("Wheel/Panel/StateAds/ButtonAdvert");
     },
     "Advert/Overlay/Panel/Caption"},
    {"start_over_question", StartOverQuestion, "Windows/Main/NewGamePanel/ConfirmNew/Text"},
    // The deals' questions with the cash they leave, the society's cost cue and the question before
    // a stored game is deleted, in Russian.
    {"businesses_popup_ru", BusinessesPopup, "Windows/Buisnes/PopupBuy/Text", "ru"},
    {"staff_popup_ru", StaffPopup, "Windows/Podchinennie/PopupBuy/Text", "ru"},
    {"society_ru", [](GameWorld& w) { OpenOfficeTile(w, "Btn07"); }, "Windows/Obshestvo/Caption", "ru"},
    {"start_over_question_ru", StartOverQuestion, "Windows/Main/NewGamePanel/ConfirmNew/Text", "ru"},
    {"history_en", LifeHistoryWindow, "Windows/History/Caption", "en"},
    {"history_ru", LifeHistoryWindow, "Windows/History/Caption", "ru"},
    {"language_window", [](GameWorld& w) { OpenOfficeTile(w, "Btn12"); }, "LanguageWindow/Panel/Caption"},
    {"achievements", [](GameWorld& w) { OpenOfficeTile(w, "Btn09"); }, "GamesServiceAchievements/Title"},
    {"leaderboards", [](GameWorld& w) { OpenOfficeTile(w, "Btn10"); }, "GamesServiceLeaderboards/Title"},
    {"settings",
     [](GameWorld& w) {
         w.StartNewGame();
         w.Click("Windows/Main/ButtonSettings");
     },
     "Windows/Settings/Panel/Caption"},
    {"settings_ru",
     [](GameWorld& w) {
         w.StartNewGame();
         w.Click("Windows/Main/ButtonSettings");
         w.Click("Windows/Settings/Panel/Languages/ButtonRussian");
     },
     "Windows/Settings/Panel/Caption"},
};

class Screenshots : public ::testing::TestWithParam<Screen> {};

// How many distinct colours (in steps of 16 per channel) the picture has.
std::size_t DistinctColours(const engine::sdl::Pixmap& image) {
    std::set<int> colours;
    for (int y = 0; y < image.height; y += 2) {
        for (int x = 0; x < image.width; x += 2) {
            const std::uint8_t* p = image.at(x, y);
            colours.insert((p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4));
        }
    }
    return colours.size();
}

// Pixels that differ between two pictures inside a canvas rectangle (y up, as PixelProbe reads it).
int DifferingPixels(const engine::sdl::Pixmap& a, const engine::sdl::Pixmap& b, const engine::Rect& rect) {
    const int left = static_cast<int>(rect.x);
    const int right = static_cast<int>(rect.x + rect.width);
    const int top = a.height - static_cast<int>(rect.y + rect.height);
    const int bottom = a.height - static_cast<int>(rect.y);
    int n = 0;
    for (int y = std::max(top, 0); y < std::min(bottom, a.height); ++y) {
        for (int x = std::max(left, 0); x < std::min(right, a.width); ++x) {
            if (!std::equal(a.at(x, y), a.at(x, y) + 4, b.at(x, y))) ++n;
        }
    }
    return n;
}

TEST_P(Screenshots, RenderWithTheirCaption) {
    const Screen& screen = GetParam();
    const kariera::PrizeCatalogue prizes = GamePrizes();
    GameWorld world(false, screen.language, &prizes);
    screen.reach(world);
    world.Frames(2);

    TempDir dir;
    const fs::path file = dir.path() / (std::string(screen.name) + ".png");
    std::string error;
    ASSERT_TRUE(engine::sdl::RenderToPng(world.scene, fs::path(KARIERA_SOURCE_DIR) / "assets", file, error)) << error;
    const auto image = engine::sdl::OffscreenRenderer::ReadPng(file);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, 540);
    ASSERT_EQ(image->height, 960);
    EXPECT_GT(DistinctColours(*image), 40u) << "the screen looks blank";

    engine::GameObject* caption = world.Find(screen.caption);
    ASSERT_TRUE(caption && caption->activeInHierarchy()) << screen.caption;
    const auto* text = caption->GetComponent<engine::Text>();
    ASSERT_TRUE(text);
    EXPECT_FALSE(text->text().empty());
    const engine::Rect rect = caption->transform().worldRect();
    const testsupport::PixelProbe probe{*image, 40};
    EXPECT_GT(probe.Count(text->color(), rect), 60) << "the caption's text is not drawn in its place";
    if (!HasFailure()) {
        const fs::path kept = fs::path(KARIERA_BINARY_DIR) / "screenshots";
        fs::create_directories(kept);
        fs::copy_file(file, kept / file.filename(), fs::copy_options::overwrite_existing);
    }

    if (!screen.popup) return;
    engine::GameObject* popup = world.Find(screen.popup);
    ASSERT_TRUE(popup && popup->activeInHierarchy()) << screen.popup;
    popup->SetActive(false);
    const fs::path bare = dir.path() / (std::string(screen.name) + "_without_popup.png");
    ASSERT_TRUE(engine::sdl::RenderToPng(world.scene, fs::path(KARIERA_SOURCE_DIR) / "assets", bare, error)) << error;
    const auto without = engine::sdl::OffscreenRenderer::ReadPng(bare);
    ASSERT_TRUE(without);
    for (const char* path : screen.uncovered) {
        engine::GameObject* object = world.Find(path);
        ASSERT_TRUE(object) << path;
        EXPECT_EQ(DifferingPixels(*image, *without, object->transform().worldRect()), 0)
            << "the popup draws over " << path;
    }
}

// The forty-year life's chart, read back in both languages: each line's ink lies inside the plot
// (less than its thickness beyond), there is plenty of it, and every axis label is drawn legibly
// inside its rectangle.
TEST(HistoryScreenshot, AFortyYearLifeIsDrawnInsideItsChart) {
    const kariera::PrizeCatalogue prizes = GamePrizes();
    for (const char* language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        GameWorld world(false, language, &prizes);
        LifeHistoryWindow(world);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        world.Frames(2);
        engine::sdl::OffscreenRenderer renderer(fs::path(KARIERA_SOURCE_DIR) / "assets");
        renderer.Render(world.scene, true);
        const engine::sdl::Pixmap full = renderer.Pixels();

        const engine::Rect plot = world.Find("Windows/History/Chart/Plot")->transform().worldRect();
        const engine::Rect card = world.Find("Windows/History/Chart")->transform().worldRect();
        const engine::Rect margin{plot.x - 3, plot.y - 3, plot.width + 6, plot.height + 6};
        for (const char* line : {"Worth", "Cash"}) {
            SCOPED_TRACE(line);
            engine::GameObject* object = world.Find(std::string("Windows/History/Chart/Plot/") + line);
            object->SetActive(false);
            renderer.Render(world.scene, true);
            const engine::sdl::Pixmap without = renderer.Pixels();
            object->SetActive(true);
            const int everywhere = DifferingPixels(full, without, {0, 0, 540, 960});
            EXPECT_GT(DifferingPixels(full, without, plot), 300) << "the line is hardly drawn";
            EXPECT_EQ(DifferingPixels(full, without, margin), everywhere) << "the line is drawn outside the plot";
            EXPECT_EQ(DifferingPixels(full, without, card), everywhere);
        }
        const testsupport::PixelProbe probe{full, 40};
        for (const std::string label : {"Money0", "Money2", "Money4", "Year0", "Year2"}) {
            const auto* text = world.Find("Windows/History/Chart/Plot/" + label)->GetComponent<engine::Text>();
            ASSERT_FALSE(text->text().empty()) << label;
            EXPECT_GT(probe.Count(text->color(), text->transform().worldRect()), 15) << label << ": " << text->text();
        }
    }
}

// A profile name of a megabyte: the start menu and then the bottom panel are drawn as with any
// name, the label showing as much of it as fits and the game keeping the whole.
TEST(StartFlow, AMegabytePlayerNameIsDrawnAndTheGameGoesOn) {
    const std::string name(1 << 20, 'N');
    GameWorld world(false, "en", nullptr, {}, name);
    engine::sdl::OffscreenRenderer renderer(std::filesystem::path(KARIERA_SOURCE_DIR) / "assets");
    ASSERT_TRUE(renderer.ok()) << renderer.error();
    world.ReachStartMenu();
    EXPECT_TRUE(world.Shown("StartMenu"));
    EXPECT_TRUE(world.Reachable("StartMenu/PanelNewGame/ButtonGo"));
    EXPECT_TRUE(renderer.Render(world.scene, true));

    world.StartNewGame();
    world.Seconds(7.0f);
    ASSERT_TRUE(world.Shown("PanelBottom/PlayerName"));
    EXPECT_EQ(world.TextOf("PanelBottom/PlayerName"), name);
    EXPECT_TRUE(renderer.Render(world.scene, true));
    const auto* label = world.Find("PanelBottom/PlayerName")->GetComponent<engine::Text>();
    const testsupport::PixelProbe probe{renderer.Pixels(), 40};
    EXPECT_GT(probe.Count(label->color(), label->transform().worldRect()), 60) << "the name is drawn in its place";
    EXPECT_TRUE(world.Shown("Windows/Main"));
}

// Every shown label of the object, and of its children.
void ShownLabels(engine::GameObject& object, std::vector<engine::Text*>& labels) {
    if (!object.activeInHierarchy()) return;
    if (auto* text = object.GetComponent<engine::Text>(); text && !text->text().empty()) labels.push_back(text);
    for (const auto& child : object.children()) ShownLabels(*child, labels);
}

// Why the drawn `lines` of a label showing `shown` (its text without markup) break a word or an
// amount, or nothing when each break falls on spaces or a line break of the text and leaves every
// amount whole: a currency sign apart from its figure ("$ 1994"), a slash between figures
// ("$13537 / 1755") and a figure with its unit ("12.50 M", "30 %") stay on one line.
std::optional<std::string> BadBreak(const std::string& shown, const std::vector<std::string>& lines) {
    // A word without its leading signs (the typographic minus read as '-').
    auto withoutSigns = [](std::string word) {
        for (std::size_t at; (at = word.find("−")) != std::string::npos;)
            word.replace(at, std::string("−").size(), "-");
        return word.substr(std::min(word.find_first_not_of("+-"), word.size()));
    };
    // "$1994", "-500", "$-42", "12.50", "3988.", "30%"
    auto figure = [&withoutSigns](const std::string& word) {
        std::string w = withoutSigns(word);
        if (!w.empty() && w[0] == '$') w = withoutSigns(w.substr(1));
        if (w.empty() || w[0] < '0' || w[0] > '9') return false;
        if (w.back() == '%') w.pop_back();
        return w.find_first_not_of("0123456789.,") == std::string::npos;
    };
    auto sign = [&withoutSigns](const std::string& word) { return withoutSigns(word) == "$"; };
    auto unit = [](const std::string& word) { return word == "%" || word == "M" || word == "млн"; };
    auto lastWord = [](const std::string& line) { return line.substr(line.find_last_of(' ') + 1); };
    auto firstWord = [](const std::string& line) { return line.substr(0, line.find(' ')); };
    std::size_t at = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (shown.compare(at, lines[i].size(), lines[i]) != 0) return "a line that is not the text: " + lines[i];
        at += lines[i].size();
        if (i + 1 == lines.size()) break;
        const std::size_t spaces = std::min(shown.find_first_not_of(' ', at), shown.size()) - at;
        at += spaces;
        if (at < shown.size() && shown[at] == '\n') {
            ++at;
            continue;
        }
        const std::string before = lastWord(lines[i]);
        const std::string after = firstWord(lines[i + 1]);
        const std::string where = "\"" + lines[i] + "\" / \"" + lines[i + 1] + "\"";
        if (spaces == 0) return "a word broken: " + where;
        const bool amount = (sign(before) && figure(after)) || (before == "/" && figure(after)) ||
                            (after == "/" && figure(before)) || (figure(before) && unit(after));
        if (amount) return "an amount broken: " + where;
    }
    return std::nullopt;
}

// The window an object belongs to: the object right below the canvas ("Wheel", "PanelTop"), or for
// the game's windows, which lie together under "Windows", the window itself ("Windows/Bank").
const engine::GameObject* WindowOf(const engine::GameObject& object) {
    std::vector<const engine::GameObject*> chain;
    for (const engine::GameObject* o = &object; o; o = o->parent()) chain.push_back(o);
    if (chain.size() < 3) return chain.front();  // chain.back() is the canvas
    const engine::GameObject* top = chain[chain.size() - 2];
    return top->name() == "Windows" ? chain[chain.size() - 3] : top;
}

// Where a label's text is drawn: a box of the drawn size, placed in the label's rectangle by its
// alignment, in canvas units (y up).
engine::Rect TextBox(const engine::Text& label, const engine::sdl::OffscreenRenderer::DrawnLabel& drawn) {
    const engine::Rect r = label.transform().worldRect();
    const auto anchor = static_cast<int>(label.alignment());
    const int column = anchor % 3;  // left, centre, right
    const int row = anchor / 3;     // upper, middle, lower
    const float x = column == 0 ? r.x : column == 1 ? r.x + (r.width - drawn.width) / 2 : r.x + r.width - drawn.width;
    const float top = row == 0 ? r.y + r.height : row == 1 ? r.y + r.height / 2 + drawn.height / 2 : r.y + drawn.height;
    return {x, top - drawn.height, drawn.width, drawn.height};
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Whether `ancestor` is `object` or holds it.
bool IsAncestor(const engine::GameObject* ancestor, const engine::GameObject& object) {
    for (const engine::GameObject* o = &object; o; o = o->parent()) {
        if (o == ancestor) return true;
    }
    return false;
}

// The shown objects in the order they are drawn (each before its children, siblings in order).
void DrawOrder(engine::GameObject& object, std::vector<engine::GameObject*>& order) {
    if (!object.activeInHierarchy()) return;
    order.push_back(&object);
    for (const auto& child : object.children()) DrawOrder(*child, order);
}

// The pixels of a label's letters: where a frame with it alone differs from the frame with no label.
struct Ink {
    std::vector<int> pixels;  // y * width + x, ascending

    // Whether the letters touch another label's: some pixel of one is next to or on one of the other.
    [[nodiscard]] bool Meets(const Ink& other, int width) const {
        std::set<int> near;
        for (const int p : pixels) {
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) near.insert(p + dy * width + dx);
            }
        }
        return std::any_of(other.pixels.begin(), other.pixels.end(), [&near](int p) { return near.count(p) > 0; });
    }
};

Ink InkOf(const engine::sdl::Pixmap& frame, const engine::sdl::Pixmap& bare) {
    Ink ink;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            if (!std::equal(frame.at(x, y), frame.at(x, y) + 4, bare.at(x, y)))
                ink.pixels.push_back(y * frame.width + x);
        }
    }
    return ink;
}

// At every text size (100, 125 and 150 %) and in both languages, each label of every screen
// draws inside its rectangle (drawn alone in a colour of its own, no ink of it falls outside), clear
// of every other label's letters, and breaks its lines only between words, never inside a word or an amount: a label
// that would not fit whole is drawn smaller.
class TextSize : public ::testing::TestWithParam<Screen> {};

TEST_P(TextSize, EveryLabelStaysInsideItsRectOnWholeWords) {
    constexpr engine::Color kAlone = engine::Color::FromRgba8(0xFF, 0x30, 0xA0);  // no screen uses it
    const kariera::PrizeCatalogue prizes = GamePrizes();
    const Screen& screen = GetParam();
    for (const char* language : {"en", "ru"}) {
        for (const int percent : {100, 125, 150}) {
            SCOPED_TRACE(std::string(language) + " at " + std::to_string(percent) + " %");
            GameWorld world(false, language, &prizes);
            screen.reach(world);
            if (::testing::Test::HasFatalFailure()) return;
            services::PlayerSettings::Instance().SetTextSizePercent(percent);
            world.Seconds(1.0f);  // a count that pops when the window opens has settled
            std::vector<engine::Text*> labels;
            ShownLabels(world.scene.canvas(), labels);
            ASSERT_GT(labels.size(), 5u);
            std::vector<engine::Color> colours;
            for (engine::Text* label : labels) colours.push_back(label->color());

            engine::sdl::OffscreenRenderer renderer(fs::path(KARIERA_SOURCE_DIR) / "assets");
            renderer.Render(world.scene, true);
            std::vector<engine::GameObject*> order;
            DrawOrder(world.scene.canvas(), order);
            for (engine::Text* label : labels) {
                const auto drawn = renderer.Drawn(*label);
                const auto bad = BadBreak(engine::StripRichText(label->text()), drawn.lines);
                EXPECT_FALSE(bad) << label->gameObject().name() << ": " << *bad;
                // Nothing beside it is drawn over its text (a button or an icon next to it; a popup
                // over its window may cover it).
                const engine::Rect box = TextBox(*label, drawn);
                const auto at = std::find(order.begin(), order.end(), &label->gameObject());
                for (auto later = at + 1; later != order.end(); ++later) {
                    const auto* image = (*later)->GetComponent<engine::Image>();
                    if (!image || image->color().a == 0.0f || WindowOf(**later) == *later ||
                        !IsAncestor((*later)->parent(), label->gameObject())) {
                        continue;
                    }
                    EXPECT_FALSE(Overlap(box, (*later)->transform().worldRect()))
                        << label->gameObject().name() << " (" << label->text() << ") is drawn under "
                        << (*later)->name();
                }
            }
            // Hidden by their alpha alone: a focused field's caret keeps its label's colour, opaque, so
            // the bare frame must draw it as every frame below does.
            for (std::size_t j = 0; j < labels.size(); ++j) {
                engine::Color hidden = colours[j];
                hidden.a = 0.0f;
                labels[j]->SetColor(hidden);
            }
            renderer.Render(world.scene, true);
            const engine::sdl::Pixmap bare = renderer.Pixels();
            std::vector<Ink> ink(labels.size());
            for (std::size_t i = 0; i < labels.size(); ++i) {
                for (std::size_t j = 0; j < labels.size(); ++j) {
                    engine::Color c = j == i ? kAlone : colours[j];
                    if (j != i) c.a = 0.0f;
                    labels[j]->SetColor(c);
                }
                renderer.Render(world.scene, true);
                const engine::sdl::Pixmap frame = renderer.Pixels();
                const engine::Rect rect = labels[i]->transform().worldRect();
                const testsupport::PixelProbe probe{frame};
                EXPECT_EQ(probe.Count(kAlone, rect, false), 0)
                    << labels[i]->gameObject().name() << ": " << labels[i]->text();
                ink[i] = InkOf(frame, bare);
            }
            // No label's letters run into another's of the same window (a window over another may
            // let the one below show through).
            for (std::size_t i = 0; i < labels.size(); ++i) {
                for (std::size_t j = i + 1; j < labels.size(); ++j) {
                    if (WindowOf(labels[i]->gameObject()) != WindowOf(labels[j]->gameObject())) continue;
                    EXPECT_FALSE(ink[i].Meets(ink[j], bare.width))
                        << labels[i]->gameObject().name() << " (" << labels[i]->text() << ") runs into "
                        << labels[j]->gameObject().name() << " (" << labels[j]->text() << ")";
                }
            }
        }
    }
}

// The screens reached in one language only are those of another row in the other.
INSTANTIATE_TEST_SUITE_P(Game, TextSize, ::testing::ValuesIn([] {
                             std::vector<Screen> screens;
                             for (const Screen& screen : kScreens) {
                                 if (std::string(screen.language) == "en") screens.push_back(screen);
                             }
                             return screens;
                         }()),
                         [](const auto& row) { return std::string(row.param.name); });

INSTANTIATE_TEST_SUITE_P(Game, Screenshots, ::testing::ValuesIn(kScreens),
                         [](const auto& row) { return std::string(row.param.name); });

// The pictures the AppStream metadata shows are rows of the table above, so a build has made each.
TEST(StoreScreenshots, AreRowsOfTheTable) {
    std::ifstream in(fs::path(KARIERA_SOURCE_DIR) / "assets/desktop/com.corvane.kariera.metainfo.xml.in");
    ASSERT_TRUE(in);
    const std::string metainfo{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::regex image(R"(<image[^>]*>@KARIERA_SCREENSHOT_URL@/([a-z0-9_]+)\.png</image>)");
    std::set<std::string> rows;
    for (const Screen& screen : kScreens) rows.insert(screen.name);
    std::size_t shown = 0;
    for (auto it = std::sregex_iterator(metainfo.begin(), metainfo.end(), image); it != std::sregex_iterator(); ++it) {
        ++shown;
        EXPECT_TRUE(rows.count((*it)[1].str())) << (*it)[1].str() << " is no row of the screenshot table";
    }
    // Every image is one of those: none points elsewhere.
    const std::regex anyImage("<image[ >]");
    const auto images =
        std::distance(std::sregex_iterator(metainfo.begin(), metainfo.end(), anyImage), std::sregex_iterator());
    EXPECT_GT(shown, 0u);
    EXPECT_EQ(static_cast<std::ptrdiff_t>(shown), images) << "an image of the metadata is not a picture of the table";
}

// The keyboard focus in the office: a ring of its own colour around the focused tile, and nowhere
// else on the screen.
TEST(FocusRingScreenshot, RingsTheFocusedOfficeTile) {
    using engine::sdl::FocusRing;
    const kariera::PrizeCatalogue prizes = GamePrizes();
    GameWorld world(false, "en", &prizes);
    world.StartNewGame();
    engine::EventSystem events(world.scene);
    ASSERT_TRUE(events.KeyDown(engine::Key::Tab));  // the history button left of the caption
    ASSERT_TRUE(events.KeyDown(engine::Key::Tab));  // the protections beside it
    ASSERT_TRUE(events.KeyDown(engine::Key::Tab));  // the settings gear beside the caption
    ASSERT_TRUE(events.KeyDown(engine::Key::Tab));  // the first tile
    ASSERT_TRUE(events.KeyDown(engine::Key::Down));
    world.Frames(2);
    engine::GameObject* tile = world.Find("Windows/Main/Grid/Btn04");
    ASSERT_TRUE(tile);
    ASSERT_EQ(events.keyboardFocus(), tile->GetComponent<engine::Selectable>());

    TempDir dir;
    const fs::path file = dir.path() / "office_focus.png";
    std::string error;
    ASSERT_TRUE(engine::sdl::RenderToPng(world.scene, fs::path(KARIERA_SOURCE_DIR) / "assets", file, error)) << error;
    const auto image = engine::sdl::OffscreenRenderer::ReadPng(file);
    ASSERT_TRUE(image);
    const testsupport::PixelProbe probe{*image, 8};
    const engine::Rect r = tile->transform().worldRect();
    const float out = FocusRing::kGap + FocusRing::kWidth + 1.0f;
    const engine::Rect ring{r.x - out, r.y - out, r.width + 2 * out, r.height + 2 * out};
    const int around = probe.Count(FocusRing::kColor, ring);
    EXPECT_GT(around, static_cast<int>(2 * (r.width + r.height) * FocusRing::kWidth * 0.9f));
    EXPECT_EQ(probe.Count(FocusRing::kColor, r), 0) << "the tile itself is not painted over";
    EXPECT_EQ(probe.CountAll(FocusRing::kColor), around) << "no ring colour elsewhere";
}

}  // namespace
}  // namespace scene::testing
