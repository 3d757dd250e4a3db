/*
 * Keeps one copy of the player's choices in memory, between a database table and the engine's
 * process-wide sound and text state. Construction prepares the table, loads the rows over the
 * defaults, then applies the result. After that the getters answer from memory, and a setter
 * changes memory first, applies what the engine needs to know, and stores last. A failed store
 * therefore never undoes a change; it only raises a flag that the notice method reports.
 */
#include "services/PlayerSettings.h"

#include "engine/AudioDevice.h"
#include "engine/Log.h"
#include "engine/TextScale.h"
#include "services/Database.h"
#include "services/SettingsStore.h"

#include <algorithm>
#include <cstdint>
#include <exception>

namespace services {

namespace {

// These keys are stored in the file: with a changed spelling, the old row is no longer matched and
// the setting falls back to its default.
constexpr std::string_view kSound = "sound";
constexpr std::string_view kMusic = "music";
constexpr std::string_view kVibration = "vibration";
constexpr std::string_view kTextSize = "textSize";
constexpr std::string_view kLanguage = "language";

// The CREATE and SELECT statements below spell this name out, so all three must change together.
constexpr std::string_view kTable = "player_settings";

bool IsTextSize(int percent) {
    return std::find(PlayerSettings::kTextSizes.begin(), PlayerSettings::kTextSizes.end(), percent) !=
           PlayerSettings::kTextSizes.end();
}

// A language code as the language files name them: a few lower-case letters.
bool IsLanguageCode(std::string_view code) {
    // "de" passes; "pt-BR", an empty code and nine letters do not.
    return !code.empty() && code.size() <= 8 &&
           std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// The built-in settings own an in-memory store of their own.
struct MemoryStore {
    SettingsStore store;
};
// Bases are built in the order listed and destroyed in reverse, so the store exists before
// PlayerSettings uses it and outlives its destructor.
class BuiltInSettings final : private MemoryStore, public PlayerSettings {
public:
    BuiltInSettings() : PlayerSettings(store) {}
};

}  // namespace

PlayerSettings::PlayerSettings(SettingsStore& store, bool mutedRun) : store_(store), mutedRun_(mutedRun) {
    table_ = store_.Write("the player's settings table", [](Database& db) {
        db.Execute("CREATE TABLE IF NOT EXISTS player_settings(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)");
    });
    Load();
    Apply();
}

PlayerSettings::~PlayerSettings() {
    engine::Audio::SetMuted(false);
    engine::Audio::SetMusicMuted(false);
    engine::TextScale::Set(engine::TextScale::kMin);
}

void PlayerSettings::Load() {
    // The flags default to on, so any stored value but 0 (an odd one included) reads as on.
    (void)store_.Read("the player's settings", [this](Database& db) {
        Statement& s = db.Prepare("SELECT key, value FROM player_settings");
        while (s.Step()) {
            const std::string key = s.ColumnText(0);
            if (key == kLanguage) {
                if (s.ColumnIsText(1) && IsLanguageCode(s.ColumnText(1))) values_.language = s.ColumnText(1);
                continue;
            }
            if (!s.ColumnIsInteger(1)) continue;
            const std::int64_t stored = s.ColumnInt64(1);
            if (key == kSound) values_.sound = stored != 0;
            if (key == kMusic) values_.music = stored != 0;
            if (key == kVibration) values_.vibration = stored != 0;
            // The range is checked before narrowing: 4294967396 cut to 32 bits would typically
            // become 100 and pass as an offered size.
            if (key == kTextSize && stored >= INT32_MIN && stored <= INT32_MAX &&
                IsTextSize(static_cast<int>(stored))) {
                values_.textSize = static_cast<int>(stored);
            }
        }
        s.Reset();
    });
}

void PlayerSettings::Keep(std::string_view key, int value) {
    // Without a table no write is tried. The flag is never cleared, so a later successful write
    // does not hide an earlier loss.
    if (!table_ || !store_.Upsert(kTable, key, value) || store_.keepsNothing()) notKept_ = true;
}

void PlayerSettings::Keep(std::string_view key, std::string_view value) {
    if (!table_ || !store_.Upsert(kTable, key, value) || store_.keepsNothing()) notKept_ = true;
}

bool PlayerSettings::TakeNotKeptNotice() {
    if (!notKept_ || notKeptTold_) return false;
    // Later failures in this run stay silent once this is set.
    notKeptTold_ = true;
    return true;
}

bool PlayerSettings::sound() const { return values_.sound; }

void PlayerSettings::SetSound(bool on) {
    values_.sound = on;
    Apply();
    Keep(kSound, on ? 1 : 0);
}

bool PlayerSettings::soundAudible() const { return values_.sound && !mutedRun_; }

bool PlayerSettings::music() const { return values_.music; }

void PlayerSettings::SetMusic(bool on) {
    values_.music = on;
    Apply();
    Keep(kMusic, on ? 1 : 0);
}

bool PlayerSettings::vibration() const { return values_.vibration; }

void PlayerSettings::SetVibration(bool on) {
    values_.vibration = on;
    // No Apply here, as it passes nothing about vibration to the engine.
    Keep(kVibration, on ? 1 : 0);
}

int PlayerSettings::textSizePercent() const { return values_.textSize; }

void PlayerSettings::SetTextSizePercent(int percent) {
    // A refused size, such as 110, leaves memory, engine and table unchanged.
    if (!IsTextSize(percent)) return;
    values_.textSize = percent;
    Apply();
    Keep(kTextSize, percent);
}

std::string PlayerSettings::language() const { return values_.language; }

void PlayerSettings::SetLanguage(std::string_view code) {
    if (!IsLanguageCode(code)) return;
    values_.language = std::string(code);
    Keep(kLanguage, code);
}

void PlayerSettings::Apply() const {
    engine::Audio::SetMuted(!soundAudible());
    engine::Audio::SetMusicMuted(!values_.music);
    // The engine takes a factor, so 125 becomes 1.25.
    engine::TextScale::Set(static_cast<float>(values_.textSize) / 100.0f);
}

PlayerSettings& PlayerSettings::Instance() { return ServiceSlot<PlayerSettings>::InstalledOr<BuiltInSettings>(); }

}  // namespace services
