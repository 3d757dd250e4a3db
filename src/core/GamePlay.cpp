// GamePlay's state and display: the singleton, a new game's first figures, the top panel's
// counters and year bar drawn every frame, the button sounds and the money formatter.

#include "core/GamePlay.h"

#include "engine/Application.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/NumberText.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "navigation/StringExtensions.h"
#include "navigation/WinControl.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace kariera {

// Engine callbacks drive this state: Awake claims the static pointer, Start shows the splash menu,
// and Update redraws from the public fields. Each counter has an old_ copy, and its text is
// rebuilt only when the two differ, so code elsewhere just writes the number. InitNewGame sets a
// life's first figures and fetches the audio source, without which PlayAudioButton does nothing.
// DrawMoney uses none of the object's state.
GamePlay* GamePlay::_instance = nullptr;

GamePlay::GamePlay() = default;
GamePlay::~GamePlay() {
    // A duplicate can be destroyed while the real instance lives, so only the registered object
    // clears the pointer.
    if (_instance == this) _instance = nullptr;
}

void GamePlay::Awake() {
    if (_instance && _instance != this) {
        // Destroys the duplicate's whole game object, not just this component; the first instance
        // stays registered.
        engine::Destroy(&gameObject());
        return;
    }
    _instance = this;
}

void GamePlay::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void GamePlay::Start() {
    // Keeps a rejected duplicate from showing the splash menu.
    if (_instance != this) return;
    engine::Application::SetTargetFrameRate(60);
    if (SplashMenu) SplashMenu->SetActive(true);
    FillStatusNames();
}

void GamePlay::FillStatusNames() {
    if (statusNames.size() < 6) statusNames.resize(6);
    // Slots 0 to 4 take the keys YouStatus1 to YouStatus5; the sixth slot repeats the last name.
    for (int i = 0; i < 5; ++i)
        statusNames[static_cast<std::size_t>(i)] = Localize("YouStatus" + std::to_string(i + 1));
    statusNames[5] = Localize("YouStatus5");
}

std::string GamePlay::GetStatusNameCurrent() {
    FillStatusNames();
    return StatusName(statusId);
}

const std::string& GamePlay::StatusName(std::int32_t index) const noexcept {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string empty;
    if (statusNames.empty()) return empty;
    const auto last = static_cast<std::int32_t>(statusNames.size()) - 1;
    // With six slots, index -1 gives slot 0 and index 9 gives slot 5.
    return statusNames[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

void GamePlay::InitNewGame() {
    if (LanguageMenu) LanguageMenu->SetActive(true);
    if (FirstMenu) FirstMenu->SetActive(true);
    WinControl::ShowPanelTop(false);
    WinControl::ShowPanelBottom(false);
    audio_src = gameObject().GetComponent<engine::AudioSource>();
    if (imgYearProgressStar) imgYearProgressStar->SetActive(false);
    if (imgYearProgress) imgYearProgress->SetFillAmount(0.0f);
    const std::int32_t year = engine::Time::LocalYear();
    startYear = year;
    currentYear = year;
    // Matching the copy to the new year means Update sees no change, so the year text is set
    // directly below.
    old_currentYear = year;
    if (textYear) textYear->SetText(std::to_string(year));
    money = 1800 + engine::Random::Range(0, 200);
    gems = 3;
    yearEvents.clear();
    // Records still waiting from an earlier life must not be written with the new one's next save.
    unsavedRecords_.clear();
}

void GamePlay::Update() {
    // The bar closes a share of the remaining gap each frame: at 1/60 s the factor is 0.05. The
    // fill eases inside this same condition, so it moves only while the marker's position differs
    // from its target.
    if (!engine::Approximately(old_progress_pos, curr_progress_pos)) {
        const float factor = 3.0f * engine::Time::deltaTime();
        old_progress_pos = engine::Lerp(old_progress_pos, curr_progress_pos, factor);
        if (imgYearProgressStar) imgYearProgressStar->transform().SetLocalPosition(old_progress_pos);
        old_progress_fill.x = engine::Lerp(old_progress_fill.x, curr_progress_fill.x, factor);
        if (imgYearProgress) imgYearProgress->SetFillAmount(old_progress_fill.x);
    }
    if (money != old_money) {
        old_money = money;
        const std::string digits = std::to_string(money);
        if (textMoney) textMoney->SetText(money < 0 ? "<color=red>" + digits + "</color>" : digits);
        // Status names are looked up again here only when the money changes.
        FillStatusNames();
    }
    if (gems != old_gems) {
        old_gems = gems;
        const std::string digits = std::to_string(gems);
        // Gems turn red at zero already, money only below it.
        if (textGems) textGems->SetText(gems <= 0 ? "<color=red>" + digits + "</color>" : digits);
    }
    if (currentYear != old_currentYear) {
        old_currentYear = currentYear;
        if (textYear) textYear->SetText(std::to_string(currentYear));
    }
}

void GamePlay::PlayAudioButton(int btnId) {
    if (!audio_src) return;
    // This comes before the id is checked, so an unknown id still silences the current sound.
    if (audio_src->isPlaying()) audio_src->Stop();
    const engine::AudioClip* clip = nullptr;
    switch (btnId) {
        case 0:
            clip = &btn01;
            break;
        case 1:
            clip = &btn02;
            break;
        case 2:
            clip = &btn03;
            break;
        case 3:
            clip = &btn04;
            break;
        case 10:
            clip = &snd_prizeStartRoll;
            break;
        case 11:
            clip = &snd_prizeFill;
            break;
        case 12:
            clip = &snd_prizeEmpty;
            break;
        case 13:
            clip = &snd_prizeBest;
            break;
        case 99:
            clip = &btn99;
            break;
        default:
            return;
    }
    audio_src->PlayOneShot(*clip);
}

std::string GamePlay::ReplaceChar(std::string val) {
    std::replace(val.begin(), val.end(), ',', '.');
    return val;
}

std::string GamePlay::DrawMoney(std::int32_t value) {
    const std::string prefix = value < 0 ? "-" : "";
    // Widened, so that the most negative amount has a magnitude too.
    const std::int64_t m = value < 0 ? -static_cast<std::int64_t>(value) : value;
    // Exactly 1000000 stays plain digits; 1000001 becomes 1.00 with the suffix.
    if (m <= 1000000) return prefix + std::to_string(m);

    // The single-precision quotient taken to 7 significant digits, then rounded to two decimals
    // with halves away from zero, whatever the process locale.
    const float quotient = static_cast<float>(m) / 1000000.0f;
    // For 1234567 this gives 1.234567e+00, from which the digits are gathered as mantissa 1234567
    // with exponent 0.
    const std::string text = engine::FormatScientific(quotient, 6);
    const std::string_view sci(text);  // d.dddddde+XX
    std::int64_t mantissa = 0;
    for (char c : sci.substr(0, sci.find('e'))) {
        if (c >= '0' && c <= '9') mantissa = mantissa * 10 + (c - '0');
    }
    int exponent = 0;
    const std::string_view exp = sci.substr(sci.find('e') + 1);
    // from_chars accepts a minus sign but not a plus, so a plus is stepped over.
    std::from_chars(exp.data() + (exp.front() == '+' ? 1 : 0), exp.data() + exp.size(), exponent);
    // quotient = mantissa * 10^(exponent - 6); hundredths = mantissa * 10^(exponent - 4).
    std::int64_t hundredths = mantissa;
    for (int e = exponent - 4; e > 0; --e) hundredths *= 10;
    if (exponent - 4 < 0) {
        std::int64_t divisor = 1;
        for (int e = exponent - 4; e < 0; ++e) divisor *= 10;
        // Adding half the divisor rounds halves up on the magnitude; the sign is prefixed later.
        // For 1234567 the divisor is 10000, and (1234567 + 5000) / 10000 gives 123, shown as 1.23.
        hundredths = (hundredths + divisor / 2) / divisor;
    }
    std::string fraction = std::to_string(hundredths % 100);
    // Keeps the leading zero: 1050000 gives 105 hundredths, whose remainder 5 must read 05, making
    // 1.05 and not 1.5.
    if (fraction.size() < 2) fraction.insert(0, "0");
    const std::string number = ReplaceChar(std::to_string(hundredths / 100) + "." + fraction);
    return prefix + number + Localize("Money.M");
}

}  // namespace kariera
