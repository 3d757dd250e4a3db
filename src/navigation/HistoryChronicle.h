#pragma once
// The chronicle of a life: the finished years newest first, each a heading (year, age, status),
// its worth and cash, and what happened in it in the player's words. The lines are shown through
// a fixed set of rows, so a life of any length costs the same to draw; Scroll moves the rows over
// the lines and the two arrow buttons follow whether there is more to see.

#include "engine/Component.h"
#include "engine/Object.h"
#include "services/LifeHistory.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace kariera {

class HistoryChronicle : public engine::Component {
public:
    /// The visible rows, top to bottom.
    std::vector<engine::Ref<engine::Text>> rows;
    engine::Ref<engine::Button> buttonNewer;  // scrolls towards the top (newer years)
    engine::Ref<engine::Button> buttonOlder;

    /// An event in the player's words.
    [[nodiscard]] static std::string EventText(const services::YearEvent& event);
    /// Every line of the chronicle for `records` (oldest year first), newest year at the top.
    [[nodiscard]] static std::vector<std::string> Lines(const std::vector<services::YearRecord>& records);

    /// Shows the chronicle of `records` from its top.
    void Show(const std::vector<services::YearRecord>& records);
    /// Moves by `delta` lines (positive: towards older years), within the chronicle.
    void Scroll(std::int32_t delta);
    /// The first line shown.
    [[nodiscard]] std::int32_t offset() const noexcept { return offset_; }

protected:
    void Update() override;

private:
    void Redraw();
    /// Turns the words again after a change of language.
    void Relocalize();

    std::vector<services::YearRecord> records_;
    std::vector<std::string> lines_;
    std::int32_t offset_ = 0;
    std::string language_;
};

}  // namespace kariera
