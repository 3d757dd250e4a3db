// The money formatter, the top panel's redraw rules and the singleton's creation.

#include "CoreWorld.h"
#include "engine/AudioDevice.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>

namespace kariera::testing {
namespace {

// The switch to millions comes strictly above 1000000. 1005000 must give 1.01 although the nearest
// binary value to 1.005 lies just below it, so a plain "%.2f" would print 1.00. 999999999 rounds
// up to 1000.00 and keeps the same suffix. INT32_MIN is listed because its size does not fit in a
// positive 32-bit integer.
TEST(DrawMoney, PlainUpToAMillionAndTwoDecimalsAbove) {
    CoreWorld world;
    const std::string m = Localize("Money.M");
    const struct {
        std::int32_t value;
        std::string expected;
    } cases[] = {
        {1000000, "1000000"},
        {1000001, "1.00" + m},
        {-2500000, "-2.50" + m},
        {1234567, "1.23" + m},
        {1005000, "1.01" + m},
        {-42, "-42"},
        {0, "0"},
        {1500000, "1.50" + m},
        {999999999, "1000.00" + m},
        {INT32_MAX, "2147.48" + m},
        {INT32_MIN, "-2147.48" + m},
    };
    for (const auto& c : cases) EXPECT_EQ(GamePlay::DrawMoney(c.value), c.expected) << c.value;
    // An amount beyond 32 bits, as a deal's shortfall is quoted, keeps its whole size.
    const std::pair<std::int64_t, std::string> wide[] = {
        {2294966034, "2294.97" + m},
        {-85899345880, "-85899.34" + m},  // the single-precision quotient is 85899.34375
        {1000000, "1000000"},
    };
    // The first value would turn negative if it were cut to 32 bits. The second is exactly
    // -85899.34588 million, which would round to .35, so the expected .34 holds the formatter to
    // the single-precision quotient.
    for (const auto& [value, expected] : wide) EXPECT_EQ(GamePlay::DrawMoney(value), expected) << value;
    // The smallest 64-bit value has no positive counterpart. Just the sign and seven digits are
    // compared, about as many as single precision carries.
    EXPECT_EQ(GamePlay::DrawMoney(std::numeric_limits<std::int64_t>::min()).substr(0, 8), "-9223372");
}

}  // namespace
}  // namespace kariera::testing

// glibc keeps its parsed copy of LOCPATH for the process, which the leak checker of the sanitizer
// build reports; it is the C library's, not the game's.
extern "C" const char* __lsan_default_suppressions() { return "leak:__argz_add_sep\n"; }

namespace kariera::testing {
namespace {

// A decimal-comma locale: an installed one, else one compiled into a temporary directory when the
// machine has localedef and the locale sources. LOCPATH stays set for the rest of the process:
// glibc keeps its parsed copy, and only "C" is asked for afterwards, which needs no file.
std::string UseDecimalCommaLocale(const TempDir& dir) {
    // A successful setlocale changes the whole process at once, so a returned name means the
    // locale is already active and the caller has to put "C" back.
    for (const char* name : {"de_DE.UTF-8", "ru_RU.UTF-8", "fr_FR.UTF-8", "de_DE.utf8", "ru_RU.utf8"}) {
        if (std::setlocale(LC_ALL, name)) return name;
    }
    const std::string target = (dir.path() / "de_DE.UTF-8").string();
    const std::string command = "localedef -i de_DE -f UTF-8 '" + target + "' >/dev/null 2>&1";
    // When localedef is missing or fails, the empty name makes the caller skip its test, with the
    // locale still unchanged.
    if (std::system(command.c_str()) != 0) return {};
    ::setenv("LOCPATH", dir.path().c_str(), 1);
    // This must follow the setenv, since glibc looks in LOCPATH when a locale is loaded.
    return std::setlocale(LC_ALL, "de_DE.UTF-8") ? "de_DE.UTF-8" : std::string();
}

TEST(DrawMoney, KeepsTheDotUnderADecimalCommaLocale) {
    CoreWorld world;
    TempDir localeDir;
    const std::string chosen = UseDecimalCommaLocale(localeDir);
    if (chosen.empty()) GTEST_SKIP() << "no decimal-comma locale is installed or can be built (see `locale -a`)";
    char probe[16];
    // The probe shows that the C library now prints a comma. Without it the test could pass under
    // a locale that changes nothing.
    std::snprintf(probe, sizeof probe, "%.2f", 1.5);
    EXPECT_STREQ(probe, "1,50") << "the locale " << chosen << " should use a decimal comma";
    const std::string result = GamePlay::DrawMoney(1500000);
    const std::string another = GamePlay::DrawMoney(-1234567);
    // The locale goes back to "C" before the results are checked, so later tests do not inherit
    // the comma. The probe uses EXPECT rather than ASSERT, so its failure does not skip this line.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(result, "1.50" + Localize("Money.M"));
    EXPECT_EQ(another, "-1.23" + Localize("Money.M"));
}

// Money turns red below zero, but gems turn red at zero as well. The panel prints the full number,
// so 1234567 is not shortened as DrawMoney would do.
TEST(TopPanel, RedrawsChangedValuesWithRedForDebtAndNoGems) {
    CoreWorld world;
    GamePlay& gp = *world.gp;
    const struct {
        std::int32_t money, gems;
        std::string moneyText, gemsText;
    } cases[] = {
        {-5, 0, "<color=red>-5</color>", "<color=red>0</color>"},
        {0, 1, "0", "1"},
        {1234567, -2, "1234567", "<color=red>-2</color>"},
    };
    for (const auto& c : cases) {
        kariera::Wallet::Set(gp.money, c.money);
        gp.gems = c.gems;
        // Setting a value does not touch the text; the panel picks it up during the next frame.
        world.Frame();
        EXPECT_EQ(world.textMoney->text(), c.moneyText);
        EXPECT_EQ(world.textGems->text(), c.gemsText);
    }
    gp.currentYear = 2041;
    world.Frame();
    EXPECT_EQ(world.textYear->text(), "2041");
}

TEST(TopPanel, AValueChangedAndChangedBackWithinAFrameIsNotRedrawn) {
    CoreWorld world;
    GamePlay& gp = *world.gp;
    kariera::Wallet::Set(gp.money, 700);
    world.Frame();
    // The marker text would be overwritten by a redraw. The version is read after it is set, so
    // the marker's own change is not counted.
    world.textMoney->SetText("untouched");
    const auto version = world.textMoney->version();
    kariera::Wallet::Set(gp.money, 800);
    // The panel compares the value at frame time with the one it last drew: 700 against 700,
    // whatever happened in between.
    kariera::Wallet::Set(gp.money, 700);
    world.Frame();
    EXPECT_EQ(world.textMoney->text(), "untouched");
    EXPECT_EQ(world.textMoney->version(), version);
}

// The key number is the id plus one, so ids 0 to 4 give YouStatus1 to YouStatus5. Id 5, the status
// after the top one, repeats YouStatus5, which lets callers ask for the next name without a check.
TEST(StatusNames, FollowTheKeysWithTheTopNameTwiceAndClampOutOfRange) {
    CoreWorld world;
    GamePlay& gp = *world.gp;
    gp.statusId = 4;
    EXPECT_EQ(gp.GetStatusNameCurrent(), Localize("YouStatus5"));
    EXPECT_EQ(gp.StatusName(gp.statusId + 1), Localize("YouStatus5"));
    EXPECT_EQ(gp.StatusName(0), Localize("YouStatus1"));
    gp.statusId = 9;
    EXPECT_EQ(gp.GetStatusNameCurrent(), Localize("YouStatus5"));
    gp.statusId = -3;
    EXPECT_EQ(gp.GetStatusNameCurrent(), Localize("YouStatus1"));
}

TEST(PlayAudioButton, PlaysTheClipOfEachIdOnceAndStopsWhatWasPlaying) {
    CoreWorld world;
    // With no device set, playback goes to the silent device, whose call log the test reads.
    engine::Audio::SetDevice(nullptr);
    engine::SilentAudioDevice& device = engine::Audio::silentDevice();
    GamePlay& gp = *world.gp;
    // The source has to be on the object before InitNewGame looks for it.
    gp.gameObject().AddComponent<engine::AudioSource>();
    const struct {
        engine::AudioClip GamePlay::*clip;
        int id;
    } clips[] = {
        {&GamePlay::btn01, 0},
        {&GamePlay::btn02, 1},
        {&GamePlay::btn03, 2},
        {&GamePlay::btn04, 3},
        {&GamePlay::snd_prizeStartRoll, 10},
        {&GamePlay::snd_prizeFill, 11},
        {&GamePlay::snd_prizeEmpty, 12},
        {&GamePlay::snd_prizeBest, 13},
        {&GamePlay::btn99, 99},
    };
    for (const auto& c : clips) gp.*c.clip = engine::AudioClip{"clip" + std::to_string(c.id), 5.0f};
    gp.InitNewGame();  // takes the sound player from its own object
    ASSERT_NE(gp.audio_src, nullptr);

    // Other device calls, such as stops, may be logged too, so the log is filtered down to the
    // one-shot clips.
    const auto oneShots = [&device] {
        std::vector<std::string> out;
        for (const auto& call : device.calls()) {
            if (call.what == "oneshot") out.push_back(call.clip);
        }
        return out;
    };
    for (const auto& c : clips) {
        device.ClearCalls();
        gp.PlayAudioButton(c.id);
        EXPECT_EQ(oneShots(), std::vector<std::string>{"clip" + std::to_string(c.id)});
    }
    // The clips are five seconds long and no frame has passed, so the last one is still playing.
    // That gives the unknown ids below something to stop.
    ASSERT_TRUE(gp.audio_src->isPlaying());
    for (const int other : {5, -1, 100}) {
        device.ClearCalls();
        gp.PlayAudioButton(other);
        EXPECT_TRUE(oneShots().empty()) << other;
    }
    EXPECT_FALSE(gp.audio_src->isPlaying());
}

TEST(GamePlaySingleton, ASecondOneRemovesItsOwnObjectAndLeavesTheFirst) {
    CoreWorld world;
    engine::GameObject* second = world.scene.CreateObject("SecondGamePlay");
    second->AddComponent<GamePlay>();
    EXPECT_EQ(GamePlay::Instance(), world.gp);
    // The first instance stays registered right after the second is added, but the extra object is
    // looked for after a frame, when its removal has taken effect.
    world.Frame();
    EXPECT_EQ(world.scene.Find("/SecondGamePlay"), nullptr);
    EXPECT_EQ(GamePlay::Instance(), world.gp);
}

// The test starts nothing itself; both effects come from setting up the world.
TEST(GamePlayStart, ShowsTheSplashAndAsksForSixtyFrames) {
    CoreWorld world;
    EXPECT_TRUE(world.splash->activeSelf());
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
}

// The starting cash is 1800 plus a draw from the range 0 to 200, so the scripted 199 gives 1999.
// Gems go to 3 whatever they were, and both years go to 2030.
TEST(InitNewGame, DrawsTheStartingCashAndTheCurrentYear) {
    CoreWorld world;
    ScriptedRandom random;
    random.queue = {199};
    GamePlay& gp = *world.gp;
    gp.gems = 6;
    gp.statusId = 2;
    gp.InitNewGame();
    EXPECT_EQ(random.calls, (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 200}}));
    EXPECT_EQ(gp.money, 1999);
    EXPECT_EQ(gp.gems, 3);
    EXPECT_EQ(gp.statusId, 2);  // nothing else is reset
    EXPECT_EQ(gp.startYear, 2030);
    EXPECT_EQ(gp.currentYear, 2030);
    // No frame has run since the call, so InitNewGame writes the year text itself instead of
    // leaving it to the panel's redraw.
    EXPECT_EQ(world.textYear->text(), "2030");
    EXPECT_TRUE(world.languageMenu->activeSelf());
    EXPECT_TRUE(world.startWindow->activeSelf());
    EXPECT_FALSE(world.panelTop->activeSelf());
    EXPECT_FALSE(world.panelBottom->activeSelf());
    EXPECT_FALSE(world.star->activeSelf());
    EXPECT_EQ(world.yearBar->fillAmount(), 0.0f);
}

}  // namespace
}  // namespace kariera::testing
