// The life's history as the year end writes it: one record per paid report matching the state of
// that moment, the events of each year as the windows applied them, its CSV, its transaction with
// the saved game, what a damaged table costs, and what "Start over" does to it.

#include "GameWorld.h"

#include "economy/UIMenuObshestvo.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "navigation/StringExtensions.h"
#include "prizes/PrizeElementSO.h"
#include "services/Database.h"
#include "services/LifeHistory.h"
#include "services/SettingsStore.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

namespace services {
// How a failed comparison shows an event.
inline void PrintTo(const YearEvent& e, std::ostream* out) {
    *out << e.kind << "(" << e.detail << ", item " << e.item << ", count " << e.count << ", $" << e.amount << ")";
}
}  // namespace services

namespace scene::testing {
namespace {

bool AnyMessage(const GameWorld& world) { return !world.OpenMessages().empty(); }

// Closes the open message popups, top first, noting their texts in `seen` (when given).
void CloseMessages(GameWorld& world, std::vector<std::string>* seen = nullptr) {
    const std::vector<std::string> closed = world.CloseMessages();
    if (seen) seen->insert(seen->end(), closed.begin(), closed.end());
}

// Steps from the office to the annual report, pays it, closes the notices (noting their texts in
// `seen`) and leaves the window. Returns the state dumped right after the year end's save.
nlohmann::json PlayYear(GameWorld& world, std::vector<std::string>* seen = nullptr) {
    for (int step = 0; step < 1000 && !world.Shown("Windows/Finance/PopupNewYear"); ++step) {
        if (::testing::Test::HasFailure()) return {};
        if (AnyMessage(world)) {
            CloseMessages(world, seen);
        } else {
            world.Click("Windows/Main/ButtonNext");
        }
    }
    world.Click("Windows/Finance/PopupNewYear/Panel/ButtonPay");
    nlohmann::json state = world.hooks().DumpState();
    CloseMessages(world, seen);
    world.Click("Windows/Finance/ButtonExit");
    return state;
}

std::vector<services::YearRecord> Records() {
    return services::LifeHistory(services::SettingsStore::Instance()).Records();
}

// The CSV holds the records' numbers, a row a year under its header.
void ExpectCsvOf(const std::vector<services::YearRecord>& records) {
    std::ostringstream csv;
    services::LifeHistory::WriteCsv(records, csv);
    std::istringstream lines(csv.str());
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line,
              "year,age,status,cash,deposit,credit,worth,income,expenses,business_income,dividends,interest,upkeep,"
              "wages,credit_instalment,misfortune_losses");
    for (const services::YearRecord& r : records) {
        ASSERT_TRUE(std::getline(lines, line));
        ASSERT_TRUE(r.breakdown) << "every year played keeps where its money came from";
        const services::YearBreakdown& b = *r.breakdown;
        std::vector<std::int32_t> numbers;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');) numbers.push_back(std::stoi(cell));
        EXPECT_EQ(numbers, (std::vector<std::int32_t>{r.year, r.age, r.status, r.cash, r.deposit, r.credit, r.worth,
                                                      r.income, r.expenses, b.business, b.dividends, b.interest,
                                                      b.upkeep, b.wages, b.credit, b.misfortunes}));
    }
    EXPECT_FALSE(std::getline(lines, line));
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
        // The parts add up to the report's own totals.
        ASSERT_TRUE(records[i].breakdown);
        const services::YearBreakdown& b = *records[i].breakdown;
        EXPECT_EQ(b.business + b.dividends + b.interest, records[i].income);
        EXPECT_EQ(-(b.upkeep + b.wages + b.credit), records[i].expenses);
    }
    EXPECT_EQ(static_cast<int>(records.size()), world.gp().currentYear - world.gp().startYear);
    ExpectCsvOf(records);
}

// Answers the draws of one step from a list, so that a chosen misfortune strikes: a draw past the
// list misses (the minimum is what hits a roll), a float draw gives its minimum.
class ForcedDraws final : public engine::RandomSource {
public:
    explicit ForcedDraws(std::deque<std::int32_t> draws) : draws_(std::move(draws)) { engine::Random::SetSource(this); }
    ~ForcedDraws() override { engine::Random::SetSource(nullptr); }
    ForcedDraws(const ForcedDraws&) = delete;
    ForcedDraws& operator=(const ForcedDraws&) = delete;

    std::int32_t Range(std::int32_t lo, std::int32_t hi) override {
        if (draws_.empty()) return hi - lo > 1 ? lo + 1 : lo;
        const std::int32_t v = draws_.front();
        draws_.pop_front();
        return v;
    }
    float Range(float lo, float) override { return lo; }
    [[nodiscard]] bool spent() const { return draws_.empty(); }

private:
    std::deque<std::int32_t> draws_;
};

// A life played through the windows. Around every action the state is dumped, and from what the
// dumps and the messages show changed the test writes down the event the year should hold for it.
class Life {
public:
    static constexpr std::int32_t kNoMisfortunes = 1000000;  // steps before the roll is consulted

    explicit Life(GameWorld& world) : world_(world) {
        world_.StartNewGame("30");
        Set("waitPipec", kNoMisfortunes);
    }

    void Set(std::string_view name, std::int64_t value) {
        std::string error;
        ASSERT_TRUE(world_.hooks().SetValue(name, value, error)) << error;
    }
    [[nodiscard]] nlohmann::json State() const { return world_.hooks().DumpState(); }

    // Takes or gives up row `row` of the businesses (Btn04), property (Btn05) or staff (Btn06).
    void Toggle(const char* tile, const std::string& window, const char* owned, int row, const char* taken,
                const char* given) {
        Open(tile);
        const nlohmann::json before = State();
        world_.Click(window + "/Rows/Row" + std::to_string(row) + "/Button");
        world_.Click(window + "/PopupBuy/ButtonOk");
        const nlohmann::json after = State();
        const bool had = before[Ptr(owned)][row].get<bool>();
        ASSERT_NE(had, after[Ptr(owned)][row].get<bool>()) << window << " row " << row;
        // What was paid or got: a sale pays, firing costs the severance.
        Expect({.kind = had ? given : taken, .item = row, .amount = std::abs(Cash(before) - Cash(after))});
        Exit(window);
    }
    void Business(int row) {
        Toggle("Btn04", "Windows/Buisnes", "/buisnes/checks", row, "business_bought", "business_sold");
    }
    void Property(int row) {
        Toggle("Btn05", "Windows/LichImush", "/imush/checks", row, "property_bought", "property_sold");
    }
    void Staff(int row) { Toggle("Btn06", "Windows/Podchinennie", "/podch/checks", row, "hired", "fired"); }

    // Buys (count > 0) or sells shares of company `row`.
    void Shares(int row, int count) {
        Open("Btn03");
        const nlohmann::json before = State();
        const std::string path = "Windows/Birja/Rows/Row" + std::to_string(row);
        world_.Click(path + (count > 0 ? "/ButtonPlus" : "/ButtonMinus"));
        world_.Type("Windows/Birja/PopupBuy/Input", std::to_string(std::abs(count)));
        world_.Click("Windows/Birja/PopupBuy/ButtonOk");
        const nlohmann::json after = State();
        const std::int32_t got =
            after[Ptr("/birja/kolvo")][row].get<int>() - before[Ptr("/birja/kolvo")][row].get<int>();
        ASSERT_EQ(got, count);
        const std::int32_t paid = Cash(before) - Cash(after);
        Expect({.kind = count > 0 ? "shares_bought" : "shares_sold",
                .item = row,
                .count = std::abs(got),
                .amount = std::abs(paid)});
        Exit("Windows/Birja");
    }

    // Stands for election with the outcome decided (the chance set to all or nothing).
    void Election(bool win) {
        Open("Btn07");
        ASSERT_TRUE(world_.Reachable("Windows/Obshestvo/ButtonVibory")) << "not an election year";
        world_.objects().obsh->p = win ? 101 : 0;
        const nlohmann::json before = State();
        world_.Click("Windows/Obshestvo/ButtonVibory");
        const nlohmann::json after = State();
        CloseMessages();
        const std::int32_t status = after["statusId"].get<int>();
        const std::int32_t paid = Cash(before) - Cash(after);
        if (status > before["statusId"].get<int>()) {
            Expect({.kind = "election_won", .item = status, .amount = paid});
        } else {
            Expect({.kind = "election_lost", .amount = paid});
        }
        Exit("Windows/Obshestvo");
    }

    // Tries to buy property row `row` with too little cash: the fine that the message names.
    void Fined(int row) {
        Open("Btn05");
        const nlohmann::json before = State();
        world_.Click("Windows/LichImush/Rows/Row" + std::to_string(row) + "/Button");
        world_.Click("Windows/LichImush/PopupBuy/ButtonOk");
        const nlohmann::json after = State();
        ASSERT_FALSE(after[Ptr("/imush/checks")][row].get<bool>());
        const std::int32_t fine = Cash(before) - Cash(after);
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(SumInMessage(Messages()[0]), fine);
        CloseMessages();
        Expect({.kind = "fine", .amount = fine});
        Exit("Windows/LichImush");
    }

    // A step from the office on which the misfortune roll is consulted with `draws`; the loss is what
    // the dumps show gone, the misfortune the one whose message is shown.
    void Misfortune(std::deque<std::int32_t> draws) {
        const nlohmann::json before = State();
        ASSERT_LT(before["yearValueProgress"].get<int>(), world_.gp().yearStep) << "a year end's step";
        Set("waitPipec", 0);
        {
            const ForcedDraws forced(std::move(draws));
            world_.Click("Windows/Main/ButtonNext");
            EXPECT_TRUE(forced.spent());
        }
        const nlohmann::json after = State();
        std::int32_t lost = 0;
        std::int32_t value = 0;
        for (std::size_t i = 0; i < after[Ptr("/birja/kolvo")].size(); ++i) {
            const std::int32_t q = before[Ptr("/birja/kolvo")][i].get<int>() - after[Ptr("/birja/kolvo")][i].get<int>();
            lost += q;
            value += q * before[Ptr("/birja/prices")][i].get<int>();
        }
        const std::int32_t cash = Cash(before) - Cash(after);
        const std::vector<std::string> messages = Messages();
        ASSERT_EQ(messages.size(), 1u);
        const std::vector<std::string> figures =
            lost > 0 ? std::vector<std::string>{std::to_string(lost), std::to_string(value)}
                     : std::vector<std::string>{std::to_string(cash)};
        std::string key;
        for (const char* k : {"PipecBrod", "PipecBomj", "PipecAuto", "PipecVilla", "PipecYaht", "PipecBumagi",
                              "PipecDoctor", "PipecSud", "PipecPohBum"}) {
            if (services::FormatPattern(services::Localization::Instance().Get(k), figures) == messages[0]) key = k;
        }
        ASSERT_FALSE(key.empty()) << messages[0];
        CloseMessages();
        Expect(lost > 0 ? services::YearEvent{.kind = "misfortune", .detail = key, .count = lost, .amount = value}
                        : services::YearEvent{.kind = "misfortune", .detail = key, .amount = cash});
        Set("waitPipec", kNoMisfortunes);
    }

    // Steps to the annual report, pays or refuses it and keeps the state dumped after the save; the
    // verdicts are the notices shown.
    void EndYear(bool pay = true) {
        for (int step = 0; step < 10 && !world_.Shown("Windows/Finance/PopupNewYear"); ++step) {
            world_.Click("Windows/Main/ButtonNext");
            ASSERT_TRUE(Messages().empty()) << Messages()[0];
        }
        world_.Click(std::string("Windows/Finance/PopupNewYear/Panel/") + (pay ? "ButtonPay" : "ButtonRefuse"));
        states.push_back(State());
        const std::map<std::string, std::string> verdicts{
            {Text("GpNachNovGod"), "year_good"}, {Text("GpTajeliiGod"), "year_soso"}, {Text("GpStrahGod"), "year_bad"}};
        for (const std::string& message : Messages()) {
            if (!pay) {
                Expect({.kind = "year_refused", .amount = SumInMessage(message)});
            } else if (const auto found = verdicts.find(message); found != verdicts.end()) {
                Expect({.kind = found->second});
            } else {
                ADD_FAILURE() << "not a verdict: " << message;
            }
        }
        CloseMessages();
        world_.Click("Windows/Finance/ButtonExit");
        events.push_back(std::move(year_));
        year_.clear();
    }

    std::vector<nlohmann::json> states;                    // after each year end's save
    std::vector<std::vector<services::YearEvent>> events;  // what each year should hold

private:
    static std::int32_t Cash(const nlohmann::json& state) { return state["money"].get<int>(); }
    static nlohmann::json::json_pointer Ptr(const char* path) { return nlohmann::json::json_pointer(path); }
    static std::string Text(const char* key) { return services::Localization::Instance().Get(key); }
    // The sum after the first "$" of a message.
    static std::int32_t SumInMessage(const std::string& message) {
        const std::size_t at = message.find('$');
        return at == std::string::npos ? -1 : std::stoi(message.substr(at + 1));
    }

    void Open(const char* tile) { world_.Click(std::string("Windows/Main/Grid/") + tile); }
    // Leaving a window takes a step, which may open the annual report.
    void Exit(const std::string& window) {
        world_.Click(window + "/ButtonExit");
        ASSERT_TRUE(Messages().empty()) << Messages()[0];
    }
    [[nodiscard]] std::vector<std::string> Messages() const { return world_.OpenMessages(); }
    void CloseMessages() { world_.CloseMessages(); }
    void Expect(services::YearEvent event) { year_.push_back(std::move(event)); }

    GameWorld& world_;
    std::vector<services::YearEvent> year_;
};

TEST(LifeHistory, TenYearsKeepEveryEventAsTheStateDumpsShowIt) {
    GameWorld world;
    Life life(world);
    const auto year = [&life](const std::function<void()>& play, bool pay = true) {
        life.Set("money", 100000);
        play();
        if (!::testing::Test::HasFailure()) life.EndYear(pay);
    };
    year([&] {             // 2030
        life.Business(0);  // the job, at its price of 0
        life.Property(0);
        life.Staff(0);
        life.Election(true);
    });
    year([&] {
        life.Shares(0, 40);
        life.Business(1);
    });
    year([&] {  // 2032
        life.Election(false);
        life.Shares(0, -20);
    });
    year([&] {
        life.Misfortune({0, 1, 1, 1, 1});  // the property roll, at status 1 without a flat
        life.Business(1);
    });
    year([] {}, false);  // refused, with the salary and the upkeep running
    year([&] {
        life.Set("statusId", 2);
        life.Shares(0, 40);
        life.Misfortune({1, 1, 1, 1, 0, 7});  // the shares theft takes 7 of the 60
        life.Staff(0);
    });
    year([&] {
        life.Property(0);
        life.Set("money", 10);
        life.Fined(4);
    });
    year([&] { life.Shares(0, -53); });          // the salary alone is left as income
    year([&] { life.Set("money", -1000000); });  // a good year that leaves no cash
    year([] {});
    ASSERT_FALSE(::testing::Test::HasFailure());

    const auto records = Records();
    ASSERT_EQ(records.size(), 10u);
    std::set<std::string> kinds;
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(records[i].year);
        const nlohmann::json& s = life.states[i];
        EXPECT_EQ(records[i].year, s["currentYear"].get<int>() - 1);
        EXPECT_EQ(records[i].cash, s["money"].get<int>());
        EXPECT_EQ(records[i].status, s["statusId"].get<int>());
        EXPECT_EQ(records[i].worth, s["worth"].get<int>());
        EXPECT_EQ(records[i].events, life.events[i]);
        for (const services::YearEvent& e : records[i].events) kinds.insert(e.kind);
    }
    // Every kind the life went through was seen, the double verdict among them.
    const std::set<std::string> lived{"business_bought", "business_sold", "property_bought", "property_sold",
                                      "shares_bought",   "shares_sold",   "hired",           "fired",
                                      "election_won",    "election_lost", "misfortune",      "fine",
                                      "year_good",       "year_bad",      "year_refused"};
    EXPECT_TRUE(std::includes(kinds.begin(), kinds.end(), lived.begin(), lived.end()));
    EXPECT_EQ(records[8].events, (std::vector<services::YearEvent>{{.kind = "year_good"}, {.kind = "year_bad"}}));
    EXPECT_TRUE(world.gp().yearEvents.empty()) << "the save took them";
    ExpectCsvOf(records);

    // The JSON gives each year its events as objects.
    std::ostringstream json;
    services::LifeHistory::WriteJson(records, json);
    const nlohmann::json parsed = nlohmann::json::parse(json.str());
    ASSERT_EQ(parsed.size(), records.size());
    const nlohmann::json& theft = parsed[5]["events"][1];
    EXPECT_EQ(theft, (nlohmann::json{{"kind", "misfortune"},
                                     {"detail", "PipecPohBum"},
                                     {"item", -1},
                                     {"count", 7},
                                     {"amount", records[5].events[1].amount}}));
}

// What the prizes of one spin gave, as the state dumps before and after it show.
std::vector<services::YearEvent> PrizesBetween(const nlohmann::json& before, const nlohmann::json& after) {
    std::vector<services::YearEvent> won;
    const auto at = [](const nlohmann::json& s, const char* path) { return s[nlohmann::json::json_pointer(path)]; };
    if (const std::int32_t cash = after["money"].get<int>() - before["money"].get<int>(); cash != 0) {
        won.push_back({.kind = "prize_money", .amount = cash});
    }
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(at(after, "/birja/kolvo").size()); ++i) {
        const std::int32_t n = at(after, "/birja/kolvo")[i].get<int>() - at(before, "/birja/kolvo")[i].get<int>();
        if (n != 0) won.push_back({.kind = "prize_shares", .item = i, .count = n});
    }
    for (const auto& [path, kind] :
         {std::pair{"/imush/checks", "prize_property"}, {"/buisnes/checks", "prize_business"}}) {
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(at(after, path).size()); ++i) {
            if (at(after, path)[i].get<bool>() && !at(before, path)[i].get<bool>())
                won.push_back({.kind = kind, .item = i});
        }
    }
    return won;
}

TEST(LifeHistory, TheWheelsPrizesAndTheAdvertsAreKeptWithTheirYear) {
    const kariera::PrizeCatalogue prizes = GamePrizes();
    GameWorld world(false, "en", &prizes);
    world.StartNewGame("30");
    std::vector<services::YearEvent> expected;
    const auto watchAdvert = [&world](const std::string& button) {
        world.Click(button);
        world.Seconds(5.5f);
        world.Click("Advert/Overlay/Panel/ButtonClose");
    };

    // The finance window's advert pays its reward in cash.
    world.Click("Windows/Main/Grid/Btn01");
    const std::int32_t cash = world.gp().money;
    watchAdvert("Windows/Finance/ButtonAdvert");
    expected.push_back({.kind = "advert", .detail = "money", .amount = world.gp().money - cash});
    ASSERT_GT(expected.back().amount, 0);
    world.Click("Windows/Finance/ButtonExit");

    // The nine spins of a whole cycle, which holds every prize once: eight for the gems, the ninth
    // after the advert that brings three more.
    world.gp().gems = 8;
    world.Click("Windows/Main/Grid/Btn08");
    for (int spin = 0; spin < 9 && !::testing::Test::HasFailure(); ++spin) {
        const nlohmann::json before = world.hooks().DumpState();
        if (spin == 8) {
            watchAdvert("Wheel/Panel/StateAds/ButtonAdvert");
            expected.push_back({.kind = "advert", .detail = "gems", .amount = 3});
        } else if (spin > 0) {
            world.Click("Wheel/Panel/StateFree/ButtonContinue");
        }
        world.Seconds(2.1f);
        world.Click("Wheel/Panel/StateFree/ButtonStop");
        world.Seconds(10.0f);
        if (world.Shown("Wheel/PrizePopup")) world.Click("Wheel/PrizePopup/Panel/PanelClose/ButtonClose");
        for (services::YearEvent& e : PrizesBetween(before, world.hooks().DumpState()))
            expected.push_back(std::move(e));
    }
    EXPECT_EQ(world.gp().gems, 2);
    std::set<std::string> kinds;
    for (const services::YearEvent& e : expected) kinds.insert(e.kind);
    EXPECT_EQ(kinds, (std::set<std::string>{"advert", "prize_money", "prize_shares", "prize_business"}));
    world.Click("Wheel/Panel/ButtonClose");
    ASSERT_FALSE(::testing::Test::HasFailure());
    PlayYear(world);

    const auto records = Records();
    ASSERT_EQ(records.size(), 1u);
    ASSERT_EQ(records[0].events.size(), expected.size() + 1) << "and the year's verdict";
    EXPECT_EQ(std::vector<services::YearEvent>(records[0].events.begin(), records[0].events.end() - 1), expected);
    EXPECT_EQ(records[0].events.back().kind.rfind("year_", 0), 0u) << records[0].events.back().kind;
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

// The year's misfortune losses are summed as the totals are: held to the 32-bit range, never wrapped.
// A loss is negative when a debt outweighs the worth.
TEST(LifeHistory, TheYearsMisfortuneLossesStopAtTheLimits) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    const struct {
        std::vector<std::int32_t> losses;
        std::int32_t sum;
    } cases[] = {
        {{100, -30}, 70},
        {{kMax, kMax}, kMax},
        {{kMin, kMin}, kMin},
        {{kMax, 1, kMin}, 0},  // summed whole, not stopped at the limit on the way
    };
    GameWorld world;
    world.StartNewGame("30");
    kariera::GamePlay& gp = world.gp();
    for (const auto& c : cases) {
        gp.yearEvents.clear();
        for (const std::int32_t loss : c.losses) {
            gp.RecordEvent({.kind = "misfortune", .detail = "PipecSud", .amount = loss});
        }
        gp.RecordEvent({.kind = "fine", .amount = 5});  // not a misfortune
        const services::YearRecord r = gp.YearEndRecord(0, 0);
        ASSERT_TRUE(r.breakdown);
        EXPECT_EQ(r.breakdown->misfortunes, c.sum) << c.losses.size();
    }
}

// Puts a table of another shape in the place of `table`, as a damaged or a foreign file has it.
void ReplaceTable(const std::string& table, const std::string& columns) {
    services::Database db(services::SettingsStore::Instance().database());
    db.Execute("DROP TABLE IF EXISTS " + table);
    db.Execute("CREATE TABLE " + table + "(" + columns + ")");
}

TEST(LifeHistory, ADamagedTableCostsTheHistoryNotTheSave) {
    GameWorld world;
    world.StartNewGame("30");
    auto& store = services::SettingsStore::Instance();
    ReplaceTable("life_history", "year INTEGER");
    const std::string notice = kariera::Localize("History.UnavailableNotice");
    std::vector<std::string> seen;
    PlayYear(world, &seen);
    EXPECT_EQ(store.GetInt("gp_currentYear"), world.gp().currentYear);
    EXPECT_TRUE(Records().empty());
    EXPECT_EQ(std::count(seen.begin(), seen.end(), notice), 1) << "the player is told at the first year end";
    seen.clear();
    PlayYear(world, &seen);
    EXPECT_EQ(store.GetInt("gp_currentYear"), world.gp().currentYear);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), notice), 0) << "and only once";
}

TEST(LifeHistory, ADamagedEventsTableCostsTheEventsOnly) {
    const engine::LogCapture log;
    GameWorld world;
    world.StartNewGame("30");
    auto& store = services::SettingsStore::Instance();
    ReplaceTable("life_events", "year INTEGER, note TEXT");
    const std::vector<nlohmann::json> states{PlayYear(world), PlayYear(world), PlayYear(world)};
    EXPECT_EQ(store.GetInt("gp_currentYear"), world.gp().currentYear);

    // Each paid year had its verdict to keep; the years are read without them.
    const auto records = Records();
    ASSERT_EQ(records.size(), states.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].year, states[i]["currentYear"].get<int>() - 1);
        EXPECT_EQ(records[i].cash, states[i]["money"].get<int>());
        EXPECT_TRUE(records[i].events.empty());
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "History:"), 1) << "logged once, not once a year";
}

TEST(LifeHistory, ALoadOrAStartOverDropsTheEventsNotSaved) {
    GameWorld world;
    world.StartNewGame("30");
    PlayYear(world);
    kariera::GamePlay& gp = world.gp();
    const auto takeTheJob = [&world] {
        world.Click("Windows/Main/Grid/Btn04");
        world.Click("Windows/Buisnes/Rows/Row0/Button");
        world.Click("Windows/Buisnes/PopupBuy/ButtonOk");
        world.Click("Windows/Buisnes/ButtonExit");
    };
    takeTheJob();
    ASSERT_EQ(gp.yearEvents, (std::vector<services::YearEvent>{{.kind = "business_bought", .item = 0}}));

    // The saved game comes back without the job, and so does its year.
    gp.GameLoad();
    EXPECT_TRUE(gp.yearEvents.empty());
    PlayYear(world);
    const auto records = Records();
    ASSERT_EQ(records.size(), 2u);
    ASSERT_EQ(records[1].events.size(), 1u);
    EXPECT_EQ(records[1].events[0].kind.rfind("year_", 0), 0u) << records[1].events[0].kind;

    takeTheJob();
    EXPECT_TRUE(gp.GameDelete());
    EXPECT_TRUE(gp.yearEvents.empty());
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
        EXPECT_TRUE(world.gp().GameDelete());  // what "start over" does
        EXPECT_FALSE(world.gp().GameLoadExist());
        EXPECT_TRUE(Records().empty());
    }
}

}  // namespace
}  // namespace scene::testing
