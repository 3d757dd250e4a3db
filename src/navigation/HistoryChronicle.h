#pragma once
// The chronicle of a life: the finished years newest first, each a heading (year, age, status),
// its worth and cash, and what happened in it in the player's words. The lines are shown through
// a fixed set of rows, so a life of any length costs the same to draw; Scroll moves the rows over
// the lines and the two arrow buttons follow whether there is more to see. A thumb in a track beside
// the rows shows where the view is in the whole life and names the year at its top; ShowYear jumps
// to a year.

#include "engine/Component.h"
#include "engine/Object.h"
#include "services/LifeHistory.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace kariera {

class HistoryChronicle : public engine::Component {
public:
    /// The visible rows, top to bottom.
    std::vector<engine::Ref<engine::Text>> rows;
    engine::Ref<engine::Button> buttonNewer;  // scrolls towards the top (newer years)
    engine::Ref<engine::Button> buttonOlder;
    /// Stretched over the part of its track (its parent) that the rows show; its label names the
    /// year at the top of the view.
    engine::Ref<engine::GameObject> thumb;
    engine::Ref<engine::Text> thumbYear;
    /// The thumb's least height, a fraction of the track, so that it stays big enough to read.
    float thumbMinimum = 0.2f;

    /// An event in the player's words.
    [[nodiscard]] static std::string EventText(const services::YearEvent& event);
    /// Every line of the chronicle for `records` (oldest year first), newest year at the top; when
    /// `owners` is given it receives, for each line, the index of the record it belongs to (nothing
    /// for the one line that says there are no years).
    [[nodiscard]] static std::vector<std::string> Lines(const std::vector<services::YearRecord>& records,
                                                        std::vector<std::size_t>* owners = nullptr);

    /// Shows the chronicle of `records` from its top.
    void Show(const std::vector<services::YearRecord>& records);
    /// Moves by `delta` lines (positive: towards older years), within the chronicle.
    void Scroll(std::int32_t delta);
    /// Moves the view so that `year`'s heading is the top row (as far as the chronicle goes); a year
    /// the life does not have moves nothing.
    void ShowYear(std::int32_t year);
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
    std::vector<std::size_t> lineRecords_;  // the record each line belongs to (none without records)
    std::int32_t offset_ = 0;
    std::string language_;
};

}  // namespace kariera
