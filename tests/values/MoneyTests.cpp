#include "platform/values/Failure.h"
#include "platform/values/Formats.h"
#include "platform/values/TaxRate.h"
#include "support/sandbox/Sandbox.h"

namespace duzo {
namespace {

using Amounts = SandboxTest;

TEST_F(Amounts, ArithmeticRoundsHalvesToEvenAndDisplayAwayFromZero)
{
    const std::array<Money, 3> cases[] = {
        {0.125_dollars, 0.12_dollars, 0.13_dollars},    {0.135_dollars, 0.14_dollars, 0.14_dollars},
        {-0.125_dollars, -0.12_dollars, -0.13_dollars}, {0.1251_dollars, 0.13_dollars, 0.13_dollars},
        {-0.0049_dollars, 0_dollars, 0_dollars},
    };
    for (const auto& [amount, arithmetic, display] : cases) {
        EXPECT_EQ(amount.RoundedHalfToEven(), arithmetic);
        EXPECT_EQ(amount.RoundedHalfAwayFromZero(), display);
    }
}

TEST_F(Amounts, OverflowAndDivisionByZeroAreFailures)
{
    const Money most = Money::FromUnits(std::numeric_limits<std::int64_t>::max());
    EXPECT_THROW(most + 1_dollars, Failure);
    EXPECT_THROW(most * 2, Failure);
    EXPECT_THROW(TaxRate::FromPercent("-100")->PartOf(1_dollars), Failure);
}

TEST_F(Amounts, TaxIsRoundedOnceFromTheExactQuotient)
{
    const TaxRate tenth = *TaxRate::FromFraction("0.1");
    EXPECT_EQ(tenth.PartOf(55_dollars), 5_dollars);
    EXPECT_EQ(tenth.PartOf(0.275_dollars), 0.02_dollars);
    EXPECT_EQ(tenth.PartOf(0.2751_dollars), 0.03_dollars); // 0.025009, which four places would make a half
    EXPECT_EQ(tenth.UnroundedPartOf(50_dollars), 4.5455_dollars);
    EXPECT_EQ(TaxRate::FromPercent("12.5")->PartOf(-90_dollars), -10_dollars);
    EXPECT_EQ(TaxRate::FromFraction("0.07")->PercentText(), "7");
    EXPECT_EQ(TaxRate::FromPercent("100")->FractionText(), "1");
}

TEST_F(Amounts, TypedTextIsReadExactlyOrNotAtAll)
{
    const std::pair<const char*, Money> good[] = {
        {"$1,234.50", 1234.5_dollars}, {" 12 ", 12_dollars},        {"-$3", -3_dollars}, {"$-3", -3_dollars},
        {"($3.10)", -3.1_dollars},     {"0.00015", 0.0002_dollars}, {".5", 0.5_dollars}, {"7.", 7_dollars},
    };
    for (const auto& [text, amount] : good)
        EXPECT_EQ(ParseCurrency(text), amount) << text;
    for (const char* text :
         {"", "$", "-", ".", "1.2.3", "12abc", "1e3", "12,50", "1 2", "--1", "99999999999"})
        EXPECT_EQ(ParseCurrency(text), std::nullopt) << text;
}

TEST_F(Amounts, WhatIsShownReadsBackInEveryLocale)
{
    EXPECT_EQ(FormatCurrency(-1234.505_dollars), "-$1,234.51");
    EXPECT_EQ(FormatCurrency(-0.001_dollars), "$0.00");
    EXPECT_EQ(FormatAmount(1234.5_dollars), "1234.50");
    for (const char* name : {"en_AU", "en_GB", "en_US", "de_DE", "fr_FR", "de_CH", "en_IN", "en_ZA"}) {
        SetUserLocale(QLocale(name));
        EXPECT_EQ(ParseCurrency(FormatCurrency(-1234567.89_dollars)), -1234567.89_dollars) << name;
        EXPECT_EQ(ParseCurrency(FormatAmount(1234.5_dollars)), 1234.5_dollars) << name;
        EXPECT_EQ(ParseDate(FormatShortDate(Day("2025-03-04"))), Day("2025-03-04")) << name;
    }
}

} // namespace
} // namespace duzo
