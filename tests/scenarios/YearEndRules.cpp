// Checks the state dumps of a whole life against the rules of the yearly settlement. The scenario
// dumps the state twice a year: once while the annual report is open and once after it has been
// paid. Given that output, this program recomputes from the dumped parts what the game computed
// itself (the worth, the report's income and expenses, the paid cash, the deposit's interest, the
// credit's countdown, the gems, the years and the age, the yearly price draws) and prints every
// rule that does not hold. Exit status: 0 when all hold, 1 when one does not, 2 for unusable input.
//
//   kariera_year_end_rules OUTPUT_FILE

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// The game's money is 32-bit and stops at the limits: sums are taken whole and held to that range.
std::int32_t Held(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

std::int64_t Int(const json& state, std::initializer_list<const char*> path) {
    const json* node = &state;
    for (const char* key : path) node = &node->at(key);
    return node->get<std::int64_t>();
}

// Each dump is a JSON object printed from a line "{" to a line "}"; other lines (a screen dump) are
// skipped.
std::vector<json> ReadDumps(std::istream& in) {
    std::vector<json> dumps;
    std::string line, text;
    bool inside = false;
    while (std::getline(in, line)) {
        if (!inside && line == "{") inside = true;
        if (inside) text += line + '\n';
        if (inside && line == "}") {
            dumps.push_back(json::parse(text));
            text.clear();
            inside = false;
        }
    }
    return dumps;
}

class Rules {
public:
    void Check(bool holds, int year, const std::string& what) {
        if (holds) return;
        std::cout << "year " << year << ": " << what << '\n';
        ++failures_;
    }
    [[nodiscard]] int failures() const { return failures_; }

private:
    int failures_ = 0;
};

// Base prices and incomes of the windows' rows, and the property's upkeep per whole hundred.
constexpr std::array<std::int64_t, 6> kBusinessPrice{0, 3500, 12000, 55000, 110000, 300000};
constexpr std::array<std::int64_t, 6> kBusinessIncome{400, 550, 2500, 8000, 17000, 38000};
constexpr std::array<std::int64_t, 6> kPropertyPrice{120, 500, 2000, 17000, 34000, 310000};
constexpr std::array<std::int64_t, 5> kSalary{3000, 2700, 14000, 10000, 28000};
constexpr std::int64_t kUpkeep = 45;

std::int64_t Worth(const json& s) {
    std::int64_t total = Int(s, {"money"}) + Int(s, {"bank", "vklad"}) - Int(s, {"bank", "kredit_money"});
    for (std::size_t i = 0; i < 6; ++i) {
        if (s["imush"]["checks"][i].get<bool>()) total += s["imush"]["prices"][i].get<std::int64_t>();
        if (i >= 1 && s["buisnes"]["checks"][i].get<bool>()) total += s["buisnes"]["prices"][i].get<std::int64_t>();
    }
    for (std::size_t i = 0; i < 5; ++i) {
        total += s["birja"]["prices"][i].get<std::int64_t>() * s["birja"]["kolvo"][i].get<std::int64_t>();
    }
    return total;
}

std::int64_t Interest(const json& s) { return Int(s, {"bank", "vklad_proc"}) * (Int(s, {"bank", "vklad"}) / 100); }

std::int64_t Income(const json& s) {
    std::int64_t total = Interest(s);
    for (std::size_t i = 0; i < 6; ++i) {
        if (s["buisnes"]["checks"][i].get<bool>()) total += s["buisnes"]["dohodes"][i].get<std::int64_t>();
    }
    for (std::size_t i = 0; i < 5; ++i) {
        total += s["birja"]["dohodes"][i].get<std::int64_t>() * s["birja"]["kolvo"][i].get<std::int64_t>();
    }
    return total;
}

std::int64_t Expenses(const json& s) {
    std::int64_t total = 0;
    for (std::size_t i = 0; i < 6; ++i) {
        if (s["imush"]["checks"][i].get<bool>()) total += kUpkeep * (s["imush"]["prices"][i].get<std::int64_t>() / 100);
    }
    for (std::size_t i = 0; i < 5; ++i) {
        if (s["podch"]["checks"][i].get<bool>()) total += s["podch"]["prices"][i].get<std::int64_t>();
    }
    if (Int(s, {"bank", "kredit_money"}) > 0) total += Int(s, {"bank", "kredit_money_in_year"});
    return -total;
}

bool Within(std::int64_t value, std::int64_t low, std::int64_t high) { return value >= low && value <= high; }

// The draws of a settlement: every price and income within its difficulty's range.
void CheckDraws(Rules& rules, int year, const json& s) {
    const std::int64_t d = Int(s, {"difficulty"});
    const std::int64_t e = d == 1 ? 3 : d == 3 ? 1 : d;
    for (std::size_t i = 0; i < 6; ++i) {
        const std::int64_t base = kBusinessPrice[i], price = s["buisnes"]["prices"][i].get<std::int64_t>();
        const std::int64_t low = i == 0 ? 0 : base + base / 2 * (d - 2);
        rules.Check(Within(price, low, i == 0 ? 0 : low + base / 4 - 1), year,
                    "business " + std::to_string(i) + " price " + std::to_string(price) + " outside its range");
        const std::int64_t c = kBusinessIncome[i], income = s["buisnes"]["dohodes"][i].get<std::int64_t>();
        const bool ok = i == 0 ? Within(income, c, c + c / (e + 1) - 1)
                               : Within(income, c / e, c / e + c / 4 - 1) || Within(income, -c / e, c / 4 - 1 - c / e);
        rules.Check(ok, year,
                    "business " + std::to_string(i) + " income " + std::to_string(income) + " outside its range");
        const std::int64_t propertyBase = kPropertyPrice[i], property = s["imush"]["prices"][i].get<std::int64_t>();
        const std::int64_t propertyLow = propertyBase + propertyBase / 2 * (d - 1);
        rules.Check(Within(property, propertyLow, propertyLow + propertyBase / 4 - 1), year,
                    "property " + std::to_string(i) + " price " + std::to_string(property) + " outside its range");
    }
    for (std::size_t i = 0; i < 5; ++i) {
        const std::int64_t base = kSalary[i], salary = s["podch"]["prices"][i].get<std::int64_t>();
        const std::int64_t low = base + base / 2 * (d - 1);
        rules.Check(Within(salary, low, low + base / 4 - 1), year,
                    "salary " + std::to_string(i) + " " + std::to_string(salary) + " outside its range");
        const std::int64_t share = s["birja"]["prices"][i].get<std::int64_t>();
        rules.Check(Within(share, 1, 99), year, "share " + std::to_string(i) + " price " + std::to_string(share));
        const std::int64_t dividend = s["birja"]["dohodes"][i].get<std::int64_t>();
        rules.Check(dividend == share / 5 / d || dividend == -(share / 5 / d), year,
                    "share " + std::to_string(i) + " dividend " + std::to_string(dividend) + " at price " +
                        std::to_string(share));
    }
}

void CheckYear(Rules& rules, int year, const json& report, const json& paid, const json* previous) {
    for (const json* s : {&report, &paid}) {
        rules.Check(
            Int(*s, {"worth"}) == Held(Worth(*s)), year,
            "worth " + std::to_string(Int(*s, {"worth"})) + ", its parts sum to " + std::to_string(Held(Worth(*s))));
    }
    const std::int64_t income = Int(report, {"finance", "dohod"}), expenses = Int(report, {"finance", "rashod"});
    rules.Check(
        income == Held(Income(report)), year,
        "the report's income " + std::to_string(income) + ", its parts sum to " + std::to_string(Income(report)));
    rules.Check(
        expenses == Held(Expenses(report)), year,
        "the report's expenses " + std::to_string(expenses) + ", its parts sum to " + std::to_string(Expenses(report)));

    // Paying: income in without the deposit's interest, which goes to the deposit; expenses out.
    const std::int64_t interest = Interest(report);
    const std::int64_t cash = Held(Int(report, {"money"}) + income - interest + expenses);
    rules.Check(Int(paid, {"money"}) == cash, year,
                "cash after paying " + std::to_string(Int(paid, {"money"})) + ", expected " + std::to_string(cash));
    rules.Check(Int(paid, {"bank", "vklad"}) == Held(Int(report, {"bank", "vklad"}) + interest), year,
                "the deposit did not earn exactly its interest");
    const std::int64_t credit = Int(report, {"bank", "kredit_money"}), left = Int(report, {"bank", "kredit_year"});
    if (credit > 0) {
        rules.Check(Int(paid, {"bank", "kredit_year"}) == left - 1, year,
                    "the credit's years did not count down by one");
        rules.Check(Int(paid, {"bank", "kredit_money"}) == (left - 1 <= 0 ? 0 : credit), year,
                    "the credit was not kept while years are left, or not cleared after its last year");
    } else {
        rules.Check(Int(paid, {"bank", "kredit_money"}) == 0, year, "a credit appeared while the report was paid");
    }

    // The year step: the year and the age move by one per year, one report per year.
    const std::int64_t startYear = Int(paid, {"startYear"}), startAge = Int(paid, {"startVozrast"});
    for (const json* s : {&report, &paid}) {
        rules.Check(Int(*s, {"currentYear"}) == startYear + year, year,
                    "the year is not the start year + " + std::to_string(year));
        rules.Check(Int(*s, {"currentVozrast"}) == startAge + year, year,
                    "the age is not the start age + " + std::to_string(year));
    }
    rules.Check(Int(paid, {"finance", "reportsOpened"}) == year, year, "not exactly one annual report per year");
    rules.Check(Int(paid, {"yearValueProgress"}) == 0, year, "the year's step counter was not reset");

    // Gems: +3 after a good year (income plus the size of the expenses at least 1), else +1, never
    // above 7 (a top-up that would pass 7 is not given at all).
    const std::int64_t gems = Int(report, {"gems"});
    rules.Check(Within(gems, 0, 7), year, "gems " + std::to_string(gems) + " outside 0-7");
    if (previous) {
        const std::int64_t before = Int(*previous, {"gems"}), next = before + (income - expenses >= 1 ? 3 : 1);
        rules.Check(gems == (next <= 7 ? next : before), year,
                    "gems " + std::to_string(gems) + " after " + std::to_string(before));
        rules.Check(Int(paid, {"statusId"}) >= Int(*previous, {"statusId"}), year, "the status went down");
    }
    rules.Check(Within(Int(paid, {"statusId"}), 0, Int(paid, {"max_statusId"})), year,
                "the status is outside the ladder");
    CheckDraws(rules, year, paid);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: kariera_year_end_rules OUTPUT_FILE\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "cannot read " << argv[1] << '\n';
        return 2;
    }
    Rules rules;
    try {
        const std::vector<json> dumps = ReadDumps(in);
        if (dumps.empty() || dumps.size() % 2 != 0) {
            std::cerr << "expected a dump with the report open and one after paying for every year, got "
                      << dumps.size() << " dumps\n";
            return 2;
        }
        for (std::size_t i = 0; i < dumps.size(); i += 2) {
            CheckYear(rules, static_cast<int>(i / 2 + 1), dumps[i], dumps[i + 1], i == 0 ? nullptr : &dumps[i - 1]);
        }
        std::cout << dumps.size() / 2 << " years checked, " << rules.failures() << " rules broken\n";
    } catch (const json::exception& error) {
        std::cerr << "a dump is not what the rules read: " << error.what() << '\n';
        return 2;
    }
    return rules.failures() == 0 ? 0 : 1;
}
