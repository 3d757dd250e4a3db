/*
 * Closes a message popup by destroying the object that holds it.
 */
#include "core/popupShtrafUI.h"

#include "engine/GameObject.h"

namespace kariera {

void popupShtrafUI::OnButtonOk() { engine::Destroy(&gameObject()); }

}  // namespace kariera
