// The saved game of GamePlay: the 41 stored keys, written in one transaction and read back into
// the game and its windows.

#include "core/GamePlay.h"

#include "economy/UIMenuBank.h"
#include "economy/UIMenuBirja.h"
#include "economy/UIMenuBuisnes.h"
#include "economy/UIMenuFinance.h"
#include "economy/UIMenuLichImush.h"
#include "economy/UIMenuObshestvo.h"
#include "economy/UIMenuPodchinennie.h"
#include "engine/Log.h"
#include "services/LifeHistory.h"
#include "services/SettingsStore.h"
#include "services/StoreBackups.h"

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace kariera {

namespace {

// One stored field: where it lives and whether it is a flag (stored as 1 or 0) or one of the
// wallet's holdings (read back through Wallet).
struct SavedField {
    std::string key;
    std::int32_t* number = nullptr;
    bool* flag = nullptr;
    Holding* holding = nullptr;
};

std::vector<SavedField> SavedFields(GamePlay& gp) {
    std::vector<SavedField> fields;
    fields.reserve(41);
    const auto number = [&](std::string key, auto* field) {
        SavedField f{std::move(key)};
        if constexpr (std::is_same_v<std::remove_pointer_t<decltype(field)>, Holding>) {
            f.holding = field;
        } else {
            f.number = field;
        }
        fields.push_back(std::move(f));
    };
    const auto flag = [&](std::string key, bool* field) { fields.push_back({std::move(key), nullptr, field}); };
    number("gp_money", &gp.money);
    number("gp_gems", &gp.gems);
    number("gp_statusId", &gp.statusId);
    number("gp_startVozrast", &gp.startVozrast);
    number("gp_currentVozrast", &gp.currentVozrast);
    number("gp_startYear", &gp.startYear);
    number("gp_currentYear", &gp.currentYear);
    number("gp_difficulty", &gp.difficulty);
    // A window that is not configured keeps its keys in the table; they are skipped when read or
    // written (the field pointer stays null).
    const auto flags = [&flag](const std::string& prefix, auto* window) {
        for (std::size_t i = 0; i < 6; ++i) flag(prefix + std::to_string(i), window ? &window->checks[i] : nullptr);
    };
    const auto numbers = [&number](const std::string& prefix, auto* values) {
        for (std::size_t i = 0; i < 5; ++i) number(prefix + std::to_string(i), values ? &(*values)[i] : nullptr);
    };
    flags("im_ch", gp.part_Imushestvo.get());
    flags("po_ch", gp.part_Podchinennie.get());
    flags("bu_ch", gp.part_Buisnes.get());
    UIMenuBirja* birja = gp.part_Birja.get();
    numbers("bi_prices", birja ? &birja->prices : nullptr);
    numbers("bi_kolvo", birja ? &birja->kolvo : nullptr);
    UIMenuBank* bank = gp.part_Bank.get();
    number("ba_vklad", bank ? &bank->vklad : static_cast<Holding*>(nullptr));
    number("ba_kredit_money", bank ? &bank->kredit_money : static_cast<Holding*>(nullptr));
    number("ba_kredit_year", bank ? &bank->kredit_year : nullptr);
    number("ba_kredit_proc", bank ? &bank->kredit_proc : nullptr);
    number("ba_kredit_money_in_year", bank ? &bank->kredit_money_in_year : nullptr);
    return fields;
}

}  // namespace

const std::vector<std::string>& GamePlay::SaveKeys() {
    static const std::vector<std::string> keys = [] {
        GamePlay probe;
        std::vector<std::string> out;
        for (auto& f : SavedFields(probe)) out.push_back(f.key);
        return out;
    }();
    return keys;
}

void GamePlay::GameSave() {
    if (!save_enabled) return;
    auto& store = services::SettingsStore::Instance();
    const services::SettingsStore::Transaction transaction(store);
    for (const SavedField& f : SavedFields(*this)) {
        if (f.number) {
            store.SetInt(f.key, *f.number);
        } else if (f.holding) {
            store.SetInt(f.key, *f.holding);
        } else if (f.flag) {
            store.SetInt(f.key, *f.flag ? 1 : 0);
        } else {
            engine::Log::Warning("GamePlay: окно для ключа " + f.key + " не задано, значение не сохранено");
        }
    }
}

void GamePlay::GameLoad() {
    const auto& store = services::SettingsStore::Instance();
    const auto read = [this, &store] {
        for (const SavedField& f : SavedFields(*this)) {
            if (f.number) {
                *f.number = store.GetInt(f.key);
            } else if (f.holding) {
                Wallet::Set(*f.holding, store.GetInt(f.key));
            } else if (f.flag) {
                *f.flag = store.GetInt(f.key) != 0;
            }
        }
    };
    read();
    yearEvents.clear();  // the loaded game's year starts at its last save
    unsavedRecords_.clear();
    // A window's start step draws its first figures: the stock exchange sets its prices from the
    // start prices, the businesses, property and staff roll theirs. Coming with the window's first
    // showing, after the load, it would overwrite the loaded share prices and leave the businesses
    // worth nothing until then. So every economy window starts here, with the stored game in place
    // (its prices drawn at the stored difficulty), and what its start overwrote is read again.
    const std::array<engine::Component*, 7> windows = {
        part_Finance.get(),    part_Bank.get(),         part_Birja.get(),    part_Buisnes.get(),
        part_Imushestvo.get(), part_Podchinennie.get(), part_Obshestvo.get()};
    bool started = false;
    for (engine::Component* window : windows) {
        if (window && !window->started()) {
            window->StartNow();
            started = true;
        }
    }
    if (started) read();
}

bool GamePlay::GameLoadExist() const { return services::SettingsStore::Instance().HasKey("gp_money"); }

bool GamePlay::GameDelete() {
    auto& store = services::SettingsStore::Instance();
    bool deleted = false;
    {
        services::SettingsStore::Transaction transaction(store);
        (void)store.DeleteAll();
        (void)services::LifeHistory(store).Clear();
        // The life given up keeps its backups: the new one is numbered after it.
        (void)services::StoreBackups::Of(store).StartNewLife(store);
        deleted = transaction.Commit();
    }
    yearEvents.clear();
    unsavedRecords_.clear();
    return deleted;
}

}  // namespace kariera
