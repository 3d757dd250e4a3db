/*
 * Builds script text for GameSession::Run. NewGame() has to be played first, since Years() presses
 * buttons of the office it ends in, stepping one frame after each press.
 */
#include "LifeScript.h"

namespace bench {

std::string LifeScript::NewGame() {
    return "set calendarYear 2030\n"
           "frames 30\n"
           "touch\n"
           "wait 1\n"
           "press StartMenu/PanelNewGame/ButtonGo\n"
           "frames 1\n"
           "type AgeMenu/Card/Input 30\n"
           "press AgeMenu/Card/Level2\n"
           "press AgeMenu/Card/ButtonGo\n"
           "frames 1\n"
           "press Windows/Main/NewGamePanel/Panel/ButtonNew\n"
           "frames 1\n"
           "set money 100000000\n"
           "set imush.checks.0 1\n"
           "set podch.checks.1 1\n";
}

std::string LifeScript::Years(std::int32_t years) {
    std::string script;
    for (std::int32_t year = 0; year < years; ++year) {
        // Years(3) presses the step button 4 + 5 + 5 = 14 times. Each call counts its first year
        // as the short one, so a longer life takes one call, not several.
        const int steps = year == 0 ? 4 : 5;
        for (int step = 0; step < steps; ++step) script += "press Windows/Main/ButtonNext\nframes 1\n";
        script +=
            "press Windows/Finance/PopupNewYear/Panel/ButtonPay\n"
            "frames 1\n"
            "press Popups/Popup/Panel/ButtonOk\n"
            "frames 1\n"
            "press Windows/Finance/ButtonExit\n"
            "frames 1\n";
    }
    return script;
}

}  // namespace bench
