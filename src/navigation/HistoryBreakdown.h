#pragma once
// Where each year's money came from and went, as stacked bars under the life's chart: a column a
// finished year, the income by source stacked up from the zero line (businesses, dividends,
// interest) and the expenses by kind with the misfortunes' losses stacked down from it (upkeep,
// wages, credit, misfortunes); a part of the other sign (a business at a loss, a misfortune that
// raised the cash) stacks on the other side. A year stored before the breakdown was kept has no
// column, and a history with none of them says so.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "services/LifeHistory.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace kariera {

class HistoryBreakdown : public engine::Component {
public:
    static constexpr std::size_t kParts = 7;
    /// The parts in stacking order, their colours and their names' keys.
    static const std::array<engine::Color, kParts> kColours;
    static const std::array<const char*, kParts> kNameKeys;

    /// The columns fill it; made as needed ("Year0", "Year1", ..., each with "Part0".."Part6").
    engine::Ref<engine::GameObject> plot;
    engine::Ref<engine::GameObject> zeroLine;
    engine::Ref<engine::Text> topLabel;     // the largest stack above the line
    engine::Ref<engine::Text> bottomLabel;  // the largest below it
    engine::Ref<engine::Text> legend;
    engine::Ref<engine::Text> emptyText;

    /// Each part's share of the bar, signed as it moved the money: income as it is, expenses negated.
    [[nodiscard]] static std::array<std::int64_t, kParts> Signed(const services::YearBreakdown& b) noexcept;

    void Show(const std::vector<services::YearRecord>& records);

private:
    engine::GameObject* Column(std::size_t index);
    std::vector<engine::Ref<engine::GameObject>> columns_;
};

}  // namespace kariera
