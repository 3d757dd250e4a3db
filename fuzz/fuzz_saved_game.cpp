// Fuzzes the saved game as another program, a damaged disk or a hand edit may leave it: the 41
// stored keys of a real settings file hold any value of any type (integers of any size, text,
// blobs, reals, NULL) or are missing. The real game then starts over that file with the program's
// own services, continues the stored game from the start menu as a player does, and plays one year
// through the office's step button until the annual report opens, and pays it.
//
// What must hold: nothing crashes or is undefined; the start menu offers to continue exactly when
// the money key is stored; every stored field reaches the game as the store reads it (the low 32
// bits of its integer value, a flag being anything but 0); the year can be played through to its
// report and paid; and the year-end save leaves each key holding the game's own value.
//
// The input: one byte of options (bit 0: the file's table lets values be NULL and of any type, as a
// foreign program may make it; bit 1: the game runs in Russian), then per key, in the order of
// GamePlay::SaveKeys(), a tag byte and the value it announces (bytes past the end read as 0):
//   tag % 8 = 0: an integer of 1 byte; 1: of 4 bytes; 2: of 8 bytes (little-endian, signed);
//             3: a text and 4: a blob, each of a length byte and as many bytes; 5: a real of 8
//             bytes; 6: NULL; 7: the key is missing.
// Every input builds the scene, its services and its file afresh, in a directory of its own; only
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
#include "services/LocalGamesService.h"
#include "services/Localization.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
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
    /// Writes one key; false when the table refuses the value (NULL where it must not be).
    bool Write(const std::string& key, const Stored& value) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db_, "INSERT INTO settings(key, value) VALUES(?1, ?2)", -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        const int size = static_cast<int>(value.bytes.size());
        switch (value.kind) {
            case Stored::Kind::Integer:
                sqlite3_bind_int64(statement, 2, value.integer);
                break;
            case Stored::Kind::Text:
                sqlite3_bind_text(statement, 2, value.bytes.data(), size, SQLITE_TRANSIENT);
                break;
            case Stored::Kind::Blob:
                sqlite3_bind_blob(statement, 2, value.bytes.data(), size, SQLITE_TRANSIENT);
                break;
            case Stored::Kind::Real:
                sqlite3_bind_double(statement, 2, value.real);
                break;
            default:
                sqlite3_bind_null(statement, 2);
                break;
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

    const std::filesystem::path dir = RunDirectory() / "data";
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir, ec);
    const std::filesystem::path file = dir / "settings.sqlite";
    const std::vector<std::string>& keys = kariera::GamePlay::SaveKeys();
    std::map<std::string, std::optional<std::int32_t>> stored;
    {
        Connection db(file);
        db.Execute(looseTable ? "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value)"
                              : "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)");
        db.Execute("BEGIN");
        for (const std::string& key : keys) {
            const Stored value = ReadValue(in);
            if (value.kind != Stored::Kind::Missing) (void)db.Write(key, value);
        }
        db.Execute("COMMIT");
        const std::map<std::string, std::int32_t> all = db.ReadAll();
        for (const std::string& key : keys) {
            const auto found = all.find(key);
            stored[key] = found != all.end() ? std::optional<std::int32_t>(found->second) : std::nullopt;
        }
    }

    World world(dir, language);
    world.Touch();  // the intro ends at a touch, the sign-in opens the start menu
    world.Frames(60);
    const bool offered = world.Shown("StartMenu/PanelLoadGame");
    Check(offered == stored["gp_money"].has_value(), "the continue panel does not follow the stored money");
    if (!offered) {
        Check(world.Shown("StartMenu/PanelNewGame"), "neither a new game nor a stored one is offered");
        return 0;
    }

    world.Click("StartMenu/PanelLoadGame/ButtonContinue");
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

    PlayToTheReport(world);
    world.Click("Windows/Finance/PopupNewYear/Panel/ButtonPay");
    if (world.Reachable("Popups/Popup/Panel/ButtonOk")) world.Click("Popups/Popup/Panel/ButtonOk");
    Check(!world.Shown("Windows/Finance/PopupNewYear"), "the paid report stays open");

    // The year-end save wrote every key, each as the number the game holds. (A table without types
    // may keep a real that equals it: the store leaves a value that compares equal untouched.)
    const std::map<std::string, std::int32_t> played = GameValues(world.gp());
    const std::map<std::string, std::int32_t> saved = Connection(file).ReadAll();
    for (const std::string& key : keys) {
        const auto found = saved.find(key);
        Check(found != saved.end() && found->second == played.at(key),
              key + " does not hold the game's value after the year-end save");
    }
    return 0;
}
