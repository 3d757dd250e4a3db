/*
 * Puts the running game together and exposes its values by name. The constructor first creates the
 * root objects and the canvas content, with each builder leaving pointers to what it made in one
 * shared SceneObjects, and then connects the windows to GamePlay through those pointers. Only
 * after that are names bound to the live fields of the built components, so a dump reads the
 * values of that moment and a set writes into the game itself. Builder order matters twice over:
 * it gives the drawing order, and later builders read pointers that earlier ones stored.
 */
#include "scene/GameScene.h"

#include "core/GamePlay.h"
#include "economy/UIMenuBank.h"
#include "economy/UIMenuBirja.h"
#include "economy/UIMenuBuisnes.h"
#include "economy/UIMenuFinance.h"
#include "economy/UIMenuLichImush.h"
#include "economy/UIMenuObshestvo.h"
#include "economy/UIMenuPodchinennie.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "navigation/LocalizeCore.h"
#include "navigation/StartGameMenu.h"
#include "navigation/UIMainMenu.h"
#include "navigation/UIMenuWin.h"
#include "navigation/UIStartMenuVozrast.h"
#include "navigation/WindowControls.h"
#include "navigation/WindowWiring.h"
#include "platform/AdsHeader.h"
#include "platform/FacebookManager.h"
#include "platform/GooglePlayConnector.h"
#include "prizes/UIPrize.h"
#include "prizes/UIPrizeMashine.h"
#include "scene/ShowCounter.h"
#include "scene/UiKit.h"
#include "services/Localization.h"

namespace scene {

namespace {

// The synthesizer's clips and their lengths in seconds.
void ConfigureSounds(kariera::GamePlay& gp) {
    gp.btn01 = {"btn01", 0.08f};
    gp.btn02 = {"btn02", 0.1f};
    gp.btn03 = {"btn03", 0.15f};
    gp.btn04 = {"btn04", 0.15f};
    gp.btn99 = {"btn99", 1.2f};
    gp.snd_prizeStartRoll = {"snd_prizeStartRoll", 0.5f};
    gp.snd_prizeFill = {"snd_prizeFill", 0.3f};
    gp.snd_prizeEmpty = {"snd_prizeEmpty", 0.4f};
    gp.snd_prizeBest = {"snd_prizeBest", 1.0f};
}

// GamePlay's prize fields, each the catalogue entry of its name.
void ConfigurePrizes(kariera::GamePlay& gp, const kariera::PrizeCatalogue* catalogue) {
    // Without a catalogue GamePlay's prize fields keep whatever they held; they are not reset
    // here.
    if (!catalogue) return;
    const auto prize = [catalogue](std::string_view name) -> const kariera::PrizeElementSO* {
        // A name missing from the catalogue gives a null field rather than an error, so a misspelt
        // entry shows up only where the prize is used.
        const auto entry = catalogue->find(name);
        return entry == catalogue->end() ? nullptr : &entry->second;
    };
    gp.prizeEmpty = prize("prizeEmpty");
    gp.prizeMoney = prize("prizeMoney");
    gp.prizeAction = prize("prizeAction");
    gp.prizeApartment = prize("prizeApartment");
    gp.prizeCar = prize("prizeCar");
    gp.prizeVilla = prize("prizeVilla");
    gp.prizeYacht = prize("prizeYacht");
    gp.prizePlane = prize("prizePlane");
    gp.prizeBar = prize("prizeBar");
    gp.prizeRestaurant = prize("prizeRestaurant");
    gp.prizeStore = prize("prizeStore");
    gp.prizeHotel = prize("prizeHotel");
    gp.prizeFactory = prize("prizeFactory");
}

// Skips empty references and objects already marked for destruction but still in the list: of
// three entries, one empty and one pending, the result is 1.
int CountLive(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    int live = 0;
    for (const auto& object : objects) live += object && !object->destroyPending() ? 1 : 0;
    return live;
}

// A closed popup can remain a child until its destruction is carried out, so pending ones are left
// out of the count. A null parent counts as no popups.
int OpenPopups(const engine::GameObject* popups) {
    int open = 0;
    if (popups) {
        for (const auto& popup : popups->children()) open += popup->destroyPending() ? 0 : 1;
    }
    return open;
}

}  // namespace

// The order is fixed: RegisterState dereferences the pointers that Build stores in objects_, and
// they are not set before it has run.
GameScene::GameScene(engine::Scene& scene, const kariera::PrizeCatalogue* prizes) {
    Build(scene, prizes);
    RegisterState();
}

// The override is static and not part of this object, so without this reset a year fixed by a
// script would carry over to the next scene in the same process.
GameScene::~GameScene() { engine::Time::SetLocalYearOverride(std::nullopt); }

void GameScene::Build(engine::Scene& scene, const kariera::PrizeCatalogue* prizes) {
    // Named so that the scope lasts until Build returns and covers the wiring at the end as well
    // as the builders; an unnamed temporary would end on this very line.
    const engine::Scene::BuildScope building(scene);
    SceneObjects& p = objects_;
    p.prizes = prizes;

    // Roots beside the canvas: the game's state, the platform facades and the sign-in object.
    engine::GameObject* core = scene.CreateObject("GamePlay");
    core->AddComponent<engine::AudioSource>();
    p.gamePlay = core->AddComponent<kariera::GamePlay>();
    p.localizeCore = core->AddComponent<kariera::LocalizeCore>();
    // The program has switched to the language of --lang (English by default) before building.
    p.localizeCore->startLanguage = services::Localization::Instance().currentLanguage();
    ConfigureSounds(*p.gamePlay);
    engine::GameObject* services = scene.CreateObject("Services");
    services->AddComponent<kariera::AdsHeader>();
    services->AddComponent<kariera::FacebookManager>();
    p.initGoogleGo = scene.CreateObject("InitGoogleGo");
    // Switched off before the connector is added, because the sign-in waits for the intro to
    // switch this object on. It must exist before BuildIntro, which hands this pointer to
    // IntroControl.
    p.initGoogleGo->SetActive(false);
    p.connector = p.initGoogleGo->AddComponent<kariera::GooglePlayConnector>();

    // The canvas, in drawing order: the backdrop, the windows between the panels, the start
    // menus, the panels, the office's language choice, the popups and, over all, the intro.
    engine::GameObject& canvas = scene.canvas();
    BuildSplash(canvas, p);
    // The margins of 76 and 124 leave the strips in which the top and bottom panels stand.
    p.windows = ui::Fill(canvas, "Windows", {0, 76, 0, 124});
    BuildLanguageWindow(canvas, p);
    // Must come before BuildHistoryWindow, which copies the office's pointer into openHistory;
    // with a null pointer there, the history would open without hiding the office.
    BuildMainWindow(*p.windows, p);
    BuildFinanceWindow(*p.windows, p);
    BuildVictoryWindow(*p.windows, p);
    BuildEconomyWindows(*p.windows, p);
    BuildSettingsWindow(*p.windows, p);
    BuildHistoryWindow(*p.windows, p);
    p.victoryWindow->transform().SetAsLastSibling();  // drawn over the society window that opens it
    BuildAgeWindow(canvas, p);
    BuildStartMenu(canvas, p);
    BuildTopPanel(canvas, p);
    BuildBottomPanel(canvas, p);
    BuildWheelWindow(canvas, p);
    // Built early, the language window would lie under the menus and panels; moved here it is
    // drawn over them and the wheel, while the popups and the intro, added next, still come above
    // it.
    p.languageWindow->transform().SetAsLastSibling();
    p.popups = ui::Fill(canvas, "Popups");
    BuildIntro(canvas, p);

    auto* controls = scene.CreateObject("WindowControls")->AddComponent<kariera::WindowControls>();
    kariera::GamePlay& gp = *p.gamePlay;
    // Wiring takes the pointers collected in p, so it has to follow the builders; a window added
    // after this call would not be in p when the connections are made.
    kariera::WireWindows(p, *controls, gp);
    ConfigurePopupTemplate(gp);
    gp.GooglePlayAPI = p.connector;
    gp.prizeMashine = p.wheel;
    ConfigurePrizes(gp, p.prizes);
}

void GameScene::RegisterState() {
    kariera::GamePlay& gp = *objects_.gamePlay;
    // The player's money is read and put in place through the wallet.
    const auto holding = [this](std::string name, kariera::Holding& held) {
        // The parameter held is itself a reference, so these captures reach the component's field
        // and remain valid after this helper returns. Writing goes through Wallet::Set instead of
        // a plain assignment, as for the other holdings below.
        state_.AddInt(
            std::move(name), [&held] { return static_cast<std::int32_t>(held); },
            [&held](std::int32_t value) { kariera::Wallet::Set(held, value); });
    };
    holding("money", gp.money);
    state_.AddInt("gems", gp.gems);
    state_.AddInt("statusId", gp.statusId);
    state_.AddInt("max_statusId", gp.max_statusId);
    state_.AddInt("difficulty", gp.difficulty);
    state_.AddInt("startYear", gp.startYear);
    state_.AddInt("currentYear", gp.currentYear);
    state_.AddInt("startVozrast", gp.startVozrast);
    state_.AddInt("currentVozrast", gp.currentVozrast);
    state_.AddInt("yearValueProgress", gp.yearValueProgress);
    state_.AddInt("waitPipec", gp.waitPipec);
    state_.AddBool("save_enabled", gp.save_enabled);
    state_.AddBool("googlePlayUserLogined", gp.googlePlayUserLogined);
    // The total worth as the finance window and the elections see it: cash, property, businesses
    // and shares at today's prices, plus the deposit, less the credit.
    state_.AddReadOnly("worth", [&gp] { return nlohmann::json(gp.CalcAllPrice()); });
    state_.AddCustom(
        "calendarYear", [] { return nlohmann::json(engine::Time::LocalYear()); },
        [](std::int64_t value, std::string& error) {
            // The check is made on the 64-bit value, before the cast to int: 4294969320 could
            // otherwise narrow to 2024 and be accepted. A refused year leaves the earlier override
            // in place.
            if (value < 1 || value > 9999) {
                error = "calendarYear takes a year from 1 to 9999, not " + std::to_string(value);
                return false;
            }
            engine::Time::SetLocalYearOverride(static_cast<int>(value));
            return true;
        });

    kariera::UIMenuBank& bank = *objects_.bank;
    holding("bank.vklad", bank.vklad);
    state_.AddInt("bank.vklad_proc", bank.vklad_proc);
    holding("bank.kredit_money", bank.kredit_money);
    state_.AddInt("bank.kredit_year", bank.kredit_year);
    state_.AddInt("bank.kredit_proc", bank.kredit_proc);
    state_.AddInt("bank.kredit_money_in_year", bank.kredit_money_in_year);
    kariera::UIMenuBirja& birja = *objects_.birja;
    state_.AddInts("birja.prices", birja.prices);
    state_.AddInts("birja.dohodes", birja.dohodes);
    // The shares held are Wallet holdings too, so they need their own reader and writer instead of
    // the plain array form used for prices. The count is taken once, here, while the elements are
    // looked up at each call.
    state_.AddInts(
        "birja.kolvo", birja.kolvo.size(),
        [&birja](std::size_t i) { return static_cast<std::int32_t>(birja.kolvo[i]); },
        [&birja](std::size_t i, std::int32_t value) { kariera::Wallet::Set(birja.kolvo[i], value); });
    kariera::UIMenuBuisnes& buisnes = *objects_.buisnes;
    state_.AddInts("buisnes.prices", buisnes.prices);
    state_.AddInts("buisnes.dohodes", buisnes.dohodes);
    state_.AddBools("buisnes.checks", buisnes.checks);
    kariera::UIMenuLichImush& imush = *objects_.imush;
    state_.AddInts("imush.prices", imush.prices);
    state_.AddBools("imush.checks", imush.checks);
    kariera::UIMenuPodchinennie& podch = *objects_.podch;
    state_.AddInts("podch.prices", podch.prices);
    state_.AddBools("podch.checks", podch.checks);

    kariera::UIMenuFinance& finance = *objects_.finance;
    state_.AddInt("finance.dohod", finance.dohod);
    state_.AddInt("finance.rashod", finance.rashod);
    state_.AddInt("finance.addMoney", finance.addMoney);
    // BuildFinanceWindow put this counter on the annual report's own object. The pointer is copied
    // into a local so that the lambda does not depend on objects_.
    const ShowCounter* reports = objects_.reportShows;
    state_.AddReadOnly("finance.reportsOpened", [reports] { return nlohmann::json(reports->shows()); });

    kariera::UIPrizeMashine& wheel = *objects_.wheel;
    const engine::GameObject* wheelWindow = objects_.wheelWindow;
    // activeSelf is the window's own flag, so this does not take hidden parents into account.
    state_.AddReadOnly("wheel.shown", [wheelWindow] { return nlohmann::json(wheelWindow->activeSelf()); });
    state_.AddReadOnly("wheel.spinning", [&wheel] { return nlohmann::json(wheel.wheel_processing); });
    state_.AddReadOnly("wheel.gems", [&wheel] { return nlohmann::json(wheel.youGems); });
    state_.AddBools("wheel.opened", wheel.opened_Items_list);
    state_.AddReadOnly("wheel.collected", [&wheel] { return nlohmann::json(CountLive(wheel.collectedList)); });
    const kariera::UIPrize* prizePopup = objects_.prizePopup;
    state_.AddReadOnly("wheel.popupShown", [prizePopup] { return nlohmann::json(prizePopup->showed); });

    const engine::GameObject* popups = objects_.popups;
    state_.AddReadOnly("popups", [popups] { return nlohmann::json(OpenPopups(popups)); });
    state_.AddReadOnly("language", [] { return nlohmann::json(services::Localization::Instance().currentLanguage()); });
    const engine::GameObject* windows = objects_.windows;
    // Lists the windows whose own flag is on, in sibling order, so Victory comes last: with the
    // office and the victory window shown, the result is Main, Victory. Starting from an explicit
    // array gives an empty list, not a JSON null, when no window is shown.
    state_.AddReadOnly("windows", [windows] {
        nlohmann::json shown = nlohmann::json::array();
        for (const auto& window : windows->children()) {
            if (window->activeSelf()) shown.push_back(window->name());
        }
        return shown;
    });
}

nlohmann::json GameScene::DumpState() const { return state_.Dump(); }

bool GameScene::SetValue(std::string_view name, std::int64_t value, std::string& error) {
    return state_.Set(name, value, error);
}

// With no GamePlay the text is dropped silently; otherwise it takes the same path as the game's
// own messages.
void GameScene::ShowNotice(const std::string& text) {
    if (objects_.gamePlay) objects_.gamePlay->OpenWindowPipec(text);
}

// The reference rules out the null case the constructor allows. Only its address is kept, so a
// temporary catalogue would leave GamePlay's prize pointers dangling.
std::unique_ptr<SceneHooks> BuildGameScene(engine::Scene& scene, const kariera::PrizeCatalogue& prizes) {
    return std::make_unique<GameScene>(scene, &prizes);
}

}  // namespace scene
