// Where an amount keeps a line from breaking at a space, and where a space stays a place to break.

#include "engine/LineBreaks.h"

#include <gtest/gtest.h>

namespace {

TEST(LineBreaks, AnAmountStaysOnOneLineAndOtherWordsMayPart) {
    struct Case {
        const char* before;
        const char* after;
        bool together;
    };
    const Case cases[] = {
        // a currency sign apart from its figure
        {"$", "1994", true},
        {"+$", "198", true},
        {"$", "-500", true},
        {"$", "3988.", true},
        {"$", "Cash", false},
        // a slash between figures, either side
        {"$13537", "/", true},
        {"/", "1755", true},
        {"/", "−42", true},
        {"/", "$", true},
        {"Buy", "/", false},
        {"/", "sell", false},
        // a figure and its short unit
        {"12.50", "M", true},
        {"12,50", "млн", true},
        {"30", "%", true},
        {"5", "лет", true},
        {"5", "years", false},
        {"2030", "2031", false},
        // plain words
        {"Топ-менеджер", "Продать", false},
        {"Cash:", "$500", false},
        {"", "1", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::KeepsTogether(c.before, c.after), c.together) << '"' << c.before << "\" \"" << c.after << '"';
    }
}

}  // namespace
