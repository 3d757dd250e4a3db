// The start menu (its fixed texts shown at once and kept translated): the game's promise, four lines on how to play,
// and either the button that starts a new game or, with a stored game, continue and new-game buttons; the language
// choice stands at its foot. After a damaged or lost store, a panel made on demand offers its newest good backup in
// their place; when earlier lives have backups, a corner button made on demand lists them to restore.

#include "engine/GameObject.h"
#include "navigation/StartGameMenu.h"
#include "scene/SceneObjects.h"
#include "scene/UiKit.h"

namespace scene {

using namespace ui;

void BuildStartMenu(engine::GameObject& parent, SceneObjects& objects) {
    engine::GameObject* window = Window(parent, "StartMenu");
    auto* menu = window->AddComponent<kariera::StartGameMenu>();
    ImageBox(*window, "Logo", {kTop, {120, 120}, {0, -40}}, "sprites/ui/logo.svg");
    menu->CaptionText = Label(*window, "Caption", {kTop, {480, 64}, {0, -166}}, kTitle, "IntroCaption");
    menu->MainText = Label(*window, "MainText", {kTop, {460, 70}, {0, -234}}, {24, kMuted}, "IntroText");

    engine::GameObject* steps = &Panel(*window, "Steps", {kTop, {480, 312}, {0, -318}}, kCard, 24)->gameObject();
    engine::Ref<engine::Text>* lines[] = {&menu->TextStep1, &menu->TextStep2, &menu->TextStep3, &menu->TextStep4};
    for (int i = 0; i < 4; ++i) {
        *lines[i] = Label(*steps, "Step" + std::to_string(i + 1), {kTop, {444, 72}, {0, -10.0f - 74.0f * i}},
                          {20, kText, false, engine::TextAnchor::MiddleLeft}, "IntroText" + std::to_string(i + 1));
    }

    engine::GameObject* fresh = Node(*window, "PanelNewGame", {kTop, {480, 170}, {0, -640}});
    menu->BtnGoText = ButtonWithLabel(*fresh, "ButtonGo", {kTop, {320, 76}, {0, -10}}, kGreen,
                                      Sounded(kSoundConfirm, [menu] { menu->OnButtonStartGame(); }), "BtnGo",
                                      engine::KeyRole::Confirm, {30, engine::Color::White(), true})
                          .label;

    engine::GameObject* stored = Node(*window, "PanelLoadGame", {kTop, {480, 170}, {0, -640}});
    menu->LngTextContinue = ButtonWithLabel(*stored, "ButtonContinue", {kTop, {320, 70}, {0, -4}}, kGreen,
                                            Sounded(kSoundConfirm, [menu] { menu->OnButtonContinueGame(); }),
                                            "Game.Continue", engine::KeyRole::Confirm)
                                .label;
    menu->LngTextNewGame = ButtonWithLabel(*stored, "ButtonNewGame", {kTop, {320, 62}, {0, -90}}, kBlue,
                                           Sounded(kSoundTap, [menu] { menu->OnButtonIntroNewGame(); }), "Game.New")
                               .label;
    stored->SetActive(false);

    // In the new-game panel's place: what the backup holds, the button that restores it and a new game.
    menu->restorePanelTemplate =
        engine::Prefab{"PanelRestore", [menu](engine::GameObject& root) {
                           root.transform().Place(kTop, {480, 164}, {0, -634});
                           menu->RestoreText = Label(root, "Message", {kTop, {470, 46}, {0, 0}}, {18, kText}, "");
                           ButtonWithLabel(root, "ButtonRestore", {kTop, {320, 56}, {0, -50}}, kGreen,
                                           Sounded(kSoundConfirm, [menu] { menu->OnButtonRestoreBackup(); }),
                                           "Backup.Restore", engine::KeyRole::Confirm);
                           ButtonWithLabel(root, "ButtonNewGame", {kTop, {320, 48}, {0, -114}}, kBlue,
                                           Sounded(kSoundTap, [menu] { menu->OnButtonIntroNewGame(); }), "Game.New");
                       }};

    // Made when earlier lives have backups: a button in the top corner, and the list it opens over
    // the menu, a row per life with its restore button.
    menu->pastLivesTemplate = engine::Prefab{
        "PastLives", [menu](engine::GameObject& root) {
            root.transform().Stretch();
            ButtonWithLabel(root, "ButtonPastLives", {{1, 1}, {190, 48}, {-14, -18}}, kBlue,
                            Sounded(kSoundTap, [menu] { menu->OnButtonPastLives(); }), "Backup.PastLives",
                            engine::KeyRole::None, {18, engine::Color::White(), true});
            engine::GameObject* list = Fill(root, "List");
            engine::GameObject* card = BackdropCard(*list, {500, 700}, "Backup.PastLivesCaption");
            Label(*card, "Text", {kTop, {456, 96}, {0, -82}}, {18, kMuted}, "Backup.PastLivesText");
            for (std::size_t i = 0; i < kariera::StartGameMenu::kPastLifeRows; ++i) {
                engine::GameObject* row = Node(*card, "Row" + std::to_string(i),
                                               {kTop, {456, 64}, {0, -190.0f - 70.0f * static_cast<float>(i)}});
                menu->RowPastLife[i] = row;
                menu->RowPastLifeText[i] =
                    Label(*row, "Text", {kLeft, {300, 60}, {0, 0}}, {18, kText, false, engine::TextAnchor::MiddleLeft});
                ButtonWithLabel(*row, "ButtonRestore", {{1, 0.5f}, {144, 52}, {0, 0}}, kGreen,
                                Sounded(kSoundConfirm, [menu, i] { menu->OnButtonRestorePastLife(i); }),
                                "Backup.PastLifeRestore", engine::KeyRole::None, {18, engine::Color::White(), true});
            }
            ButtonWithLabel(*card, "ButtonBack", {kBottom, {220, 58}, {0, 24}}, kRed,
                            Sounded(kSoundBack, [menu] { menu->OnButtonPastLivesBack(); }), "Language.Back",
                            engine::KeyRole::Cancel);
            menu->PastLivesList = list;
            list->SetActive(false);
        }};

    menu->panelNewGame = fresh;
    menu->panelLoadGame = stored;
    menu->VozrastMenu = objects.ageWindow;
    objects.startMenuWindow = window;
    objects.startMenu = menu;
    BuildLanguageMenu(*window, objects);
}

}  // namespace scene
