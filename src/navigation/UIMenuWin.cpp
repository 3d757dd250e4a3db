#include "navigation/UIMenuWin.h"

#include "engine/Text.h"
#include "navigation/StringExtensions.h"
#include "navigation/WinControl.h"

namespace kariera {

void UIMenuWin::Start() {
    const auto set = [](const engine::Ref<engine::Text>& label, std::string_view key) {
        if (label) label->SetText(Localize(key));
    };
    set(CaptionText, "WinCaption");
    set(LngPanel1, "WinPanel1");
    set(LngPanel2, "WinPanel2");
    set(LngPanel3, "WinPanel3");
    set(LngbuttonExit, "BtnToOffice");
}

void UIMenuWin::OnButtonCloseMenu() { WinControl::OpenMenuMain(&gameObject()); }

}  // namespace kariera
