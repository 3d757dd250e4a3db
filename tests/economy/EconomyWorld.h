#pragma once
// What the economy windows' test worlds share: the core's small world with builders for a window's
// labels, inputs, hidden popups and item rows, the gold dollar sign before the windows' amounts and
// the list of ranges drawn.

#include "core/CoreWorld.h"
#include "engine/Button.h"
#include "engine/InputField.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kariera::testing {

/// The integer ranges asked of a random source, in order.
using Calls = std::vector<std::pair<std::int32_t, std::int32_t>>;

/// The gold dollar sign the windows put before an amount.
inline const std::string kGold = "<color=#FFCD00FF>$</color>";

class EconomyWorld : public CoreWorld {
public:
    /// Row `i` of an item window: a name, a price, a button with a caption and a mark.
    struct ItemRow {
        engine::GameObject* row;
        engine::Text* name;
        engine::Text* price;
        engine::Button* button;
        engine::Text* caption;
        engine::GameObject* check;
    };

protected:
    engine::Text* Label(engine::GameObject* parent, const std::string& name) {
        return scene.CreateObject(name, parent)->AddComponent<engine::Text>();
    }
    engine::InputField* Input(engine::GameObject* parent, const std::string& name) {
        return scene.CreateObject(name, parent)->AddComponent<engine::InputField>();
    }
    /// A popup of `window`, hidden.
    engine::GameObject* Popup(engine::GameObject* window, const std::string& name) {
        engine::GameObject* popup = scene.CreateObject(name, window);
        popup->SetActive(false);
        return popup;
    }
    ItemRow AddItemRow(engine::GameObject* window, std::size_t i) {
        engine::GameObject* row = scene.CreateObject("Row" + std::to_string(i), window);
        engine::Text* name = Label(row, "Name");
        engine::Text* price = Label(row, "Price");
        auto* button = scene.CreateObject("Button", row)->AddComponent<engine::Button>();
        engine::Text* caption = Label(&button->gameObject(), "Caption");
        return {row, name, price, button, caption, scene.CreateObject("Check", row)};
    }
    /// Gives `menu`, a window that holds its rows in lists, one item row under `window` per caption.
    template <typename Menu, std::size_t N>
    void AddItemRows(Menu& menu, engine::GameObject* window, std::array<engine::Text*, N>& captions) {
        for (std::size_t i = 0; i < N; ++i) {
            const ItemRow row = AddItemRow(window, i);
            menu.Row.emplace_back(row.row);
            menu.RowName.emplace_back(row.name);
            menu.RowPrice.emplace_back(row.price);
            menu.RowButton.emplace_back(row.button);
            captions[i] = row.caption;
            menu.RowCheck.emplace_back(row.check);
        }
    }
};

}  // namespace kariera::testing
