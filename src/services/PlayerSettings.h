#pragma once
// The player's own settings: sound effects, music, vibration, text size and language. They live in a
// table of their own in the settings store's file, apart from the saved game's keys, so the
// store's DeleteAll ("Start over") keeps them. Each change is stored and takes effect at once:
// sound and music reach engine::Audio, the text size engine::TextScale. A stored value that is not
// one of the choices reads as the default (sound, music and vibration on, text at 100 %, no
// language chosen).
// A run started muted (--mute) stays silent whatever the sound setting says, and the stored
// choice is left as it was.

#include "services/ServiceSlot.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace services {

class Database;
class SettingsStore;

class PlayerSettings {
public:
    /// The text sizes offered, in percent of the laid-out size.
    static constexpr std::array<int, 3> kTextSizes{100, 125, 150};

    /// Keeps its table in `store`'s file (which must outlive this object) and applies what is
    /// stored. `mutedRun`: no sound for this run. Its end puts sound and text size back to the
    /// defaults (sound and music heard, text at 100 %).
    explicit PlayerSettings(SettingsStore& store, bool mutedRun = false);
    ~PlayerSettings();
    PlayerSettings(const PlayerSettings&) = delete;
    PlayerSettings& operator=(const PlayerSettings&) = delete;

    [[nodiscard]] bool sound() const;
    void SetSound(bool on);
    /// Whether sound is heard in this run: the setting, unless the run is muted.
    [[nodiscard]] bool soundAudible() const;
    [[nodiscard]] bool mutedRun() const noexcept { return mutedRun_; }

    /// The wheel's spin music; the sound setting silences it too.
    [[nodiscard]] bool music() const;
    void SetMusic(bool on);

    [[nodiscard]] bool vibration() const;
    void SetVibration(bool on);

    /// One of kTextSizes; another value is ignored.
    [[nodiscard]] int textSizePercent() const;
    void SetTextSizePercent(int percent);

    /// The language code the player chose last, or empty.
    [[nodiscard]] std::string language() const;
    void SetLanguage(std::string_view code);

    /// The process-wide settings: the installed ones, else built-in ones kept in memory.
    [[nodiscard]] static PlayerSettings& Instance();
    using Override = ServiceSlot<PlayerSettings>::Override;

private:
    [[nodiscard]] int Read(std::string_view key, int fallback) const;
    void Write(std::string_view key, int value);
    void Apply() const;

    std::unique_ptr<Database> db_;  // borrows the store's connection; null when it has none
    bool mutedRun_;
};

}  // namespace services
