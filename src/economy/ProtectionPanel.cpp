/*
 * Lists what can strike the player at the current status and who or what would prevent it.
 * Exposures matches the misfortune tables against the game's status and looks up names, prices and
 * ownership in the property and staff windows; Text turns that into one line per misfortune, and
 * Open puts the text on the panel. The data is only read, so the list can be built before either
 * window has been shown: names then come from their keys and prices appear as a range.
 */
#include "economy/ProtectionPanel.h"

#include "core/GamePlay.h"
#include "core/Misfortunes.h"
#include "economy/InfoSheet.h"
#include "economy/ItemRows.h"
#include "economy/UIMenuFinance.h"
#include "economy/UIMenuLichImush.h"
#include "economy/UIMenuPodchinennie.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "navigation/StringExtensions.h"
#include "navigation/WindowRefs.h"

#include <algorithm>

namespace kariera {

namespace {

// A window fills its names when first shown; before that the name is its key's text.
std::string NameOr(const std::string& name, const std::string& key) { return name.empty() ? Localize(key) : name; }

// The price as it stands once drawn; until the window draws it, the range the draw gives.
std::pair<std::int32_t, std::int32_t> Price(bool drawn, std::int32_t price, std::int32_t start) {
    // Equal ends tell Text to print a single price instead of a range.
    if (drawn) return {price, price};
    const GamePlay* gp = GamePlay::Instance();
    // Without a game, difficulty 2 is assumed: a start price of 1000 then gives 1500 to 1749.
    return ItemRows::PriceRange(start, gp ? gp->difficulty : 2);
}

}  // namespace

// One owned item or hired person is enough. With no preventers listed the result is false, so the
// misfortune reads as open.
bool ProtectionPanel::Exposure::covered() const noexcept {
    return std::any_of(preventers.begin(), preventers.end(), [](const Preventer& p) { return p.have; });
}

std::vector<ProtectionPanel::Exposure> ProtectionPanel::Exposures() {
    std::vector<Exposure> open;
    const GamePlay* gp = GamePlay::Instance();
    if (!gp) return open;
    const UIMenuLichImush* property = gp->part_Imushestvo.get();
    const UIMenuPodchinennie* staff = gp->part_Podchinennie.get();
    for (const Misfortunes::PropertyMisfortune& m : Misfortunes::Property()) {
        // All the rows at this exact status are listed, although the roll strikes only with the
        // last one that fits, so the player sees each gap.
        if (m.status != gp->statusId) continue;
        Exposure e{.key = m.key, .fromYear = gp->startYear + Misfortunes::kFirstYears};
        // Without the property window the loop is skipped, but the misfortune is still added
        // below, with no preventers.
        for (std::size_t i = 0; property && i < property->rowCount(); ++i) {
            if ((m.preventers & Misfortunes::Item(i)) == 0) continue;
            const auto [price, highest] = Price(property->pricesDrawn, property->prices[i], property->startPrices[i]);
            e.preventers.push_back(
                {NameOr(property->names[i], "Imush" + std::to_string(i)), price, highest, false, property->checks[i]});
        }
        open.push_back(std::move(e));
    }
    // Staff rows follow the property rows to keep the order of the rolls.
    for (const Misfortunes::StaffMisfortune& m : Misfortunes::Staff()) {
        // A minStatus of 3 leaves out status 2 and keeps 3 and 5. kAnyStatus is the lowest 32-bit
        // number, so no status falls below it and such a row needs no case of its own.
        if (gp->statusId < m.minStatus) continue;
        Exposure e{.key = m.key, .fromYear = gp->startYear + Misfortunes::FirstYearOf(m)};
        // The index comes from the table, so it is checked against the window's rows before it is
        // used on their lists.
        if (staff && m.preventer < staff->rowCount()) {
            const std::size_t who = m.preventer;
            const auto [price, highest] = Price(staff->pricesDrawn, staff->WageOf(who), staff->startPrices[who]);
            e.preventers.push_back(
                {NameOr(staff->names[who], "Podch" + std::to_string(who)), price, highest, true, staff->checks[who]});
        }
        open.push_back(std::move(e));
    }
    return open;
}

// Works on a fresh result of Exposures at each call. A misfortune already prevented keeps its line
// and only its state and colour change, so "Protection.None" means that nothing can strike at this
// status, not that the player is covered.
std::string ProtectionPanel::Text() {
    const std::vector<Exposure> open = Exposures();
    if (open.empty()) return Localize("Protection.None");
    const std::string dollar(UIMenuFinance::kGoldDollar);
    std::string text;
    for (const Exposure& e : open) {
        std::string by;
        for (const Exposure::Preventer& p : e.preventers) {
            // The separator goes in only from the second preventer on, since any one of them
            // suffices.
            if (!by.empty()) by += Localize("Protection.Or");
            // A range appears only while the price is undrawn and its ends differ; a start price
            // below 8 leaves no spread, so even then one number is shown.
            const std::string price =
                p.highest > p.price ? LocalizeFormat("Protection.Range", {dollar + GamePlay::DrawMoney(p.price),
                                                                          dollar + GamePlay::DrawMoney(p.highest)})
                                    : dollar + GamePlay::DrawMoney(p.price);
            by += LocalizeFormat(p.staff ? "Protection.Wage" : "Protection.Price", {p.name, price});
        }
        const std::string state = e.covered() ? "<color=#27A05AFF>" + Localize("Protection.Protected") + "</color>"
                                              : "<color=#D05A5AFF>" + Localize("Protection.Open") + "</color>";
        if (!text.empty()) text += "\n";
        text += LocalizeFormat("Protection.Line",
                               {InfoSheet::MisfortuneName(e.key), std::to_string(e.fromYear), by, state});
    }
    return text;
}

// The text is built before the panel is shown and is not followed afterwards: a purchase, a hire
// or a new status appears in the list at the next Open.
void ProtectionPanel::Open() {
    SetText(ListText, Text());
    Show(Panel, true);
}

}  // namespace kariera
