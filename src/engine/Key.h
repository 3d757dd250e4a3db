#pragma once
// The keys the event system routes to the widgets (see EventSystem::KeyDown). BackTab is Shift+Tab.

namespace engine {

enum class Key { Enter, Escape, Backspace, Space, Tab, BackTab, Left, Right, Up, Down, Home, End };

}  // namespace engine
