/*
 * Keeps the player's choices as rows of one table on the settings store's connection and passes
 * the audio and text size ones on to the engine. No choice is cached: getters query the table
 * again, and a value that is absent or not acceptable becomes the default. The sound, music and
 * text size setters write first and then call Apply, which reads the table back, so the engine
 * follows what was stored rather than what was asked for. SQLite errors caught here are logged,
 * and the getters then give defaults.
 */
#include "services/PlayerSettings.h"

#include "engine/AudioDevice.h"
#include "engine/Log.h"
#include "engine/TextScale.h"
#include "services/Database.h"
#include "services/SettingsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <exception>

namespace services {

namespace {

constexpr std::string_view kSound = "sound";
constexpr std::string_view kMusic = "music";
constexpr std::string_view kVibration = "vibration";
constexpr std::string_view kTextSize = "textSize";
constexpr std::string_view kLanguage = "language";

constexpr std::string_view kSelect = "SELECT value FROM player_settings WHERE key = ?1";
constexpr std::string_view kUpsert =
    "INSERT INTO player_settings(key, value) VALUES(?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value WHERE value IS NOT excluded.value";

// Reordering kTextSizes would change what an unset or unknown size reads as.
constexpr int kDefaultTextSize = PlayerSettings::kTextSizes[0];

bool IsTextSize(int percent) {
    return std::find(PlayerSettings::kTextSizes.begin(), PlayerSettings::kTextSizes.end(), percent) !=
           PlayerSettings::kTextSizes.end();
}

// A language code as the language files name them: a few lower-case letters.
bool IsLanguageCode(std::string_view code) {
    // "ru" passes; "", "EN" and "pt-br" do not.
    return !code.empty() && code.size() <= 8 &&
           std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// The built-in settings own an in-memory store of their own.
struct MemoryStore {
    SettingsStore store;
};
// Bases are built in the order listed, so the store exists before PlayerSettings takes its
// connection, and it is destroyed after it. Swapping the two would break both.
class BuiltInSettings final : private MemoryStore, public PlayerSettings {
public:
    BuiltInSettings() : PlayerSettings(store) {}
};

}  // namespace

PlayerSettings::PlayerSettings(SettingsStore& store, bool mutedRun) : mutedRun_(mutedRun) {
    if (sqlite3* handle = store.database()) {
        db_ = std::make_unique<Database>(handle);
        try {
            // The value column has no declared type, so SQLite keeps integers and text as they
            // were bound; the type checks on reading rely on that.
            db_->Execute("CREATE TABLE IF NOT EXISTS player_settings(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)");
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("Settings: the player's settings cannot be kept: ") + e.what());
            // Without db_, reads give their defaults and writes do nothing.
            db_.reset();
        }
    }
    Apply();
}

PlayerSettings::~PlayerSettings() {
    engine::Audio::SetMuted(false);
    engine::Audio::SetMusicMuted(false);
    engine::TextScale::Set(engine::TextScale::kMin);
}

int PlayerSettings::Read(std::string_view key, int fallback) const {
    if (!db_) return fallback;
    try {
        Statement& s = db_->Prepare(kSelect).Bind(1, key);
        int value = fallback;
        if (s.Step() && s.ColumnIsInteger(0)) {
            const std::int64_t stored = s.ColumnInt64(0);
            // Checked before narrowing: 4294967396 cast to int would typically become 100 and pass
            // for a real text size.
            if (stored >= INT32_MIN && stored <= INT32_MAX) value = static_cast<int>(stored);
        }
        // A SELECT that has stepped to a row keeps its read open until it is reset.
        s.Reset();
        return value;
    } catch (const std::exception& e) {
        engine::Log::Error("Settings: cannot read \"" + std::string(key) + "\": " + e.what());
        return fallback;
    }
}

// A failure is only logged. The connection is the store's own, so a write made during an open
// SettingsStore::Transaction belongs to that batch and is undone with it.
void PlayerSettings::Write(std::string_view key, int value) {
    if (!db_) return;
    try {
        db_->Prepare(kUpsert).Bind(1, key).Bind(2, value).Run();
    } catch (const std::exception& e) {
        engine::Log::Error("Settings: cannot write \"" + std::string(key) + "\": " + e.what());
    }
}

// The flags default to on, so any stored value but 0 (an odd one included) reads as on.
bool PlayerSettings::sound() const { return Read(kSound, 1) != 0; }

void PlayerSettings::SetSound(bool on) {
    Write(kSound, on ? 1 : 0);
    Apply();
}

bool PlayerSettings::soundAudible() const { return sound() && !mutedRun_; }

bool PlayerSettings::music() const { return Read(kMusic, 1) != 0; }

void PlayerSettings::SetMusic(bool on) {
    Write(kMusic, on ? 1 : 0);
    Apply();
}

bool PlayerSettings::vibration() const { return Read(kVibration, 1) != 0; }

// Apply does not cover vibration; the new value shows at the next vibration() call.
void PlayerSettings::SetVibration(bool on) { Write(kVibration, on ? 1 : 0); }

int PlayerSettings::textSizePercent() const {
    const int stored = Read(kTextSize, kDefaultTextSize);
    // The row may hold a size that is not offered: 110 reads as 100.
    return IsTextSize(stored) ? stored : kDefaultTextSize;
}

void PlayerSettings::SetTextSizePercent(int percent) {
    if (!IsTextSize(percent)) return;
    Write(kTextSize, percent);
    Apply();
}

std::string PlayerSettings::language() const {
    if (!db_) return {};
    try {
        Statement& s = db_->Prepare(kSelect).Bind(1, kLanguage);
        std::string code;
        if (s.Step() && s.ColumnIsText(0)) code = s.ColumnText(0);
        s.Reset();
        return IsLanguageCode(code) ? code : std::string();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Settings: cannot read the language: ") + e.what());
        return {};
    }
}

// Only stores the code; it does not switch Localization. An empty code is refused, so a stored
// choice cannot be cleared here.
void PlayerSettings::SetLanguage(std::string_view code) {
    if (!db_ || !IsLanguageCode(code)) return;
    try {
        db_->Prepare(kUpsert).Bind(1, kLanguage).Bind(2, code).Run();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Settings: cannot write the language: ") + e.what());
    }
}

void PlayerSettings::Apply() const {
    engine::Audio::SetMuted(!soundAudible());
    engine::Audio::SetMusicMuted(!music());
    // 125 percent becomes a scale of 1.25.
    engine::TextScale::Set(static_cast<float>(textSizePercent()) / 100.0f);
}

// With nothing installed, the first call builds the built-in settings, whose constructor applies
// the defaults to the engine.
PlayerSettings& PlayerSettings::Instance() { return ServiceSlot<PlayerSettings>::InstalledOr<BuiltInSettings>(); }

}  // namespace services
