#include "core/GamePlay.h"

#include "core/popupShtrafUI.h"
#include "economy/UIMenuBank.h"
#include "economy/UIMenuBirja.h"
#include "economy/UIMenuBuisnes.h"
#include "economy/UIMenuFinance.h"
#include "economy/UIMenuLichImush.h"
#include "economy/UIMenuObshestvo.h"
#include "economy/UIMenuPodchinennie.h"
#include "engine/Application.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "navigation/StringExtensions.h"
#include "navigation/WinControl.h"
#include "platform/GooglePlayConnector.h"
#include "platform/rotateOnce.h"
#include "services/Localization.h"
#include "services/SettingsStore.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

namespace kariera {

GamePlay* GamePlay::_instance = nullptr;

GamePlay::GamePlay() = default;
GamePlay::~GamePlay() {
    if (_instance == this) _instance = nullptr;
}

void GamePlay::Awake() {
    if (_instance && _instance != this) {
        engine::Destroy(&gameObject());
        return;
    }
    _instance = this;
}

void GamePlay::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void GamePlay::Start() {
    if (_instance != this) return;
    engine::Application::SetTargetFrameRate(60);
    if (SplashMenu) SplashMenu->SetActive(true);
    FillStatusNames();
}

void GamePlay::FillStatusNames() {
    if (statusNames.size() < 6) statusNames.resize(6);
    for (int i = 0; i < 5; ++i) statusNames[static_cast<std::size_t>(i)] = Localize("YouStatus" + std::to_string(i + 1));
    statusNames[5] = Localize("YouStatus5");
}

std::string GamePlay::GetStatusNameCurrent() {
    FillStatusNames();
    return StatusName(statusId);
}

const std::string& GamePlay::StatusName(std::int32_t index) const noexcept {
    static const std::string empty;
    if (statusNames.empty()) return empty;
    const auto last = static_cast<std::int32_t>(statusNames.size()) - 1;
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
    old_currentYear = year;
    if (textYear) textYear->SetText(std::to_string(year));
    money = 1800 + engine::Random::Range(0, 200);
    gems = 3;
}

void GamePlay::Update() {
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
        FillStatusNames();
    }
    if (gems != old_gems) {
        old_gems = gems;
        const std::string digits = std::to_string(gems);
        if (textGems) textGems->SetText(gems <= 0 ? "<color=red>" + digits + "</color>" : digits);
    }
    if (currentYear != old_currentYear) {
        old_currentYear = currentYear;
        if (textYear) textYear->SetText(std::to_string(currentYear));
    }
}

void GamePlay::PlayAudioButton(int btnId) {
    if (!audio_src) return;
    if (audio_src->isPlaying()) audio_src->Stop();
    const engine::AudioClip* clip = nullptr;
    switch (btnId) {
        case 0: clip = &btn01; break;
        case 1: clip = &btn02; break;
        case 2: clip = &btn03; break;
        case 3: clip = &btn04; break;
        case 10: clip = &snd_prizeStartRoll; break;
        case 11: clip = &snd_prizeFill; break;
        case 12: clip = &snd_prizeEmpty; break;
        case 13: clip = &snd_prizeBest; break;
        case 99: clip = &btn99; break;
        default: return;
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
    if (m <= 1000000) return prefix + std::to_string(m);

    // The single-precision quotient taken to 7 significant digits, then rounded to two decimals
    // with halves away from zero. to_chars is independent of the process locale.
    const float quotient = static_cast<float>(m) / 1000000.0f;
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, quotient, std::chars_format::scientific, 6);
    const std::string_view sci(buffer, static_cast<std::size_t>(result.ptr - buffer));  // d.dddddde+XX
    std::int64_t mantissa = 0;
    for (char c : sci.substr(0, sci.find('e'))) {
        if (c >= '0' && c <= '9') mantissa = mantissa * 10 + (c - '0');
    }
    int exponent = 0;
    const std::string_view exp = sci.substr(sci.find('e') + 1);
    std::from_chars(exp.data() + (exp.front() == '+' ? 1 : 0), exp.data() + exp.size(), exponent);
    // quotient = mantissa * 10^(exponent - 6); hundredths = mantissa * 10^(exponent - 4).
    std::int64_t hundredths = mantissa;
    for (int e = exponent - 4; e > 0; --e) hundredths *= 10;
    if (exponent - 4 < 0) {
        std::int64_t divisor = 1;
        for (int e = exponent - 4; e < 0; ++e) divisor *= 10;
        hundredths = (hundredths + divisor / 2) / divisor;
    }
    std::string fraction = std::to_string(hundredths % 100);
    if (fraction.size() < 2) fraction.insert(0, "0");
    const std::string number = ReplaceChar(std::to_string(hundredths / 100) + "." + fraction);
    return prefix + number + Localize("Money.M");
}

std::int32_t GamePlay::EffectiveDifficulty() const noexcept { return std::clamp(difficulty, 1, 3); }

// --- year step -----------------------------------------------------------------------------------

std::int32_t GamePlay::CalcAllPrice() const {
    std::int32_t total = money;
    if (part_Imushestvo) total += part_Imushestvo->kapitall();
    if (part_Buisnes) total += part_Buisnes->kapitall();
    if (part_Birja) total += part_Birja->kapitall();
    if (part_Bank) total += part_Bank->vklad - part_Bank->kredit_money;
    return total;
}

std::int32_t GamePlay::CalcAllDohod() const {
    std::int32_t total = 0;
    if (part_Buisnes) total += part_Buisnes->allDohod();
    if (part_Birja) total += part_Birja->allDohod();
    if (part_Bank) total += part_Bank->allDohod();
    return total;
}

std::int32_t GamePlay::CalcAllRashod() const {
    std::int32_t total = 0;
    if (part_Imushestvo) total += part_Imushestvo->AllRashod();
    if (part_Podchinennie) total += part_Podchinennie->AllRashod();
    if (part_Bank) total += part_Bank->AllRashod();
    return -total;
}

bool GamePlay::GodovoyOtchet() {
    if (!part_Finance) {
        engine::Log::Error("GamePlay: окно финансов не задано, годовой отчёт не открыт");
        return false;
    }
    return part_Finance->OpenGodovoyOtchet();
}

void GamePlay::NextProgress() {
    yearValueProgress += 1;
    if (yearValueProgress > yearStep) {
        yearValueProgress = 0;
        const bool good = GodovoyOtchet();
        currentYear += 1;
        currentVozrast += 1;
        const std::int32_t n = gems + (good ? 3 : 1);
        if (n <= 7) gems = n;
    }

    old_progress_pos = curr_progress_pos;
    const float width = imgYearProgress ? imgYearProgress->transform().rect().width : 0.0f;
    const float step = yearStep > 0 ? static_cast<float>(yearStep) : 1.0f;
    curr_progress_pos = engine::Vector3(width / step + width / step * static_cast<float>(yearValueProgress - 1), 4.0f, 0.0f);
    curr_progress_fill = engine::Vector3(static_cast<float>(yearValueProgress) / step, 0.0f, 0.0f);
    if (imgYearProgressStar) {
        if (auto* spin = imgYearProgressStar->GetComponent<rotateOnce>()) spin->rot = true;
        imgYearProgressStar->SetActive(true);
    }

    if (waitPipec <= 0) {
        Pipec();
    } else {
        waitPipec -= 1;
    }
}

void GamePlay::Pipec() {
    if (currentYear - startYear < 3) return;
    const std::int32_t d = EffectiveDifficulty();
    const std::int32_t a = 4 - d;
    const std::int32_t moneyDivisor = 5 - d;
    const auto owns = [this](int item) { return part_Imushestvo && part_Imushestvo->checks[static_cast<std::size_t>(item)]; };
    const auto hired = [this](int who) { return part_Podchinennie && part_Podchinennie->checks[static_cast<std::size_t>(who)]; };
    const auto lossMessage = [](const char* key, std::int32_t loss) {
        return services::FormatPattern(Localize(key), {std::to_string(loss)});
    };

    // Property: the message depends on the status and the property that would have prevented it.
    if (engine::Random::Range(0, 10 * a) == 0) {
        const char* key = nullptr;
        std::int32_t wait = 0;
        if (statusId == 0 && !owns(0) && !owns(1)) {
            key = "PipecBrod", wait = 8;
        } else if (statusId == 1 && !owns(1)) {
            key = "PipecBomj", wait = 6;
        } else if (statusId == 2 && !owns(2)) {
            key = "PipecAuto", wait = 5;
        } else if (statusId == 3) {
            if (!owns(3)) key = "PipecVilla", wait = 5;
            if (!owns(4)) key = "PipecYaht", wait = 4;
        }
        if (key) {
            waitPipec = wait;
            const std::int32_t loss = (CalcAllPrice() / 5 + money / moneyDivisor) / a;
            money -= loss;
            OpenWindowPipec(lossMessage(key, loss));
        }
    }
    // Papers: the secretary (subordinate 0) prevents it.
    if (engine::Random::Range(0, 10 * a) == 0 && statusId >= 1 && !hired(0)) {
        waitPipec = 5;
        const std::int32_t loss = money / moneyDivisor + CalcAllPrice() / 5;
        money -= loss;
        OpenWindowPipec(lossMessage("PipecBumagi", loss));
    }
    // Doctor: only after sixteen game years; subordinate 1 prevents it.
    if (engine::Random::Range(0, 8 * a) == 0 && currentYear - startYear >= 16 && !hired(1)) {
        waitPipec = 5;
        const std::int32_t loss = (money / moneyDivisor + CalcAllPrice() / 5) / a;
        money -= loss;
        OpenWindowPipec(lossMessage("PipecDoctor", loss));
    }
    // Court: subordinate 2 prevents it.
    if (engine::Random::Range(0, 10 * a) == 0 && statusId >= 1 && !hired(2)) {
        waitPipec = 5;
        const std::int32_t loss = money / moneyDivisor + CalcAllPrice() / 5;
        money -= loss;
        OpenWindowPipec(lossMessage("PipecSud", loss));
    }
    // Shares: every holding above 30 loses up to 29; subordinate 3 prevents it.
    if (engine::Random::Range(0, 6 * a) == 0 && statusId >= 2 && !hired(3)) {
        std::int32_t lost = 0;
        std::int32_t value = 0;
        if (part_Birja) {
            UIMenuBirja& birja = *part_Birja;
            for (std::size_t i = 0; i < birja.rowCount(); ++i) {
                if (birja.kolvo[i] > 30) {
                    const std::int32_t q = engine::Random::Range(0, 30);
                    birja.kolvo[i] -= q;
                    lost += q;
                    value += q * birja.prices[i];
                }
            }
        }
        waitPipec = 5;
        OpenWindowPipec(services::FormatPattern(Localize("PipecPohBum"), {std::to_string(lost), std::to_string(value)}));
    }
}

// --- saved game ------------------------------------------------------------------------------------

namespace {

// One stored field: where it lives and whether it is a flag (stored as 1 or 0).
struct SavedField {
    std::string key;
    std::int32_t* number = nullptr;
    bool* flag = nullptr;
};

std::vector<SavedField> SavedFields(GamePlay& gp) {
    std::vector<SavedField> fields;
    fields.reserve(41);
    const auto number = [&](std::string key, std::int32_t* field) { fields.push_back({std::move(key), field, nullptr}); };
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
    for (int i = 0; i < 6; ++i) {
        flag("im_ch" + std::to_string(i), gp.part_Imushestvo ? &gp.part_Imushestvo->checks[static_cast<std::size_t>(i)] : nullptr);
    }
    for (int i = 0; i < 6; ++i) {
        flag("po_ch" + std::to_string(i), gp.part_Podchinennie ? &gp.part_Podchinennie->checks[static_cast<std::size_t>(i)] : nullptr);
    }
    for (int i = 0; i < 6; ++i) {
        flag("bu_ch" + std::to_string(i), gp.part_Buisnes ? &gp.part_Buisnes->checks[static_cast<std::size_t>(i)] : nullptr);
    }
    for (int i = 0; i < 5; ++i) {
        number("bi_prices" + std::to_string(i), gp.part_Birja ? &gp.part_Birja->prices[static_cast<std::size_t>(i)] : nullptr);
    }
    for (int i = 0; i < 5; ++i) {
        number("bi_kolvo" + std::to_string(i), gp.part_Birja ? &gp.part_Birja->kolvo[static_cast<std::size_t>(i)] : nullptr);
    }
    UIMenuBank* bank = gp.part_Bank.get();
    number("ba_vklad", bank ? &bank->vklad : nullptr);
    number("ba_kredit_money", bank ? &bank->kredit_money : nullptr);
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
            } else if (f.flag) {
                *f.flag = store.GetInt(f.key) != 0;
            }
        }
    };
    read();
    // A window's start step draws its first figures: the stock exchange sets its prices from the
    // start prices, the businesses, property and staff roll theirs. Coming with the window's first
    // showing, after the load, it would overwrite the loaded share prices and leave the businesses
    // worth nothing until then. So every economy window starts here, with the stored game in place
    // (its prices drawn at the stored difficulty), and what its start overwrote is read again.
    const std::array<engine::Component*, 7> windows = {part_Finance.get(),     part_Bank.get(),
                                                       part_Birja.get(),       part_Buisnes.get(),
                                                       part_Imushestvo.get(),  part_Podchinennie.get(),
                                                       part_Obshestvo.get()};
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

void GamePlay::GameDelete() { services::SettingsStore::Instance().DeleteAll(); }

// --- message popups ----------------------------------------------------------------------------------

engine::GameObject* GamePlay::OpenPopup(const std::string& message) {
    if (!windowShtraf) {
        engine::Log::Error("GamePlay: шаблон окна сообщения не задан");
        return nullptr;
    }
    engine::GameObject* popup = engine::Instantiate(windowShtraf, containerPopup.get());
    engine::RectTransform& rt = popup->transform();
    rt.localScale = engine::Vector3(1.0f);
    rt.sizeDelta = engine::Vector2(0.0f);
    rt.anchoredPosition = engine::Vector2(0.0f);
    if (auto* ui = popup->GetComponent<popupShtrafUI>(); ui && ui->messageText) {
        ui->messageText->SetText(message);
    } else {
        engine::Log::Error("GamePlay: у окна сообщения нет поля текста");
    }
    return popup;
}

namespace {
std::string FineLine(std::int32_t moneyShtraf) { return Localize("GpSVasShtraf") + " $" + std::to_string(moneyShtraf) + "\n"; }
}  // namespace

void GamePlay::OpenNoMoneyWindow(std::int32_t moneyShtraf) { OpenPopup(FineLine(moneyShtraf) + Localize("GpSVasShtrafMosh")); }

void GamePlay::OpenNoAkciiWindow(std::int32_t moneyShtraf, std::int32_t kolvo) {
    OpenPopup(FineLine(moneyShtraf) + Localize("GpSVasShtrafMosh") + "\n" +
              services::FormatPattern(Localize("GpNepuAcii"), {std::to_string(kolvo)}));
}

void GamePlay::OpenNewKredit(std::int32_t moneyShtraf) { OpenPopup(FineLine(moneyShtraf) + Localize("GpSVasShtrafMosh2")); }

void GamePlay::OpenViboryOkWindow() {
    OpenPopup(Localize("GpVibPobeda") + " " + GetStatusNameCurrent());
    PlayAudioButton(99);
    if (GooglePlayAPI) GooglePlayAPI->ChangeStatus(statusId);
}

void GamePlay::OpenViboryBadWindow() { OpenPopup(Localize("GpVibProval")); }
void GamePlay::OpenWindowNewYearGood() { OpenPopup(Localize("GpNachNovGod")); }
void GamePlay::OpenWindowNewYearSoso() { OpenPopup(Localize("GpTajeliiGod")); }
void GamePlay::OpenWindowNewYearBad() { OpenPopup(Localize("GpStrahGod")); }

void GamePlay::OpenWindowNewYearCansel(std::int32_t moneyShtraf) { OpenPopup(FineLine(moneyShtraf) + Localize("GpNalLish")); }

void GamePlay::OpenWindowPipec(const std::string& mes) { OpenPopup(mes); }

}  // namespace kariera
