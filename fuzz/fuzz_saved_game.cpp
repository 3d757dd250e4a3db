// Fuzzes the saved game as another program, a damaged disk or a hand edit may leave it: the 41
// stored keys of a real settings file hold any value of any type (integers of any size, text,
// blobs, reals, NULL) or are missing, and so may the rows of the life's history and its events.
// The file may also be a backup in backups/ beside a store that is not a database, possibly with a
// few of its bytes overwritten. The real game then starts over that data directory with the
// program's own services, continues the stored game (or restores the backup) from the start menu
// as a player does, opens the life's history and scrolls it, and plays one year through the
// office's step button until the annual report opens, and pays it.
//
// What must hold: nothing crashes, throws or is undefined; the start menu offers to continue
// exactly when the money key is stored (a backup: offers to restore it exactly when it holds the
// money key, unless its bytes were overwritten); every stored field reaches the game as the store
// reads it (the low 32 bits of its integer value, a flag being anything but 0); the history reads
// and writes out as JSON and CSV; the year can be played through to its report and paid; the
// year-end save leaves each key holding the game's own value, adds the closed year's record with
// the game's figures (unless overwritten bytes left a history table the game cannot use), and
// leaves every other year's record and events as they were.
//
// The input: one byte of options (bit 0: the file's tables let values be NULL and of any type, as
// a foreign program may make them; bit 1: the game runs in Russian; bit 2: history rows follow the
// keys; bit 3: the file is a backup; bit 4: bytes of the backup are overwritten), then per key, in
// the order of GamePlay::SaveKeys(), a value (bytes past the end read as 0):
//   a tag byte, tag % 8 = 0: an integer of 1 byte; 1: of 4 bytes; 2: of 8 bytes (little-endian,
//   signed); 3: a text and 4: a blob, each of a length byte and as many bytes; 5: a real of 8
//   bytes; 6: NULL; 7: the key is missing.
// With bit 2: a byte whose value % 6 is the number of history rows, each of its 9 values (year,
// age, status, cash, deposit, credit, worth, income, expenses); a byte whose value % 12 is the
// number of events, each of a year (a byte below 128 takes the year of row byte % rows, if any,
// else a value follows), its number in the year, a kind (a byte below 128 names one the game
// writes, else a value follows), a detail, an item, a count and an amount, each a value.
// With bit 3: two bytes of the backup's year (its name); with bit 4 then: two bytes of an offset,
// a byte of a length % 8 and as many bytes written there.
// Every input builds the scene, its services and its files afresh, in a directory of its own; only
// the language files and the prize catalogue, which the game only reads, are loaded once.

#include "app/InstalledServices.h"
#include "core/GamePlay.h"
#include "economy/UIMenuBank.h"
#include "economy/UIMenuBirja.h"
#include "economy/UIMenuBuisnes.h"
#include "economy/UIMenuLichImush.h"
#include "economy/UIMenuPodchinennie.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/Log.h"
#include "prizes/PrizeElementSO.h"
#include "scene/GameScene.h"
#include "services/LifeHistory.h"
#include "services/LocalGamesService.h"
#include "services/Localization.h"
#include "services/SettingsStore.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace {

[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "fuzz_saved_game: %s\n", why.c_str());
    std::abort();
}

void Check(bool holds, const std::string& why) {
    if (!holds) Fail(why);
}

/// Reads the input front to back; past its end every byte is 0.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    std::uint64_t Bytes(int count) {
        std::uint64_t value = 0;
        for (int i = 0; i < count; ++i) value |= static_cast<std::uint64_t>(Byte()) << (8 * i);
        return value;
    }
    std::string Text() {
        std::string text(Byte(), '\0');
        for (char& c : text) c = static_cast<char>(Byte());
        return text;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

/// One key's stored value, as a statement binds it.
struct Stored {
    enum class Kind { Integer, Text, Blob, Real, Null, Missing } kind = Kind::Missing;
    std::int64_t integer = 0;
    std::string bytes;
    double real = 0.0;
};

Stored ReadValue(Reader& in) {
    Stored value;
    switch (in.Byte() % 8) {
        case 0:
            value.kind = Stored::Kind::Integer;
            value.integer = static_cast<std::int8_t>(in.Byte());
            break;
        case 1:
            value.kind = Stored::Kind::Integer;
            value.integer = static_cast<std::int32_t>(static_cast<std::uint32_t>(in.Bytes(4)));
            break;
        case 2:
            value.kind = Stored::Kind::Integer;
            value.integer = static_cast<std::int64_t>(in.Bytes(8));
            break;
        case 3:
            value.kind = Stored::Kind::Text;
            value.bytes = in.Text();
            break;
        case 4:
            value.kind = Stored::Kind::Blob;
            value.bytes = in.Text();
            break;
        case 5: {
            value.kind = Stored::Kind::Real;
            const std::uint64_t bits = in.Bytes(8);
            std::memcpy(&value.real, &bits, sizeof value.real);
            break;
        }
        case 6:
            value.kind = Stored::Kind::Null;
            break;
        default:
            break;
    }
    return value;
}

/// An open SQLite file of this target's own, closed when it goes.
class Connection {
public:
    explicit Connection(const std::filesystem::path& file) {
        if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) Fail("cannot open " + file.string());
    }
    ~Connection() { sqlite3_close(db_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Execute(const char* sql) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(sqlite3_errmsg(db_));
    }
    /// Inserts one row of `values` with `sql`; false when the table refuses them (NULL where it
    /// must not be, a text as a row's number, a key twice).
    bool Insert(const std::string& sql, const std::vector<Stored>& values) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr);
        for (std::size_t i = 0; i < values.size(); ++i) {
            const Stored& value = values[i];
            const int at = static_cast<int>(i) + 1;
            const int size = static_cast<int>(value.bytes.size());
            switch (value.kind) {
                case Stored::Kind::Integer:
                    sqlite3_bind_int64(statement, at, value.integer);
                    break;
                case Stored::Kind::Text:
                    sqlite3_bind_text(statement, at, value.bytes.data(), size, SQLITE_TRANSIENT);
                    break;
                case Stored::Kind::Blob:
                    sqlite3_bind_blob(statement, at, value.bytes.data(), size, SQLITE_TRANSIENT);
                    break;
                case Stored::Kind::Real:
                    sqlite3_bind_double(statement, at, value.real);
                    break;
                default:
                    sqlite3_bind_null(statement, at);
                    break;
            }
        }
        const int result = sqlite3_step(statement);
        sqlite3_finalize(statement);
        return result == SQLITE_DONE;
    }
    /// Every stored key's value as the settings store reads it (the low 32 bits of its integer
    /// value), read in one statement; a missing key is absent from the map.
    std::map<std::string, std::int32_t> ReadAll() {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db_, "SELECT key, value FROM settings", -1, &statement, nullptr);
        std::map<std::string, std::int32_t> values;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            values[key ? key : ""] =
                static_cast<std::int32_t>(static_cast<std::uint32_t>(sqlite3_column_int64(statement, 1)));
        }
        sqlite3_finalize(statement);
        return values;
    }

private:
    sqlite3* db_ = nullptr;
};

/// Where each saved key lives in the game, read the way GamePlay's save reads them.
std::map<std::string, std::int32_t> GameValues(const kariera::GamePlay& gp) {
    std::map<std::string, std::int32_t> values{
        {"gp_money", gp.money},
        {"gp_gems", gp.gems},
        {"gp_statusId", gp.statusId},
        {"gp_startVozrast", gp.startVozrast},
        {"gp_currentVozrast", gp.currentVozrast},
        {"gp_startYear", gp.startYear},
        {"gp_currentYear", gp.currentYear},
        {"gp_difficulty", gp.difficulty},
        {"ba_vklad", gp.part_Bank->vklad},
        {"ba_kredit_money", gp.part_Bank->kredit_money},
        {"ba_kredit_year", gp.part_Bank->kredit_year},
        {"ba_kredit_proc", gp.part_Bank->kredit_proc},
        {"ba_kredit_money_in_year", gp.part_Bank->kredit_money_in_year},
    };
    for (std::size_t i = 0; i < 6; ++i) {
        values["im_ch" + std::to_string(i)] = gp.part_Imushestvo->checks[i] ? 1 : 0;
        values["po_ch" + std::to_string(i)] = gp.part_Podchinennie->checks[i] ? 1 : 0;
        values["bu_ch" + std::to_string(i)] = gp.part_Buisnes->checks[i] ? 1 : 0;
    }
    for (std::size_t i = 0; i < 5; ++i) {
        values["bi_prices" + std::to_string(i)] = gp.part_Birja->prices[i];
        values["bi_kolvo" + std::to_string(i)] = gp.part_Birja->kolvo[i];
    }
    return values;
}

bool IsFlag(const std::string& key) { return key.find("_ch") != std::string::npos; }

Stored TextValue(std::string text) {
    Stored value;
    value.kind = Stored::Kind::Text;
    value.bytes = std::move(text);
    return value;
}

// The history's tables as the game makes them, or (loose) without types and NOT NULL, as another
// program may. Their rows are written with the columns in this order.
constexpr std::array<const char*, 9> kRecordColumns{"year",   "age",   "status", "cash",    "deposit",
                                                    "credit", "worth", "income", "expenses"};
constexpr std::array<const char*, 7> kEventColumns{"year", "seq", "kind", "detail", "item", "count", "amount"};
// The kinds of event the game writes.
constexpr std::array<const char*, 24> kEventKinds{"year_good",
                                                  "year_soso",
                                                  "year_bad",
                                                  "year_refused",
                                                  "misfortune",
                                                  "election_won",
                                                  "election_lost",
                                                  "business_bought",
                                                  "business_sold",
                                                  "property_bought",
                                                  "property_sold",
                                                  "shares_bought",
                                                  "shares_sold",
                                                  "hired",
                                                  "fired",
                                                  "prize_money",
                                                  "prize_shares",
                                                  "prize_business",
                                                  "prize_property",
                                                  "advert",
                                                  "fine",
                                                  "",
                                                  "?",
                                                  "year_good "};

std::string CreateTable(const char* table, const char* const* columns, std::size_t count, bool loose, bool eventKeys) {
    std::string sql = std::string("CREATE TABLE ") + table + "(";
    for (std::size_t i = 0; i < count; ++i) {
        const bool text = eventKeys && (i == 2 || i == 3);
        sql += std::string(i ? ", " : "") + columns[i];
        if (!loose) sql += text ? " TEXT NOT NULL" : " INTEGER NOT NULL";
        if (i == 0 && !eventKeys) sql += " PRIMARY KEY";
    }
    return sql + (eventKeys ? ", PRIMARY KEY(year, seq))" : ")");
}

std::string InsertRow(const char* table, const char* const* columns, std::size_t count) {
    std::string names;
    std::string marks;
    for (std::size_t i = 0; i < count; ++i) {
        names += std::string(i ? ", " : "") + columns[i];
        marks += (i ? ", ?" : "?") + std::to_string(i + 1);
    }
    return std::string("INSERT INTO ") + table + "(" + names + ") VALUES(" + marks + ")";
}

/// Writes the history's rows the input describes into `db`.
void WriteHistory(Reader& in, Connection& db, bool loose) {
    const auto& records = kRecordColumns;
    const auto& events = kEventColumns;
    db.Execute(CreateTable("life_history", records.data(), records.size(), loose, false).c_str());
    db.Execute(CreateTable("life_events", events.data(), events.size(), loose, true).c_str());
    const std::string insertRecord = InsertRow("life_history", records.data(), records.size());
    const std::string insertEvent = InsertRow("life_events", events.data(), events.size());
    std::vector<Stored> years;
    for (int rows = in.Byte() % 6; rows > 0; --rows) {
        std::vector<Stored> row;
        for (std::size_t i = 0; i < records.size(); ++i) row.push_back(ReadValue(in));
        if (db.Insert(insertRecord, row)) years.push_back(row[0]);
    }
    for (int count = in.Byte() % 12; count > 0; --count) {
        std::vector<Stored> row;
        const std::uint8_t year = in.Byte();
        row.push_back(year < 128 && !years.empty() ? years[year % years.size()] : ReadValue(in));
        row.push_back(ReadValue(in));
        const std::uint8_t kind = in.Byte();
        row.push_back(kind < 128 ? TextValue(kEventKinds[kind % kEventKinds.size()]) : ReadValue(in));
        for (int i = 0; i < 4; ++i) row.push_back(ReadValue(in));
        (void)db.Insert(insertEvent, row);
    }
}

/// Overwrites the bytes of `file` the input names (past its end it grows, as a torn write leaves it).
void Damage(Reader& in, const std::filesystem::path& file) {
    const auto offset = static_cast<long>(in.Bytes(2));
    std::string bytes(in.Byte() % 8, '\0');
    for (char& c : bytes) c = static_cast<char>(in.Byte());
    std::FILE* f = std::fopen(file.c_str(), "r+b");
    if (f == nullptr) Fail("cannot open " + file.string());
    if (std::fseek(f, offset, SEEK_SET) != 0 || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
        Fail("cannot damage " + file.string());
    }
    std::fclose(f);
}

/// The life's history as the game reads it; it writes out as JSON and as CSV.
std::vector<services::YearRecord> History() {
    const std::vector<services::YearRecord> records =
        services::LifeHistory(services::SettingsStore::Instance()).Records();
    try {
        std::ostringstream out;
        services::LifeHistory::WriteJson(records, out);
        services::LifeHistory::WriteCsv(records, out);
    } catch (const std::exception& e) {
        Fail(std::string("the history does not write out: ") + e.what());
    }
    return records;
}

/// The records of `records` of any other year than `year`, in order.
std::vector<services::YearRecord> OtherYears(const std::vector<services::YearRecord>& records, std::int32_t year) {
    std::vector<services::YearRecord> others;
    for (const services::YearRecord& r : records) {
        if (r.year != year) others.push_back(r);
    }
    return others;
}

/// A directory of this run's own, in memory where the system has /dev/shm; removed at exit.
const std::filesystem::path& RunDirectory() {
    static const std::filesystem::path directory = [] {
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "kariera-fuzz-save-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) Fail("cannot make a temporary directory");
        return std::filesystem::path(pattern);
    }();
    // Registered once the path is made, so that it is removed before the path itself goes.
    static const bool removedAtExit = std::atexit([] {
                                          std::error_code ignored;
                                          std::filesystem::remove_all(RunDirectory(), ignored);
                                      }) == 0;
    (void)removedAtExit;
    return directory;
}

/// The real game over the data directory `dir`, as the program and the scene tests set it up.
class World {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    World(const std::filesystem::path& dir, const std::string& language)
        : services_(Texts(language), {.dataDirectory = dir, .games = Games()}) {
        engine::Random::Seed(7);
        engine::Time::SetLocalYearOverride(2030);
        hooks_ = std::make_unique<scene::GameScene>(scene_, &Prizes());
    }
    ~World() { hooks_.reset(); }
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene_.Step(kFrame);
            engine::Input::EndFrame();
        }
    }
    void Touch() {
        engine::Input::SetPrimaryPointer(true, {270, 480});
        Frames(1);
        engine::Input::SetPrimaryPointer(false, {270, 480});
    }
    [[nodiscard]] bool Shown(const std::string& path) const {
        const engine::GameObject* object = scene_.Find(path);
        return object && object->activeInHierarchy() && !object->destroyPending();
    }
    /// Whether a click at the centre of `path` reaches its widget.
    [[nodiscard]] bool Reachable(const std::string& path) {
        engine::GameObject* object = scene_.Find(path);
        if (!object || !object->activeInHierarchy() || object->destroyPending()) return false;
        auto* widget = object->GetComponent<engine::Selectable>();
        const engine::EventSystem events(scene_);
        return widget && events.SelectableAt(object->transform().worldRect().center()) == widget;
    }
    /// Clicks the button at `path` as a player would, then plays a frame.
    void Click(const std::string& path) {
        Check(Reachable(path), path + " cannot be clicked");
        if (auto* button = scene_.Find(path)->GetComponent<engine::Button>()) button->Press();
        Frames(1);
    }

    [[nodiscard]] kariera::GamePlay& gp() const { return *kariera::GamePlay::Instance(); }

private:
    static services::LocalGamesService::Options Games() {
        services::LocalGamesService::Options options;
        options.playerName = "Tester";
        return options;
    }
    // The language files and the prize catalogue are read once per process: the game only reads
    // them, and each input chooses its language afresh.
    static services::Localization& Texts(const std::string& language) {
        static services::Localization texts;
        static const bool loaded = [] {
            texts.LoadDirectory(std::filesystem::path(KARIERA_SOURCE_DIR) / "assets/lang");
            return true;
        }();
        (void)loaded;
        texts.SetLanguage(language);
        return texts;
    }
    static kariera::PrizeCatalogue& Prizes() {
        static kariera::PrizeCatalogue prizes =
            kariera::LoadPrizeCatalogue(std::filesystem::path(KARIERA_SOURCE_DIR) / "assets/prizes/prizes.json");
        return prizes;
    }

    app::InstalledServices services_;
    engine::Scene scene_;
    std::unique_ptr<scene::GameScene> hooks_;
};

/// Plays the office's steps until the annual report opens, answering the notices on the way.
void PlayToTheReport(World& world) {
    for (int step = 0; step < 40; ++step) {
        if (world.Shown("Windows/Finance/PopupNewYear")) return;
        if (world.Reachable("Popups/Popup/Panel/ButtonOk")) {
            world.Click("Popups/Popup/Panel/ButtonOk");
        } else {
            world.Click("Windows/Main/ButtonNext");
        }
    }
    Fail("no annual report after 40 steps");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);  // odd values are logged on every run
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader in(data, size);
    const std::uint8_t options = in.Byte();
    const bool looseTable = (options & 1) != 0;
    const std::string language = (options & 2) != 0 ? "ru" : "en";
    const bool withHistory = (options & 4) != 0;
    const bool asBackup = (options & 8) != 0;
    const bool damaged = asBackup && (options & 16) != 0;

    const std::filesystem::path dir = RunDirectory() / "data";
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir / "backups", ec);
    const std::filesystem::path file = dir / "settings.sqlite";
    const std::filesystem::path written = asBackup ? dir / "backups" / "written.db" : file;
    const std::vector<std::string>& keys = kariera::GamePlay::SaveKeys();
    std::map<std::string, std::optional<std::int32_t>> stored;
    {
        Connection db(written);
        db.Execute(looseTable ? "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value)"
                              : "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)");
        db.Execute("BEGIN");
        for (const std::string& key : keys) {
            const Stored value = ReadValue(in);
            if (value.kind != Stored::Kind::Missing) {
                (void)db.Insert("INSERT INTO settings(key, value) VALUES(?1, ?2)", {TextValue(key), value});
            }
        }
        if (withHistory) WriteHistory(in, db, looseTable);
        db.Execute("COMMIT");
        const std::map<std::string, std::int32_t> all = db.ReadAll();
        for (const std::string& key : keys) {
            const auto found = all.find(key);
            stored[key] = found != all.end() ? std::optional<std::int32_t>(found->second) : std::nullopt;
        }
    }
    if (asBackup) {
        // A store that is not a database, which the game moves aside, and the file as its backup.
        const std::filesystem::path backup = dir / "backups" / ("kariera-" + std::to_string(in.Bytes(2)) + ".db");
        std::filesystem::rename(written, backup, ec);
        if (ec) Fail("cannot name the backup: " + ec.message());
        if (damaged) Damage(in, backup);
        std::FILE* f = std::fopen(file.c_str(), "wb");
        if (f == nullptr || std::fputs("not a database, as a torn disk may leave it\n", f) < 0)
            Fail("cannot write the store");
        std::fclose(f);
    }

    World world(dir, language);
    world.Touch();  // the intro ends at a touch, the sign-in opens the start menu
    world.Frames(60);
    if (asBackup) {
        Check(!world.Shown("StartMenu/PanelLoadGame"), "a store that is not a database is offered to continue");
        const bool offered = world.Shown("StartMenu/PanelRestore");
        if (!damaged) Check(offered == stored["gp_money"].has_value(), "the restore does not follow the stored money");
        if (!offered) {
            Check(world.Shown("StartMenu/PanelNewGame"), "neither a new game nor a backup is offered");
            return 0;
        }
        world.Click("StartMenu/PanelRestore/ButtonRestore");
        if (world.Reachable("Popups/Popup/Panel/ButtonOk")) {
            // Refused at the second check (only a damaged copy may be): a new life is offered.
            Check(damaged, "an intact backup is not restored");
            world.Click("Popups/Popup/Panel/ButtonOk");
            Check(world.Shown("StartMenu/PanelNewGame"), "a refused restore offers no new game");
            return 0;
        }
        // The game continues what was copied into the store.
        const std::map<std::string, std::int32_t> restored = Connection(file).ReadAll();
        for (const std::string& key : keys) {
            const auto found = restored.find(key);
            const std::optional<std::int32_t> now =
                found != restored.end() ? std::optional<std::int32_t>(found->second) : std::nullopt;
            if (!damaged) Check(now == stored[key], key + " is not restored as the backup holds it");
            stored[key] = now;
        }
    } else {
        const bool offered = world.Shown("StartMenu/PanelLoadGame");
        Check(offered == stored["gp_money"].has_value(), "the continue panel does not follow the stored money");
        if (!offered) {
            Check(world.Shown("StartMenu/PanelNewGame"), "neither a new game nor a stored one is offered");
            return 0;
        }
        world.Click("StartMenu/PanelLoadGame/ButtonContinue");
    }
    Check(world.Shown("Windows/Main"), "continuing does not open the office");
    const std::map<std::string, std::int32_t> loaded = GameValues(world.gp());
    for (const std::string& key : keys) {
        const std::int32_t want = stored[key].value_or(0);
        const std::int32_t got = loaded.at(key);
        Check(got == (IsFlag(key) ? (want != 0 ? 1 : 0) : want),
              key + " was loaded as " + std::to_string(got) + ", the store holds " + std::to_string(want));
    }
    world.Click("Windows/Main/NewGamePanel/Panel/ButtonContinue");
    Check(world.gp().save_enabled, "continuing does not switch saving on");

    // The life's history as the window shows it, scrolled to its oldest year and back.
    const std::vector<services::YearRecord> before = History();
    world.Click("Windows/Main/ButtonHistory");
    Check(world.Shown("Windows/History"), "the history button does not open the history");
    for (const char* arrow : {"ButtonOlder", "ButtonOlder", "ButtonNewer"}) {
        const std::string path = std::string("Windows/History/Chronicle/") + arrow;
        if (world.Reachable(path)) world.Click(path);
    }
    world.Click("Windows/History/ButtonExit");
    Check(world.Shown("Windows/Main"), "leaving the history does not return to the office");

    PlayToTheReport(world);
    world.Click("Windows/Finance/PopupNewYear/Panel/ButtonPay");
    if (world.Reachable("Popups/Popup/Panel/ButtonOk")) world.Click("Popups/Popup/Panel/ButtonOk");
    Check(!world.Shown("Windows/Finance/PopupNewYear"), "the paid report stays open");

    // The year-end save wrote every key, each as the number the game holds. (A table without types
    // may keep a real that equals it: the store leaves a value that compares equal untouched.)
    const kariera::GamePlay& gp = world.gp();
    const std::map<std::string, std::int32_t> played = GameValues(gp);
    const std::map<std::string, std::int32_t> saved = Connection(file).ReadAll();
    for (const std::string& key : keys) {
        const auto found = saved.find(key);
        Check(found != saved.end() && found->second == played.at(key),
              key + " does not hold the game's value after the year-end save");
    }

    // The closed year's record holds the game's figures; every other year is as it was, events and
    // all. (The calendar has moved on: the report closed the year before.)
    const auto closed = static_cast<std::int32_t>(static_cast<std::uint32_t>(gp.currentYear) - 1u);
    const std::vector<services::YearRecord> after = History();
    Check(OtherYears(after, closed) == OtherYears(before, closed), "the year end changes another year's history");
    bool recorded = false;
    for (const services::YearRecord& r : after) {
        recorded = recorded || (r.year == closed && r.status == gp.statusId && r.cash == gp.money &&
                                r.deposit == gp.part_Bank->vklad && r.credit == gp.part_Bank->kredit_money);
    }
    // (Overwritten bytes may leave a valid file whose history table is of another shape, in its
    // schema's text: the game then goes on without the history, as with any table it cannot use.)
    const bool kept = services::LifeHistory(services::SettingsStore::Instance()).available();
    Check(recorded || (damaged && !kept), "the closed year has no record of the game's figures");
    return 0;
}
