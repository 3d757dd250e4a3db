/*
 * Reduces a life's records to a few figures in one pass, then words them as text. Summarize uses
 * one counting rule for stored and pending events, while the years and the peak come from the
 * records alone.
 */
#include "navigation/LifeSummary.h"

#include "core/GamePlay.h"
#include "navigation/StringExtensions.h"

namespace kariera {

LifeSummary Summarize(const std::vector<services::YearRecord>& records,
                      const std::vector<services::YearEvent>& pending) {
    LifeSummary s;
    const auto count = [&s](const services::YearEvent& e) {
        if (e.kind == "election_won") ++s.electionsWon;
        if (e.kind == "misfortune") ++s.misfortunes;
    };
    s.years = static_cast<std::int32_t>(records.size());
    bool first = true;
    for (const services::YearRecord& r : records) {
        // The flag lets a negative worth become the peak: a single year at -500 gives -500, not
        // the initial 0. The strict comparison keeps the earlier of two equal years.
        if (first || r.worth > s.peakWorth) {
            s.peakWorth = r.worth;
            s.peakYear = r.year;
            first = false;
        }
        for (const services::YearEvent& e : r.events) count(e);
    }
    for (const services::YearEvent& e : pending) count(e);
    return s;
}

std::string SummaryText(const LifeSummary& s) {
    // Without a finished year, the pending elections and misfortunes are not shown either.
    if (s.years == 0) return Localize("History.NoYears");
    const auto n = [](std::int32_t v) { return std::to_string(v); };
    return LocalizeFormat("History.SummaryYears", {n(s.years)}) + "\n" +
           LocalizeFormat("History.SummaryPeak", {GamePlay::DrawMoney(s.peakWorth), n(s.peakYear)}) + "\n" +
           LocalizeFormat("History.SummaryElections", {n(s.electionsWon)}) + "\n" +
           LocalizeFormat("History.SummaryMisfortunes", {n(s.misfortunes)});
}

}  // namespace kariera
