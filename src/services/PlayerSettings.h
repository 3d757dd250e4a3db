#pragma once
// The player's own settings: sound effects, music, vibration, text size and language. They live in a
// table of their own in the settings store's file, apart from the saved game's keys, so the
// store's DeleteAll ("Start over") keeps them. They are read once and then live in memory: each
// change takes effect at once (sound and music reach engine::Audio, the text size
// engine::TextScale) and is stored; when it cannot be stored (a read-only or full disk, a store
// kept in memory) it holds for this run all the same, and the player is told once (TakeNotKeptNotice). A stored
// value that is not one of the choices reads as the default (sound, music and vibration on, text
// at 100 %, no language chosen).
// A run started muted (--mute) stays silent whatever the sound setting says, and the stored
// choice is left as it was.

#include "services/ServiceSlot.h"

#include <array>
#include <string>
#include <string_view>

namespace services {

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

    /// True once, after the first change this run that could not be stored (or when the store
    /// keeps nothing): the caller tells the player that the settings will not be kept.
    [[nodiscard]] bool TakeNotKeptNotice();

    /// The process-wide settings: the installed ones, else built-in ones kept in memory.
    [[nodiscard]] static PlayerSettings& Instance();
    using Override = ServiceSlot<PlayerSettings>::Override;

private:
    struct Values {
        bool sound = true;
        bool music = true;
        bool vibration = true;
        int textSize = kTextSizes[0];
        std::string language;
    };
    void Load();
    void Keep(std::string_view key, int value);
    void Keep(std::string_view key, std::string_view value);
    void Apply() const;

    SettingsStore& store_;
    bool table_ = false;  // the table is there to be written
    Values values_;
    bool mutedRun_;
    bool notKept_ = false;  // a change this run was not stored
    bool notKeptTold_ = false;
};

}  // namespace services
