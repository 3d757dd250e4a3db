/*
 * Checks the prize catalogue from JSON text to finished entries, using the shipped file and
 * spoiled copies of a generated one. The rule behind the tests is that a catalogue has thirteen
 * entries whatever the input: what cannot be read becomes the empty prize and leaves an error in
 * the log. Tests therefore look at the entries and at the captured log together. The shipped
 * assets are also checked against the disk and both language files, so editing them can fail tests
 * here.
 */
#include "prizes/PrizeElementSO.h"

#include "engine/Log.h"
#include "services/Localization.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using kariera::kPrizeNames;
using kariera::LoadPrizeCatalogue;
using kariera::ParsePrizeCatalogue;
using kariera::PrizeCatalogue;
using kariera::PrizeElementSO;

const std::filesystem::path kAssets = std::filesystem::path(KARIERA_SOURCE_DIR) / "assets";

// Compares field by field with a fresh empty prize. A field added to the prize type has to be
// added here too, or a half-filled entry would pass as empty.
bool IsEmptyPrize(const PrizeElementSO& prize) {
    const PrizeElementSO empty = PrizeElementSO::Empty();
    return prize.customId == empty.customId && prize.localizedKey == empty.localizedKey &&
           prize.showOnCollected == empty.showOnCollected && prize.icon == empty.icon &&
           prize.priority == empty.priority;
}

class PrizeCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetStderrEnabled(false); }
    void TearDown() override { engine::Log::SetStderrEnabled(true); }
    engine::LogCapture log;
};

TEST_F(PrizeCatalogueTest, ShippedCatalogueHasEveryPrizeWithItsIconAndName) {
    services::Localization texts;
    texts.LoadDirectory(kAssets / "lang");
    // Drops what loading the texts may have logged, so that the next check concerns the catalogue
    // alone.
    log.Clear();
    const PrizeCatalogue catalogue = LoadPrizeCatalogue(kAssets / "prizes/prizes.json");
    // The message after the check is evaluated only on failure, when there is at least one line,
    // so front() is never called on an empty list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
    ASSERT_EQ(catalogue.size(), 13u);

    for (std::string_view name : kPrizeNames) {
        SCOPED_TRACE(std::string(name));
        ASSERT_TRUE(catalogue.contains(name));
        const PrizeElementSO& prize = catalogue.find(name)->second;
        ASSERT_FALSE(prize.icon.empty());
        EXPECT_TRUE(std::filesystem::is_regular_file(kAssets / prize.icon.path)) << prize.icon.path;
        for (const char* language : {"en", "ru"}) {
            // Asks for each language by name, so a translation missing in one of them is reported
            // even if the other has it.
            EXPECT_FALSE(texts.Text(language, prize.localizedKey).empty()) << language << " " << prize.localizedKey;
        }
        if (name == "prizeEmpty") {
            EXPECT_EQ(prize.customId, 0);
            EXPECT_FALSE(prize.showOnCollected) << "an empty box is only revealed";
        } else {
            EXPECT_TRUE(prize.showOnCollected) << "prizes that pay must reach the collected row";
            EXPECT_NE(prize.customId, 0);
        }
    }
    // The businesses and properties are the best prizes and come last in a cycle.
    const PrizeElementSO& bar = catalogue.find("prizeBar")->second;
    EXPECT_EQ(bar.customId, 99);
    // Only the order matters for these priorities: bar above shares, shares above money. The
    // numbers in the file may change as long as it holds.
    EXPECT_GT(bar.priority, catalogue.find("prizeAction")->second.priority);
    EXPECT_GT(catalogue.find("prizeAction")->second.priority, catalogue.find("prizeMoney")->second.priority);
}

TEST_F(PrizeCatalogueTest, MissingOrBrokenFileGivesThirteenEmptyPrizes) {
    testsupport::TempDir dir("kariera-prizes");
    std::ofstream(dir / "broken.json") << R"({"prizeEmpty": {"customId": 0,)";
    std::ofstream(dir / "list.json") << "[1, 2, 3]";
    // Three ways to fail: no file, JSON cut off in the middle, and valid JSON whose root is a list
    // and not an object. Each must log exactly one error with the file's path, not one for each
    // prize.
    for (const auto& file : {dir / "absent.json", dir / "broken.json", dir / "list.json"}) {
        SCOPED_TRACE(file.filename().string());
        log.Clear();
        const PrizeCatalogue catalogue = LoadPrizeCatalogue(file);
        EXPECT_EQ(log.Count(engine::LogLevel::Error, file.string()), 1);
        ASSERT_EQ(catalogue.size(), 13u);
        for (const auto& [name, prize] : catalogue) EXPECT_TRUE(IsEmptyPrize(prize)) << name;
    }
}

// A valid catalogue of thirteen entries, one of which the cases below spoil.
nlohmann::json ValidCatalogue() {
    nlohmann::json root = nlohmann::json::object();
    // Ids run from 1 to 13 in the order of the names, so no two entries share one.
    int id = 1;
    for (std::string_view name : kPrizeNames) {
        root[std::string(name)] = {{"customId", id++},
                                   {"localizedKey", "Prize." + std::string(name)},
                                   {"showOnCollected", true},
                                   {"icon", "sprites/prizes/bar.svg"},
                                   {"priority", 5}};
    }
    return root;
}

// Spoils one field of prizeBar at a time. A single bad field costs the whole entry, with no mix of
// good and default values, while its neighbours load normally.
TEST_F(PrizeCatalogueTest, BadEntryIsLoggedWithFileEntryAndFieldAndBecomesTheEmptyPrize) {
    struct Case {
        const char* field;
        nlohmann::json value;  // null: the field is removed
    };
    // The two large numbers lie one step outside the 32-bit range: 2147483648 above its maximum
    // and -2147483649 below its minimum. The other cases are wrong types, a missing field, icon
    // paths that leave the assets folder or start at the root, and a wrong extension.
    const std::vector<Case> cases{
        {"customId", "5"},
        {"customId", 2147483648LL},
        {"customId", 1.5},
        {"priority", -2147483649LL},
        {"priority", nullptr},
        {"showOnCollected", 1},
        {"localizedKey", 7},
        {"icon", "../../secret.svg"},
        {"icon", "/usr/share/icon.svg"},
        {"icon", "sprites/prizes/bar.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.value.dump());
        // Built anew for each case, so that damage from one does not carry over to the next.
        nlohmann::json root = ValidCatalogue();
        if (c.value.is_null()) {
            root["prizeBar"].erase(c.field);
        } else {
            root["prizeBar"][c.field] = c.value;
        }
        log.Clear();
        const PrizeCatalogue catalogue = ParsePrizeCatalogue(root.dump(), "test-prizes.json");
        bool named = false;
        for (const auto& line : log.lines()) {
            // File, entry and field must stand in the same error line; spread over several lines
            // they do not count.
            named = named ||
                    (line.level == engine::LogLevel::Error && line.text.find("test-prizes.json") != std::string::npos &&
                     line.text.find("prizeBar") != std::string::npos && line.text.find(c.field) != std::string::npos);
        }
        EXPECT_TRUE(named) << "no error line naming the file, the entry and the field";
        EXPECT_TRUE(IsEmptyPrize(catalogue.find("prizeBar")->second));
        EXPECT_EQ(catalogue.find("prizeCar")->second.localizedKey, "Prize.prizeCar") << "the others still load";
    }
}

TEST_F(PrizeCatalogueTest, EdgesOfValidEntriesAndUnknownNames) {
    nlohmann::json root = ValidCatalogue();
    // The outermost 32-bit values are still valid, one step inside the numbers refused in the test
    // above.
    root["prizeBar"]["customId"] = -2147483648LL;
    root["prizeBar"]["priority"] = 2147483647LL;
    root["prizeBar"]["icon"] = "";  // no icon: revealed, never awarded
    root["prizeBar"]["colour"] = "red";
    // A well-formed entry under an unknown name: it gets a warning and is left out, so the size
    // stays thirteen. An unknown field, such as the colour above, also gets a warning but does not
    // spoil its entry.
    root["prizeBoat"] = root["prizeCar"];
    root["prizeStore"] = "not an entry";
    root.erase("prizeHotel");

    const PrizeCatalogue catalogue = ParsePrizeCatalogue(root.dump(), "edge.json");
    const PrizeElementSO& bar = catalogue.find("prizeBar")->second;
    EXPECT_EQ(bar.customId, -2147483648);
    EXPECT_EQ(bar.priority, 2147483647);
    EXPECT_TRUE(bar.icon.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "colour"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "prizeBoat"), 1);
    EXPECT_FALSE(catalogue.contains("prizeBoat"));
    // At least one error is asked for, since the number of lines for a bad or absent entry is not
    // part of the rule.
    EXPECT_GE(log.Count(engine::LogLevel::Error, "prizeStore"), 1);
    EXPECT_GE(log.Count(engine::LogLevel::Error, "prizeHotel"), 1);
    EXPECT_TRUE(IsEmptyPrize(catalogue.find("prizeStore")->second));
    EXPECT_TRUE(IsEmptyPrize(catalogue.find("prizeHotel")->second));
    EXPECT_EQ(catalogue.size(), 13u);
}

TEST_F(PrizeCatalogueTest, LocalizedNameIsEmptyWithoutAKeyAndTheCurrentLanguagesTextOtherwise) {
    services::Localization texts;
    texts.LoadDirectory(kAssets / "lang");
    // Declared after the texts, so the override ends before the object it refers to.
    const services::Localization::Override useTexts(texts);
    PrizeElementSO prize;
    EXPECT_EQ(prize.GetLocalizedName(), "");
    prize.localizedKey = "Prize.Yacht";
    EXPECT_EQ(prize.GetLocalizedName(), "Yacht");
    // The same prize gives the other text without being loaded again, so the name is looked up at
    // the time of the call and must not be kept across a language change.
    texts.SetLanguage("ru");
    EXPECT_EQ(prize.GetLocalizedName(), "Яхта");
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
