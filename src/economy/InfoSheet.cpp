/*
 * Turns a row's figures and the misfortune tables into the rich text of its info sheet.
 * PreventedByProperty and PreventedByStaff scan their table and return one Prevention for each
 * misfortune the item or subordinate keeps away; Text then words the Facts and passes each
 * Prevention through MisfortuneName and When. Nothing is cached: the start year and the status
 * names are read from GamePlay at each call, and without an instance they fall back to 0 and an
 * empty name.
 */
#include "economy/InfoSheet.h"

#include "core/GamePlay.h"
#include "core/Misfortunes.h"
#include "economy/UIMenuFinance.h"
#include "navigation/StringExtensions.h"
#include "services/Localization.h"

namespace kariera::InfoSheet {

namespace {

std::string Money(std::int32_t value) { return std::string(UIMenuFinance::kGoldDollar) + GamePlay::DrawMoney(value); }

std::int32_t StartYear() {
    const GamePlay* gp = GamePlay::Instance();
    return gp ? gp->startYear : 0;
}

std::string StatusName(std::int32_t status) {
    const GamePlay* gp = GamePlay::Instance();
    return gp ? gp->StatusName(status) : std::string();
}

}  // namespace

std::vector<Prevention> PreventedByProperty(std::size_t item) {
    std::vector<Prevention> found;
    for (const Misfortunes::PropertyMisfortune& m : Misfortunes::Property()) {
        // Item 2 tests the bit of value 4, so a preventers mask of 6 lists the misfortune under
        // items 1 and 2 alike.
        if ((m.preventers & Misfortunes::Item(item)) == 0) continue;
        // The two flags stay false, as a property misfortune strikes at exactly its status; When
        // then picks "Info.AtStatus".
        found.push_back({.key = m.key, .status = m.status, .fromYear = StartYear() + Misfortunes::kFirstYears});
    }
    return found;
}

std::vector<Prevention> PreventedByStaff(std::size_t index) {
    std::vector<Prevention> found;
    for (const Misfortunes::StaffMisfortune& m : Misfortunes::Staff()) {
        if (m.preventer != index) continue;
        const bool any = m.minStatus == Misfortunes::kAnyStatus;
        // The kAnyStatus marker is no real status, so 0 is stored in its place and must not be
        // read while anyStatus is set. With a start year of 2000, a minYears of 5 gives 2005, but
        // 1 gives 2003 because of kFirstYears.
        found.push_back({.key = m.key,
                         .status = any ? 0 : m.minStatus,
                         .andAbove = !any,
                         .anyStatus = any,
                         .fromYear = StartYear() + Misfortunes::FirstYearOf(m)});
    }
    return found;
}

std::string MisfortuneName(const std::string& key) { return Localize("Misfortune." + key); }

std::string When(const Prevention& p) {
    const std::string year = std::to_string(p.fromYear);
    // Tested first, since the status field holds only a filler in this case.
    if (p.anyStatus) return LocalizeFormat("Info.AnyStatus", {year});
    return LocalizeFormat(p.andAbove ? "Info.StatusAndAbove" : "Info.AtStatus", {StatusName(p.status), year});
}

std::string Text(const Facts& facts, const std::vector<Prevention>& prevents) {
    // The amount has to come first: the position in this list is the placeholder number, so
    // yearlyMore starts at {1}.
    std::vector<std::string> yearly{Money(facts.yearly)};
    yearly.insert(yearly.end(), facts.yearlyMore.begin(), facts.yearlyMore.end());
    std::string text = "<color=#FFCD00FF>" + facts.name + "</color>\n";
    text += LocalizeFormat("Info.Price", {Money(facts.price)}) + "\n";
    text += services::FormatPattern(Localize(facts.yearlyKey), yearly) + "\n";
    if (!facts.countsInWorth) {
        text += Localize("Info.WorthNothing");
    } else {
        text += LocalizeFormat(facts.owned ? "Info.WorthOwned" : "Info.WorthIfOwned", {Money(facts.worth)});
    }
    text += "\n";
    if (prevents.empty()) return text + Localize("Info.PreventsNothing");
    text += Localize("Info.Prevents");
    for (const Prevention& p : prevents) text += "\n• " + MisfortuneName(p.key) + ", " + When(p);
    return text;
}

}  // namespace kariera::InfoSheet
