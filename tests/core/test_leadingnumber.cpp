#include "core/leadingnumber.h"

#include <QString>
#include <gtest/gtest.h>

TEST(LeadingNumber, ReadsTheNumberAtTheStartOnly) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"2", 2},     {" 3 weeks", 3}, {"\t4", 4},
        {"1.5", 1.5}, {"-2", -2},      {"+1", 1},
        {".5", 0.5},  {"-.5", -0.5},   {"1.2.3", 1.2},
        {"4x2", 4},   {"12ab", 12},    {"abc", 0},
        {"", 0},      {"-", 0},        {".", 0},
        {"- 3", 0},   {"1e3", 1},      {"99999999999999999999", 1e20},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(QString::fromLatin1(c.text)), c.value) << c.text;
    // Digits of other scripts are no number here.
    EXPECT_DOUBLE_EQ(leadingNumber(QStringLiteral("\u0663")), 0);
    // A number too large for a double is no number: no box takes infinity.
    EXPECT_DOUBLE_EQ(leadingNumber(QString(400, QLatin1Char('9'))), 0);
}
