// The life's history tables on a real file: a year and its events read back as written, a
// replaced year replacing its events, and clearing both tables.

#include "services/LifeHistory.h"

#include "services/Database.h"
#include "services/SettingsStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sstream>

namespace services {
namespace {

// Age is the year minus 2000, so Year(2030, ...) gives age 30, the figure the CSV test below
// expects. Fields not named here keep their defaults, which come out there as 0 for status,
// deposit, credit, income and expenses.
YearRecord Year(std::int32_t year, std::vector<YearEvent> events) {
    return {.year = year, .age = year - 2000, .cash = 100, .worth = 300, .events = std::move(events)};
}

TEST(LifeHistoryTables, AYearAndItsEventsReadBackAndAReplacedYearReplacesThem) {
    const testsupport::TempDir dir("kariera-history");
    SettingsStore store(dir.path() / "settings.sqlite");
    LifeHistory history(store);
    // Text that would break SQL built from it is stored as it is.
    const YearRecord first =
        Year(2030, {{.kind = "misfortune", .detail = "Pipec'); DROP TABLE life_history;--", .amount = 77},
                    {.kind = "shares_bought", .item = 3, .count = 40, .amount = 2000},
                    {.kind = "year_good"}});
    const YearRecord second = Year(2031, {});
    // The later year goes in first, so oldest-first order cannot come from the order of the Append
    // calls.
    ASSERT_TRUE(history.Append(second));
    ASSERT_TRUE(history.Append(first));
    EXPECT_EQ(history.Records(), (std::vector<YearRecord>{first, second})) << "oldest year first";

    const YearRecord again = Year(2030, {{.kind = "year_refused", .amount = 5}});
    ASSERT_TRUE(history.Append(again));
    // A second LifeHistory on the same store holds nothing from the calls above, so what it
    // returns has to come from the tables. Of 2030 only year_refused may be left, none of its
    // three earlier events.
    EXPECT_EQ(LifeHistory(store).Records(), (std::vector<YearRecord>{again, second}));

    history.Clear();
    EXPECT_TRUE(history.Records().empty());
    Database db(store.database());
    // An empty Records() need not reveal event rows left without a year, so the event table is
    // counted directly.
    Statement& left = db.Prepare("SELECT count(*) FROM life_events");
    // count(*) gives one row even for an empty table, so Step() has to succeed here.
    ASSERT_TRUE(left.Step());
    EXPECT_EQ(left.ColumnInt(0), 0) << "the events go with their years";
}

TEST(LifeHistoryTables, TheJsonGivesEachYearItsEventsAndTheCsvOnlyNumbers) {
    const std::vector<YearRecord> records{Year(2030, {{.kind = "advert", .detail = "gems", .amount = 3}})};
    std::ostringstream json;
    LifeHistory::WriteJson(records, json);
    // The match includes indentation and key order. The event sets neither item nor count, so
    // their defaults, -1 and 0, must be written out too.
    EXPECT_NE(json.str().find(R"("events": [
      {
        "kind": "advert",
        "detail": "gems",
        "item": -1,
        "count": 0,
        "amount": 3
      }
    ])"),
              std::string::npos)
        << json.str();
    std::ostringstream csv;
    LifeHistory::WriteCsv(records, csv);
    EXPECT_EQ(csv.str(), "year,age,status,cash,deposit,credit,worth,income,expenses\n2030,30,0,100,0,0,300,0,0\n");
}

}  // namespace
}  // namespace services
