#pragma once
// The game's language files, loaded once per fuzz process from the source tree, for the targets
// that check what a text says.

#include "services/Localization.h"

#include <filesystem>

namespace fuzzing {

inline services::Localization& GameTexts() {
    static services::Localization texts;
    static const bool loaded = [] {
        texts.LoadDirectory(std::filesystem::path(KARIERA_SOURCE_DIR) / "assets/lang");
        return true;
    }();
    (void)loaded;
    return texts;
}

}  // namespace fuzzing
