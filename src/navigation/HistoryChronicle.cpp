/*
 * Turns the yearly records into lines of text and shows a window of them through a fixed set of
 * rows. Show stores the records, Relocalize builds the lines together with the record each belongs
 * to, Scroll clamps the first visible line, and Redraw writes the rows, buttons and thumb from it.
 * ShowYear and the mouse wheel also go through Scroll, which keeps the offset within the lines.
 */
#include "navigation/HistoryChronicle.h"

#include "core/GamePlay.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Text.h"
#include "navigation/StringExtensions.h"
#include "services/Localization.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace kariera {

namespace {

// Lines the wheel moves by one notch.
constexpr float kLinesPerNotch = 3.0f;

constexpr std::string_view kHeadingColour = "<color=#FFCD00FF>";
constexpr std::string_view kFiguresColour = "<color=#A9B6CCFF>";

// The names an event's item is one of: a key prefix and how many there are.
struct ItemNames {
    std::string_view prefix;
    std::int32_t count;
};

// The prizes are matched by full name because their kinds start with "prize_". A kind with no list
// gets a count of 0, which makes ItemName refuse any index and answer "?".
ItemNames NamesOf(std::string_view kind) {
    if (kind.starts_with("business") || kind == "prize_business") return {"BuisName", 6};
    if (kind.starts_with("property") || kind == "prize_property") return {"Imush", 6};
    if (kind.starts_with("shares") || kind == "prize_shares") return {"BirjNames", 5};
    if (kind == "hired" || kind == "fired") return {"Podch", 5};
    return {{}, 0};
}

// An election's item is a status number, so its name comes from GamePlay and not from a numbered
// key; without a GamePlay the bare number is shown.
std::string ItemName(const services::YearEvent& event) {
    if (event.kind == "election_won") {
        const GamePlay* gp = GamePlay::Instance();
        return gp ? gp->StatusName(event.item) : std::to_string(event.item);
    }
    const ItemNames names = NamesOf(event.kind);
    // A stored index outside the list names nothing rather than a missing text.
    if (event.item < 0 || event.item >= names.count) return "?";
    return Localize(std::string(names.prefix) + std::to_string(event.item));
}

std::string Coloured(std::string_view colour, const std::string& text) {
    return std::string(colour) + text + "</color>";
}

}  // namespace

// Tries keys from the most specific to the most general: a misfortune with detail X looks for
// "History.Event.misfortune.X", then "History.Event.misfortune", then "History.Event.other". The
// same three arguments go to whichever text is found: item name, count and money.
std::string HistoryChronicle::EventText(const services::YearEvent& event) {
    const services::Localization& words = services::Localization::Instance();
    std::string key = "History.Event." + event.kind;
    // The first business row is the job: taking it or leaving it is no deal.
    if (event.item == 0 && (event.kind == "business_bought" || event.kind == "business_sold")) {
        key = event.kind == "business_bought" ? "History.Event.job_taken" : "History.Event.job_left";
    }
    if ((event.kind == "advert" || event.kind == "misfortune") && !event.detail.empty()) {
        // An advert pays gems or money; a misfortune is named by what struck.
        const std::string specific = key + "." + event.detail;
        if (words.Exists(specific)) key = specific;
    }
    if (!words.Exists(key)) key = "History.Event.other";
    return LocalizeFormat(key, {ItemName(event), std::to_string(event.count), GamePlay::DrawMoney(event.amount)});
}

// A record gives two lines plus one for each event, or one quiet line when it has none. With two
// records, the newer having three events and the older none, there are 5 + 3 lines and owners
// holds 1 five times, then 0 three times.
std::vector<std::string> HistoryChronicle::Lines(const std::vector<services::YearRecord>& records,
                                                 std::vector<std::size_t>* owners) {
    std::vector<std::string> lines;
    if (owners) owners->clear();
    GamePlay* gp = GamePlay::Instance();
    if (gp) (void)gp->GetStatusNameCurrent();  // the names in the current language
    for (auto r = records.rbegin(); r != records.rend(); ++r) {
        const std::string status = gp ? gp->StatusName(r->status) : std::to_string(r->status);
        lines.push_back(Coloured(kHeadingColour, LocalizeFormat("History.YearLine", {std::to_string(r->year),
                                                                                     std::to_string(r->age), status})));
        lines.push_back(Coloured(
            kFiguresColour,
            LocalizeFormat("History.YearFigures", {GamePlay::DrawMoney(r->worth), GamePlay::DrawMoney(r->cash)})));
        if (r->events.empty()) lines.push_back("• " + Localize("History.QuietYear"));
        for (const services::YearEvent& e : r->events) lines.push_back("• " + EventText(e));
        // Converts the reverse position to an index from the front: the newest of n records gives
        // n - 1. The resize fills just the entries added for this record, leaving earlier ones as
        // they were.
        if (owners) owners->resize(lines.size(), static_cast<std::size_t>(records.rend() - r - 1));
    }
    // This line gets no owner, so owners can be shorter than the lines; ShowYear and Redraw
    // therefore check against the size of lineRecords_.
    if (lines.empty()) lines.push_back(Localize("History.NoYears"));
    return lines;
}

// The copy lets the lines be built again later without the caller's vector. The offset is cleared
// first because Relocalize scrolls from wherever it stands.
void HistoryChronicle::Show(const std::vector<services::YearRecord>& records) {
    records_ = records;
    offset_ = 0;
    Relocalize();
}

void HistoryChronicle::Relocalize() {
    language_ = services::Localization::Instance().currentLanguage();
    lines_ = Lines(records_, &lineRecords_);
    // A move by nothing still clamps the offset to the new number of lines and redraws.
    Scroll(0);
}

void HistoryChronicle::ShowYear(std::int32_t year) {
    for (std::size_t line = 0; line < lineRecords_.size(); ++line) {
        if (records_[lineRecords_[line]].year != year) continue;
        Scroll(static_cast<std::int32_t>(line) - offset_);
        return;
    }
}

void HistoryChronicle::Scroll(std::int32_t delta) {
    const auto shown = static_cast<std::int32_t>(rows.size());
    // Zero when the rows can hold all the lines, so a short chronicle does not move.
    const std::int32_t last = std::max<std::int32_t>(0, static_cast<std::int32_t>(lines_.size()) - shown);
    // Widened: a delta near the 32-bit ends moves to the end, it does not wrap.
    offset_ = static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{offset_} + delta, 0, last));
    Redraw();
}

void HistoryChronicle::Redraw() {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::size_t line = static_cast<std::size_t>(offset_) + i;
        if (rows[i]) rows[i]->SetText(line < lines_.size() ? lines_[line] : std::string());
    }
    const auto shown = static_cast<std::int32_t>(rows.size());
    const auto total = static_cast<std::int32_t>(lines_.size());
    if (buttonNewer) buttonNewer->SetInteractable(offset_ > 0);
    if (buttonOlder) buttonOlder->SetInteractable(offset_ + shown < total);

    // The thumb covers the shown share of the lines, from the top of the track down; a thumb kept
    // at its least height moves over what is left of the track.
    if (thumb) {
        // With 40 lines, 10 rows and a minimum of 0.2, the height is 0.25; at offset 15 of 30 the
        // thumb spans 0.375 to 0.625. With 200 lines the share of 0.05 is raised to 0.2, and the
        // bottom moves from 0.8 down to 0.
        const float share = total > 0 ? std::min(1.0f, static_cast<float>(shown) / static_cast<float>(total)) : 1.0f;
        const float height = std::max(share, std::min(1.0f, thumbMinimum));
        const std::int32_t hidden = std::max(0, total - shown);
        const float travelled = hidden > 0 ? static_cast<float>(offset_) / static_cast<float>(hidden) : 0.0f;
        const float bottom = (1.0f - travelled) * (1.0f - height);
        thumb->transform().SetAnchorMin({0.0f, bottom});
        thumb->transform().SetAnchorMax({1.0f, std::min(1.0f, bottom + height)});
    }
    if (thumbYear) {
        const auto top = static_cast<std::size_t>(offset_);
        thumbYear->SetText(top < lineRecords_.size() ? std::to_string(records_[lineRecords_[top]].year) : "");
    }
}

void HistoryChronicle::Update() {
    if (services::Localization::Instance().currentLanguage() != language_) {
        const std::int32_t keep = offset_;
        Relocalize();
        Scroll(keep);
    }
    const float notches = engine::Input::mouseScrollDelta();
    if (notches == 0.0f || !transform().worldRect().Contains(engine::Input::mousePosition())) return;
    // Turning the wheel up moves towards newer years: two notches give -6 lines. The clamp comes
    // before the rounding so that the value fits the cast.
    Scroll(static_cast<std::int32_t>(std::lround(std::clamp(-notches * kLinesPerNotch, -1000.0f, 1000.0f))));
}

}  // namespace kariera
