// The life's history as the year end writes it: one record per paid report matching the state of
// that moment, its CSV, its transaction with the saved game, and what "Start over" does to it.

#include "GameWorld.h"

#include "services/Database.h"
#include "services/LifeHistory.h"
#include "services/SettingsStore.h"

#include <sstream>
#include <stdexcept>

namespace scene::testing {
namespace {

bool AnyMessage(const GameWorld& world) {
    for (const auto& popup : world.objects().popups->children()) {
        if (!popup->destroyPending()) return true;
    }
    return false;
}

// Steps from the office to the annual report, pays it, closes the notices and leaves the window.
// Returns the state dumped right after the year end's save.
nlohmann::json PlayYear(GameWorld& world) {
    for (int step = 0; step < 1000 && !world.Shown("Windows/Finance/PopupNewYear"); ++step) {
        if (::testing::Test::HasFailure()) return {};
        if (AnyMessage(world)) {
            world.Click("Popups/Popup/Panel/ButtonOk");
        } else {
            world.Click("Windows/Main/ButtonNext");
        }
    }
    world.Click("Windows/Finance/PopupNewYear/Panel/ButtonPay");
    nlohmann::json state = world.hooks().DumpState();
    while (AnyMessage(world)) world.Click("Popups/Popup/Panel/ButtonOk");
    world.Click("Windows/Finance/ButtonExit");
    return state;
}

std::vector<services::YearRecord> Records() {
    return services::LifeHistory(services::SettingsStore::Instance()).Records();
}

TEST(LifeHistory, EachYearEndStoresTheFiguresOfItsStateDump) {
    GameWorld world;
    world.StartNewGame("30");
    std::vector<nlohmann::json> states;
    for (int year = 0; year < 4; ++year) states.push_back(PlayYear(world));

    const auto records = Records();
    ASSERT_EQ(records.size(), states.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(i);
        const nlohmann::json& s = states[i];
        EXPECT_EQ(records[i].year, s["currentYear"].get<int>() - 1);
        EXPECT_EQ(records[i].age, 30 + static_cast<int>(i));
        EXPECT_EQ(records[i].cash, s["money"].get<int>());
        EXPECT_EQ(records[i].status, s["statusId"].get<int>());
        EXPECT_EQ(records[i].worth, s["worth"].get<int>());
        EXPECT_EQ(records[i].deposit, s["bank"]["vklad"].get<int>());
    }
    EXPECT_EQ(static_cast<int>(records.size()), world.gp().currentYear - world.gp().startYear);

    // The CSV holds the same numbers, a row a year under its header.
    std::ostringstream csv;
    services::LifeHistory::WriteCsv(records, csv);
    std::istringstream lines(csv.str());
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "year,age,status,cash,deposit,credit,worth,income,expenses");
    for (const services::YearRecord& r : records) {
        ASSERT_TRUE(std::getline(lines, line));
        std::vector<std::int32_t> numbers;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');) numbers.push_back(std::stoi(cell));
        EXPECT_EQ(numbers, (std::vector<std::int32_t>{r.year, r.age, r.status, r.cash, r.deposit, r.credit, r.worth,
                                                      r.income, r.expenses}));
    }
    EXPECT_FALSE(std::getline(lines, line));
}

TEST(LifeHistory, TheRecordAndTheSaveAreOneTransaction) {
    GameWorld world;
    world.StartNewGame("30");
    PlayYear(world);
    auto& store = services::SettingsStore::Instance();
    const int savedYear = store.GetInt("gp_currentYear");
    ASSERT_EQ(Records().size(), 1u);

    // A year end whose batch is abandoned (as by a kill before the commit) leaves neither behind.
    kariera::GamePlay& gp = world.gp();
    gp.currentYear += 1;
    gp.currentVozrast += 1;
    try {
        const services::SettingsStore::Transaction outer(store);
        gp.GameSaveYearEnd(1, -1);
        throw std::runtime_error("killed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(store.GetInt("gp_currentYear"), savedYear);
    EXPECT_EQ(Records().size(), 1u);

    gp.GameSaveYearEnd(1, -1);
    EXPECT_EQ(store.GetInt("gp_currentYear"), savedYear + 1);
    ASSERT_EQ(Records().size(), 2u);
    EXPECT_EQ(Records().back(), gp.YearEndRecord(1, -1));
}

TEST(LifeHistory, ADamagedTableCostsTheHistoryNotTheSave) {
    GameWorld world;
    world.StartNewGame("30");
    auto& store = services::SettingsStore::Instance();
    services::Database db(store.database());
    db.Execute("DROP TABLE IF EXISTS life_history");
    db.Execute("CREATE TABLE life_history(year INTEGER)");  // of another shape
    PlayYear(world);
    EXPECT_EQ(store.GetInt("gp_currentYear"), world.gp().currentYear);
    EXPECT_TRUE(Records().empty());
    PlayYear(world);
    EXPECT_EQ(store.GetInt("gp_currentYear"), world.gp().currentYear);
}

TEST(LifeHistory, StartingOverClearsItAndContinuingKeepsIt) {
    TempDir dir;
    {
        GameWorld world(false, "en", nullptr, dir.path());
        world.StartNewGame("30");
        PlayYear(world);
        PlayYear(world);
        ASSERT_EQ(Records().size(), 2u);
    }
    {
        GameWorld world(false, "en", nullptr, dir.path());
        world.ReachStartMenu();
        world.Click("StartMenu/PanelLoadGame/ButtonContinue");
        EXPECT_EQ(Records().size(), 2u);
    }
    {
        GameWorld world(false, "en", nullptr, dir.path());
        world.ReachStartMenu();
        world.gp().GameDelete();  // what "start over" does
        EXPECT_FALSE(world.gp().GameLoadExist());
        EXPECT_TRUE(Records().empty());
    }
}

}  // namespace
}  // namespace scene::testing
