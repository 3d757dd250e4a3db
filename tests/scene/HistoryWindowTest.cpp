// The history window and the victory window's life summary over a stored history: the chart's
// axis and marks, the chronicle in players' words and its scrolling, the export button, and what
// the window says when the history cannot be kept.

#include "GameWorld.h"

#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/Polyline.h"
#include "navigation/HistoryChart.h"
#include "navigation/HistoryChronicle.h"
#include "navigation/UIMenuHistory.h"
#include "services/Database.h"
#include "services/LifeHistory.h"
#include "services/SettingsStore.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>

namespace scene::testing {
namespace {

using kariera::HistoryChart;
using services::YearEvent;
using services::YearRecord;

// Three years of a life: a business bought, an election won and a misfortune, then a sale.
std::vector<YearRecord> ThreeYears() {
    return {
        {2030, 30, 0, 2000, 0, 0, 9000, 12000, -3000, {{"business_bought", "", 1, 0, 7000}, {"year_good"}}},
        {2031,
         31,
         1,
         -500,
         0,
         4000,
         15000,
         0,
         0,
         {{"election_won", "", 1, 0, 10000}, {"misfortune", "PipecSud", -1, 0, 2500}}},
        {2032, 32, 1, 30000, 0, 0, 30000, 0, 0, {{"business_sold", "", 1, 0, 8000}}},
    };
}

void Store(const std::vector<YearRecord>& records) {
    services::LifeHistory history(services::SettingsStore::Instance());
    for (const YearRecord& r : records) ASSERT_TRUE(history.Append(r));
}

std::string TextAt(const GameWorld& world, const std::string& path) {
    const engine::GameObject* object = world.Find(path);
    const auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
}

bool Interactable(const GameWorld& world, const std::string& path) {
    const engine::GameObject* object = world.Find(path);
    return object && object->GetComponent<engine::Button>()->interactable();
}

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(HistoryChart, TheMoneyAxisTakesRoundStepsThatCoverTheRangeAndZero) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    struct Case {
        std::int64_t lo, hi;
        std::int64_t low, step;
    };
    const Case table[] = {
        {0, 0, 0, 1},  // nothing yet: a unit axis
        {0, 4, 0, 1},
        {0, 5, 0, 2},
        {0, 9000, 0, 2500},
        {0, 10001, 0, 3000},
        {500, 30000, 0, 10000},        // a range above zero still starts at zero
        {-500, 30000, -10000, 10000},  // below zero the low is a whole step
        {-300000, 845676, -300000, 300000},
        {-1, -1, -1, 1},
        {kMin, kMax, -4000000000, 2000000000},
    };
    for (const Case& c : table) {
        const HistoryChart::Axis axis = HistoryChart::ScaleFor(c.lo, c.hi, 4);
        EXPECT_EQ(axis.low, c.low) << c.lo << ".." << c.hi;
        EXPECT_EQ(axis.step, c.step) << c.lo << ".." << c.hi;
        EXPECT_LE(axis.low, std::min<std::int64_t>(c.lo, 0));
        EXPECT_GE(axis.low + 4 * axis.step, c.hi);
    }
}

TEST(HistoryWindow, TheOfficeOpensTheChartAndTheChronicleOfTheStoredYears) {
    GameWorld world;
    world.StartNewGame();
    Store(ThreeYears());
    world.Click("Windows/Main/ButtonHistory");
    ASSERT_TRUE(world.Shown("Windows/History"));
    EXPECT_FALSE(world.Shown("Windows/Main"));

    // The chart: round money steps up from zero's step below, the years, the status change marked.
    EXPECT_EQ(TextAt(world, "Windows/History/Chart/Plot/Money0"), "-10000");
    EXPECT_EQ(TextAt(world, "Windows/History/Chart/Plot/Money4"), "30000");
    EXPECT_EQ(TextAt(world, "Windows/History/Chart/Plot/Year0"), "2030");
    EXPECT_EQ(TextAt(world, "Windows/History/Chart/Plot/Year2"), "2032");
    EXPECT_FALSE(world.Shown("Windows/History/Chart/Plot/Empty"));
    ASSERT_TRUE(world.Shown("Windows/History/Chart/Plot/Mark0"));
    EXPECT_FALSE(world.Shown("Windows/History/Chart/Plot/Mark1"));
    EXPECT_EQ(TextAt(world, "Windows/History/Chart/Plot/Mark0/Label"), world.gp().StatusName(1));
    const auto& mark = world.Find("Windows/History/Chart/Plot/Mark0")->transform();
    EXPECT_FLOAT_EQ(mark.anchorMin().x, 0.5f);              // the second of three years
    EXPECT_FLOAT_EQ(mark.anchorMin().y, 25000.0f / 40000);  // its worth on the axis
    const auto* worth = world.Find("Windows/History/Chart/Plot/Worth")->GetComponent<engine::Polyline>();
    ASSERT_EQ(worth->points().size(), 3u);
    EXPECT_FLOAT_EQ(worth->points()[2].x, 1.0f);
    EXPECT_FLOAT_EQ(worth->points()[2].y, 1.0f);
    const auto* cash = world.Find("Windows/History/Chart/Plot/Cash")->GetComponent<engine::Polyline>();
    EXPECT_FLOAT_EQ(cash->points()[1].y, 9500.0f / 40000);

    // The chronicle, newest year first, in the player's words.
    const std::vector<std::string> expected{
        "<color=#FFCD00FF>2032 · age 32 · " + world.gp().StatusName(1) + "</color>",
        "<color=#A9B6CCFF>Worth $30000 · cash $30000</color>",
        "• Business sold: Bar, $8000",
        "<color=#FFCD00FF>2031 · age 31 · " + world.gp().StatusName(1) + "</color>",
        "<color=#A9B6CCFF>Worth $15000 · cash $-500</color>",
        "• Won the election: now " + world.gp().StatusName(1),
        "• Lost a lawsuit: $2500",
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(TextAt(world, "Windows/History/Chronicle/Row" + std::to_string(i)), expected[i]) << i;
    }
    EXPECT_FALSE(Interactable(world, "Windows/History/Chronicle/ButtonNewer"));

    // Eleven lines through seven rows: the arrow and the wheel stop at the oldest line.
    world.Click("Windows/History/Chronicle/ButtonOlder");
    EXPECT_EQ(TextAt(world, "Windows/History/Chronicle/Row6"), "• A good year: the report closed in profit");
    EXPECT_EQ(TextAt(world, "Windows/History/Chronicle/Row5"), "• Business bought: Bar, $7000");
    EXPECT_FALSE(Interactable(world, "Windows/History/Chronicle/ButtonOlder"));
    engine::Input::SetPrimaryPointer(false, world.Find("Windows/History/Chronicle")->transform().worldRect().center());
    engine::Input::AddScroll(2.0f);  // up: towards the newer years, past the newest line
    world.Frames(1);
    EXPECT_EQ(world.Find("Windows/History/Chronicle")->GetComponent<kariera::HistoryChronicle>()->offset(), 0);

    // A change of language turns the words at once.
    services::Localization::Instance().SetLanguage("ru");
    world.Frames(1);
    EXPECT_EQ(TextAt(world, "Windows/History/Chronicle/Row2"), "• Продан бизнес: Бар, $8000");

    world.Click("Windows/History/ButtonExit");
    EXPECT_TRUE(world.Shown("Windows/Main"));
    EXPECT_FALSE(world.Shown("Windows/History"));
}

// `count` quiet years from 2030 on, the worth growing.
std::vector<YearRecord> QuietYears(int count) {
    std::vector<YearRecord> years;
    for (int i = 0; i < count; ++i) years.push_back({2030 + i, 30 + i, 0, 1000 * i, 0, 0, 2000 * i, 0, 0, {}});
    return years;
}

// A short life names each year once along the foot, each label on its own year; the victory
// window's small chart too.
TEST(HistoryChart, EachYearLabelNamesItsOwnYearOnceAndSitsOnIt) {
    struct Case {
        int years;
        std::vector<std::string> full;   // Year0..2 of the history window
        std::vector<float> fullAt;       // where the named ones sit, a fraction of the plot
        std::vector<std::string> small;  // Year0..1 of the victory window
    };
    const Case cases[] = {
        {1, {"2030", "", ""}, {0.5f}, {"2030", ""}},
        {2, {"2030", "", "2031"}, {0.0f, 1.0f}, {"2030", "2031"}},
        {3, {"2030", "2031", "2032"}, {0.0f, 0.5f, 1.0f}, {"2030", "2032"}},
        {40, {"2030", "2050", "2069"}, {0.0f, 20.0f / 39, 1.0f}, {"2030", "2069"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.years);
        GameWorld world;
        world.StartNewGame();
        Store(QuietYears(c.years));
        world.Click("Windows/Main/ButtonHistory");
        std::vector<std::string> full;
        std::vector<float> at;
        for (int i = 0; i < 3; ++i) {
            const std::string path = "Windows/History/Chart/Plot/Year" + std::to_string(i);
            full.push_back(TextAt(world, path));
            if (!full.back().empty()) at.push_back(world.Find(path)->transform().anchorMin().x);
            EXPECT_EQ(Interactable(world, path), !full.back().empty()) << "a blank label chooses nothing";
        }
        EXPECT_EQ(full, c.full);
        ASSERT_EQ(at.size(), c.fullAt.size());
        for (std::size_t i = 0; i < at.size(); ++i) EXPECT_FLOAT_EQ(at[i], c.fullAt[i]) << i;

        world.objects().victoryWindow->SetActive(true);
        world.Frames(1);
        EXPECT_EQ((std::vector<std::string>{TextAt(world, "Windows/Victory/Life/Chart/Plot/Year0"),
                                            TextAt(world, "Windows/Victory/Life/Chart/Plot/Year1")}),
                  c.small);
    }
}

// In a forty-year life the thumb beside the chronicle shows where the view is and names the year
// at its top; Home and End (the chart's last and first year) and a tap on a year of the chart jump.
TEST(HistoryWindow, TheChronicleShowsWhereItIsAndJumpsToAChosenYear) {
    GameWorld world;
    world.StartNewGame();
    Store(QuietYears(40));  // three lines a year: 120 lines through seven rows
    world.Click("Windows/Main/ButtonHistory");
    const std::string chronicle = "Windows/History/Chronicle";
    const auto& thumb = world.Find(chronicle + "/Track/Thumb")->transform();
    const auto heading = [&](int row) { return TextAt(world, chronicle + "/Row" + std::to_string(row)); };
    const auto yearLine = [](int year) {
        return "<color=#FFCD00FF>" + std::to_string(year) + " · age " + std::to_string(year - 2000) + " · ";
    };
    EXPECT_EQ(TextAt(world, chronicle + "/Track/Thumb/Year"), "2069");
    EXPECT_FLOAT_EQ(thumb.anchorMax().y, 1.0f);
    EXPECT_FLOAT_EQ(thumb.anchorMax().y - thumb.anchorMin().y, 0.2f) << "a short view keeps a thumb that can be read";

    engine::EventSystem keys(world.scene);
    ASSERT_TRUE(keys.KeyDown(engine::Key::End));
    EXPECT_FLOAT_EQ(thumb.anchorMin().y, 0.0f);
    EXPECT_EQ(heading(4).rfind(yearLine(2030), 0), 0u) << heading(4);  // the first year, at the foot
    EXPECT_FALSE(Interactable(world, chronicle + "/ButtonOlder"));

    world.Click("Windows/History/Chart/Plot/Year1");
    EXPECT_EQ(heading(0).rfind(yearLine(2050), 0), 0u) << heading(0);
    EXPECT_EQ(TextAt(world, chronicle + "/Track/Thumb/Year"), "2050");
    const float middle = (thumb.anchorMin().y + thumb.anchorMax().y) / 2;
    EXPECT_NEAR(middle, 0.5f, 0.05f) << "nineteen years down of forty";

    ASSERT_TRUE(keys.KeyDown(engine::Key::Home));
    EXPECT_EQ(heading(0).rfind(yearLine(2069), 0), 0u) << heading(0);
    EXPECT_FALSE(Interactable(world, chronicle + "/ButtonNewer"));
    EXPECT_FLOAT_EQ(thumb.anchorMax().y, 1.0f);

    // A life that fits in the rows fills the track.
    world.Click("Windows/History/ButtonExit");
    services::LifeHistory(services::SettingsStore::Instance()).Clear();
    Store(QuietYears(2));
    world.Click("Windows/Main/ButtonHistory");
    EXPECT_FLOAT_EQ(thumb.anchorMin().y, 0.0f);
    EXPECT_FLOAT_EQ(thumb.anchorMax().y, 1.0f);
    EXPECT_EQ(TextAt(world, chronicle + "/Track/Thumb/Year"), "2031");
}

TEST(HistoryWindow, TheExportButtonWritesTheRecordsAsCsvBesideTheStore) {
    GameWorld world;
    world.StartNewGame();
    Store(ThreeYears());
    world.Click("Windows/Main/ButtonHistory");
    world.Click("Windows/History/ButtonExport");
    const std::filesystem::path file = kariera::UIMenuHistory::ExportFile();
    std::ostringstream csv;
    services::LifeHistory::WriteCsv(ThreeYears(), csv);
    EXPECT_EQ(FileText(file), csv.str());
    EXPECT_EQ(TextAt(world, "Windows/History/Notice"), "Saved as " + file.string());

    // A file that cannot be replaced (a folder in its place) is told, and nothing half-written stays.
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    world.Click("Windows/History/ButtonExport");
    EXPECT_EQ(TextAt(world, "Windows/History/Notice").rfind("The story could not be saved: ", 0), 0u);
    std::filesystem::path part = file;
    part += ".part";
    EXPECT_FALSE(std::filesystem::exists(part));
}

TEST(HistoryWindow, AHistoryThatCannotBeKeptIsSaidSoAndTheChartIsEmpty) {
    GameWorld world;
    world.StartNewGame();
    services::Database db(services::SettingsStore::Instance().database());
    db.Execute("DROP TABLE IF EXISTS life_history");
    db.Execute("CREATE VIEW life_history AS SELECT 1 AS year");  // neither a table nor of its shape
    world.Click("Windows/Main/ButtonHistory");
    EXPECT_EQ(TextAt(world, "Windows/History/Notice"), services::Localization::Instance().Get("History.Unavailable"));
    EXPECT_TRUE(world.Shown("Windows/History/Chart/Plot/Empty"));
    EXPECT_EQ(TextAt(world, "Windows/History/Chronicle/Row0"),
              services::Localization::Instance().Get("History.NoYears"));
}

TEST(VictoryWindow, ShowsTheLifeInFiguresBesideASmallChart) {
    GameWorld world;
    world.StartNewGame();
    std::vector<YearRecord> years = ThreeYears();
    years[2].events.push_back({"election_won", "", 2, 0, 20000});
    years[2].worth = 14000;  // the peak stays in 2031
    Store(years);
    world.objects().victoryWindow->SetActive(true);
    world.Frames(1);
    EXPECT_EQ(TextAt(world, "Windows/Victory/Life/Summary"),
              "3 years played\nPeak worth $15000 in 2031\nElections won: 2\nMisfortunes: 1");
    EXPECT_EQ(TextAt(world, "Windows/Victory/Life/Chart/Plot/Year1"), "2032");
    EXPECT_EQ(world.Find("Windows/Victory/Life/Chart/Plot/Worth")->GetComponent<engine::Polyline>()->points().size(),
              3u);
}

}  // namespace
}  // namespace scene::testing
