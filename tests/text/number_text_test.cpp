/*
 * Checks how numbers become text and how fields are read back. formatNumber is tried with its
 * plain form of up to seven digits, and formatWithTemplate with fixed-width templates, including
 * what it writes when a value does not fit. NumberReader then walks through a text field by field,
 * each read going on where the last one stopped, with numbers and text fields mixed as the caller
 * asks. Most groups are tables of values and expected texts, so a new case is one more entry in
 * its table.
 */
#include "text/number_text.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace quarnvol {
namespace {

// ---- Plain form ----------------------------------------------------------

struct PlainCase {
    float value;
    std::string_view text;
};

// GoogleTest finds PrintTo through the type's namespace and uses it in failure messages, so it
// must stay beside PlainCase.
void PrintTo(const PlainCase& c, std::ostream* os) { *os << c.value << " -> \"" << c.text << '"'; }

class NumberPlainFormTest : public ::testing::TestWithParam<PlainCase> {};

// The first character is a blank or a minus and the last a blank, so two numbers written one after
// the other stay apart.
TEST_P(NumberPlainFormTest, WritesSignDigitsAndTrailingBlank) {
    EXPECT_EQ(formatNumber(GetParam().value), GetParam().text);
}

// The places needed decide on the exponent, not the size: .0000001 needs seven and stays plain,
// while the larger 0.01234567 would need eight and becomes 1.234567E-02.
INSTANTIATE_TEST_SUITE_P(
    Shapes, NumberPlainFormTest,
    ::testing::Values(
        // Whole numbers of up to seven digits, written whole.
        PlainCase{50.0f, " 50 "}, PlainCase{-3.0f, "-3 "}, PlainCase{1200.0f, " 1200 "},
        PlainCase{1000000.0f, " 1000000 "}, PlainCase{1234567.0f, " 1234567 "},
        // Fractions: no zero in front of the point.
        PlainCase{0.5f, " .5 "}, PlainCase{1234.5f, " 1234.5 "}, PlainCase{0.0025f, " .0025 "},
        PlainCase{0.1234567f, " .1234567 "}, PlainCase{0.0000001f, " .0000001 "},
        PlainCase{-0.5f, "-.5 "},
        // Exponent notation beyond seven digits or seven places.
        PlainCase{12345678.0f, " 1.234568E+07 "}, PlainCase{10000000.0f, " 1E+07 "},
        PlainCase{0.01234567f, " 1.234567E-02 "}, PlainCase{0.00000001f, " 1E-08 "},
        PlainCase{-12345678.0f, "-1.234568E+07 "}, PlainCase{3.0e38f, " 3E+38 "},
        // The smallest normal and the smallest float of all, written from all their digits.
        PlainCase{std::numeric_limits<float>::min(), " 1.175494E-38 "},
        PlainCase{std::numeric_limits<float>::denorm_min(), " 1.401298E-45 "},
        // Zero, also negative zero, has the sign blank.
        PlainCase{0.0f, " 0 "}, PlainCase{-0.0f, " 0 "}));

// Real ties need floats that hold the half exactly. Between 2^20 and 2^21 floats lie 1/8 apart, so
// 1234568.5 is stored as written.
INSTANTIATE_TEST_SUITE_P(
    Rounding, NumberPlainFormTest,
    ::testing::Values(
        // Half up on the eighth digit, not half to even: ...68.5 becomes ...69.
        PlainCase{1234568.5f, " 1234569 "}, PlainCase{1234567.5f, " 1234568 "},
        // The carry runs to the left and adds a digit.
        PlainCase{9999999.5f, " 1E+07 "},
        // The eighth of the exact digits decides, not a shorter rounding of them:
        // 393.86184692... keeps 393.8618 and 350.10064697... keeps 350.1006.
        PlainCase{393.8618469238281f, " 393.8618 "}, PlainCase{350.10064697265625f, " 350.1006 "},
        // Stored values just below the written ones round back up to them.
        PlainCase{12345.678f, " 12345.68 "}, PlainCase{0.3f, " .3 "}, PlainCase{0.1f, " .1 "}));

// ---- Template form -------------------------------------------------------

struct TemplateCase {
    // A double, so that a table can hold a float's exact value as well as a value that was double
    // from the start.
    double value;
    std::string_view numberTemplate;
    std::string_view text;
};

void PrintTo(const TemplateCase& c, std::ostream* os) {
    *os << c.value << " in \"" << c.numberTemplate << "\" -> \"" << c.text << '"';
}

class NumberTemplateTest : public ::testing::TestWithParam<TemplateCase> {};

TEST_P(NumberTemplateTest, LaysValueIntoTemplate) {
    EXPECT_EQ(formatWithTemplate(GetParam().value, GetParam().numberTemplate), GetParam().text);
}

// Thirteen digit places and four commas, 17 characters. 9,999,999,827,968 fills them all, so the
// same amount with a minus overflows.
constexpr std::string_view dollars = "#,###,###,###,###";

// The game's values are floats; the cases pass them as the game does.
INSTANTIATE_TEST_SUITE_P(
    GameTemplates, NumberTemplateTest,
    ::testing::Values(
        TemplateCase{365.0f, "#,###.#", "  365.0"}, TemplateCase{1.0f, "#,###.#", "    1.0"},
        TemplateCase{0.0f, "#,###.#", "    0.0"}, TemplateCase{0.0f, "##.#", " 0.0"},
        TemplateCase{-0.5f, "##.#", "-0.5"}, TemplateCase{0.5f, "##.#", " 0.5"},
        TemplateCase{2.25f, "##.#", " 2.3"}, TemplateCase{99.94f, "##.#", "99.9"},
        TemplateCase{2.5f, "###.#", "  2.5"}, TemplateCase{50.0f, "###.#", " 50.0"},
        TemplateCase{1234.0f, "#,###", "1,234"}, TemplateCase{365.0f, "#,###", "  365"},
        TemplateCase{50000.0f, dollars, "           50,000"},
        TemplateCase{-12345.0f, dollars, "          -12,345"},
        TemplateCase{123456789.0f, dollars, "      123,456,792"},
        TemplateCase{9999999999999.0f, dollars, "9,999,999,827,968"},
        TemplateCase{0.0f, dollars, "                0"},
        // A negative value that rounds to zero keeps its sign.
        TemplateCase{-0.3f, dollars, "               -0"}));

// The same literal can round differently by type: 0.005 as a double is stored slightly above and
// gives 0.01, as a float slightly below and gives 0.00. With 0.15 it is the other way round.
INSTANTIATE_TEST_SUITE_P(
    Rounding, NumberTemplateTest,
    ::testing::Values(
        TemplateCase{0.05f, "##.#", " 0.1"}, TemplateCase{52.14f, "###", " 52"},
        TemplateCase{0.5, "#", "1"}, TemplateCase{0.49, "#", "0"},
        // Just below a half: the exact digits 0.4999999999999999444... round down.
        TemplateCase{std::nextafter(0.5, 0.0), "#", "0"}, TemplateCase{std::nextafter(2.5, 0.0), "#", "2"},
        // The exact stored digits decide: the float 0.15 lies above it, the
        // double 0.15 below it.
        TemplateCase{0.15f, "##.#", " 0.2"}, TemplateCase{0.15, "##.#", " 0.1"},
        TemplateCase{999.95, "###.##", "999.95"}, TemplateCase{0.005, "#.##", "0.01"},
        TemplateCase{0.005f, "#.##", "0.00"},
        // Scaled money in double precision keeps its digits.
        TemplateCase{1234567.0 / 1000.0, "#,###.##", "1,234.57"}));

// A value that does not fit is written in full behind a %, so the text grows wider than the
// template. The fit is judged after rounding: 99.96 becomes 100.0, too wide for ##.#. A minus
// takes up a digit place, so -12.5 is too wide as well.
INSTANTIATE_TEST_SUITE_P(
    Overflow, NumberTemplateTest,
    ::testing::Values(
        TemplateCase{99.96f, "##.#", "%100.0"}, TemplateCase{150.25f, "##.#", "%150.3"},
        TemplateCase{-12.5f, "##.#", "%-12.5"}, TemplateCase{999.96f, "###.#", "%1000.0"},
        TemplateCase{12345.0f, "#,###", "%12,345"},
        TemplateCase{-9999999999999.0f, dollars, "%-9,999,999,827,968"},
        // Four places too many still write the digits.
        TemplateCase{9999999.0f, "###.#", "%9999999.0"},
        // No integer field: only the sign overflows.
        TemplateCase{-0.5f, ".#", "%-.5"}));

// Five places too many bring the exponent form. The first integer place goes to the sign and the
// others to digits, so ###.# shows 12345678 as 12.3E+06. Rounding can move the exponent: 99960000
// would be 100.0E+06, which has a digit too many, and becomes 10.0E+07.
INSTANTIATE_TEST_SUITE_P(
    OverflowExponent, NumberTemplateTest,
    ::testing::Values(
        TemplateCase{12345678.0f, "###.#", "% 12.3E+06"}, TemplateCase{-12345678.0f, "###.#", "%-12.3E+06"},
        TemplateCase{99960000.0f, "###.#", "% 10.0E+07"},
        TemplateCase{12345678.0f, "###", "% 12E+06"}, TemplateCase{1.0e300, "##.#", "% 1.0E+300"}));

TEST(NumberTemplateTest, TextHasTemplateWidthWhenValueFits) {
    constexpr std::array<std::string_view, 5> gameTemplates{"##.#", "###.#", "#,###", "#,###.#", dollars};
    for (const std::string_view numberTemplate : gameTemplates) {
        // The values must fit the narrowest template: -1.0 takes exactly the four characters of
        // ##.#.
        for (const double value : {0.0, 1.0, -1.0, 9.25, 0.04}) {
            EXPECT_EQ(formatWithTemplate(value, numberTemplate).size(), numberTemplate.size())
                << value << " in " << numberTemplate;
        }
    }
}

// ---- Reading back --------------------------------------------------------

std::vector<float> readAllNumbers(std::string_view text) {
    NumberReader reader(text);
    std::vector<float> numbers;
    // A bad field ends this loop just as the end of the text does. The check of atEnd afterwards
    // tells when text was left over.
    while (const std::optional<float> number = reader.readNumber()) {
        numbers.push_back(*number);
    }
    EXPECT_TRUE(reader.atEnd()) << "stopped early in \"" << text << '"';
    return numbers;
}

struct SeparatorCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    std::string_view name;
    std::string_view text;
};

class NumberReadSeparatorsTest : public ::testing::TestWithParam<SeparatorCase> {};

TEST_P(NumberReadSeparatorsTest, ReadsEachNumber) {
    // The same five numbers are expected from each text. Blanks around a comma or a line end
    // belong to that one separator and make no empty field.
    EXPECT_EQ(readAllNumbers(GetParam().text), (std::vector<float>{50.0f, 0.5f, -3.0f, 12345680.0f, 1e-08f}));
}

INSTANTIATE_TEST_SUITE_P(
    Separators, NumberReadSeparatorsTest,
    ::testing::Values(SeparatorCase{"Blanks", " 50  .5 -3  1.234568E+07  1E-08 "},
                      SeparatorCase{"Commas", "50,.5,-3,1.234568E+07,1E-08"},
                      SeparatorCase{"BlanksAndCommas", " 50 , .5 ,-3 , 1.234568E+07 , 1E-08 "},
                      SeparatorCase{"LinesCrLf", " 50 \r\n .5 \r\n-3 \r\n 1.234568E+07 \r\n 1E-08 \r\n"},
                      SeparatorCase{"LinesLf", "50\n.5\n-3\n1.234568E+07\n1E-08\n"}),
    [](const ::testing::TestParamInfo<SeparatorCase>& test) { return std::string(test.param.name); });

TEST(NumberReadTest, ReadsBackWhatThePlainFormWrote) {
    const std::vector<float> values{50.0f, -3.0f, 0.5f, 12345.678f, 1234567.0f, 0.0025f, 0.0f, -1e-08f, 3.0e38f};
    std::string file;
    for (const float value : values) {
        // Each number gets a line of its own, which puts the trailing blank and the line end to
        // the test together.
        file += formatNumber(value) + "\r\n";
    }
    const std::vector<float> read = readAllNumbers(file);
    ASSERT_EQ(read.size(), values.size());
    // 12345.678 keeps seven digits: it comes back as 12345.68.
    EXPECT_EQ(read[3], 12345.68f);
    EXPECT_NE(read[3], 12345.678f);
    // The other values need seven digits at most, so nothing is lost in writing and they must come
    // back exactly equal.
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i != 3) {
            EXPECT_EQ(read[i], values[i]) << file;
        }
    }
}

TEST(NumberReadTest, EndOfTextGivesNothing) {
    // Reading 7 also uses up the blank after it, so atEnd is true at once. A text of blanks gives
    // nothing, not zero.
    NumberReader reader(" 7 ");
    EXPECT_EQ(reader.readNumber(), 7.0f);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(reader.readNumber(), std::nullopt);
    EXPECT_EQ(NumberReader("").readNumber(), std::nullopt);
    EXPECT_EQ(NumberReader("   ").readNumber(), std::nullopt);
}

class NumberReadGarbageTest : public ::testing::TestWithParam<std::string_view> {};

TEST_P(NumberReadGarbageTest, GivesNothing) { EXPECT_EQ(NumberReader(GetParam()).readNumber(), std::nullopt); }

// A comma or line end in front of the 5 closes an empty field, and an empty field is no number.
// Quotes are for text fields, so a quoted 5 is refused too.
INSTANTIATE_TEST_SUITE_P(NotPlainShapes, NumberReadGarbageTest,
                         ::testing::Values("abc", "12x", "x12", "1..2", "1.2.3", "--1", "-", ".", "5.", "+5",
                                           "1e+05", "1E5", "1E+", "E+05", "0x10", "inf", "NaN", ",5",
                                           "\r\n5", "\"5\""));

// The shape is right here, but the value is too large for a float.
INSTANTIATE_TEST_SUITE_P(NotFinite, NumberReadGarbageTest, ::testing::Values("1E+39", "-1E+39", "1E+999"));

TEST(NumberReadTest, GarbageFieldIsPassedOver) {
    // The whole field goes, not just the digits up to the x; the next read starts at the 5.
    NumberReader reader("12x 5");
    EXPECT_EQ(reader.readNumber(), std::nullopt);
    EXPECT_EQ(reader.readNumber(), 5.0f);
}

// ---- Text fields ---------------------------------------------------------

TEST(NumberReadTextFieldTest, RunsToCommaOrLineEndWithBlanksInside) {
    // Blanks before a field are dropped, but those before the comma stay in the text, unlike the
    // blanks around a number. Line ends separate fields as commas do.
    NumberReader reader("  Captain Bob Smith ,12-24-1993\r\nJane\n");
    EXPECT_EQ(reader.readTextField(), "Captain Bob Smith ");
    EXPECT_EQ(reader.readTextField(), "12-24-1993");
    EXPECT_EQ(reader.readTextField(), "Jane");
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(reader.readTextField(), std::nullopt);
}

TEST(NumberReadTextFieldTest, QuotedFieldRunsToNextQuote) {
    // Inside quotes, commas and line ends are part of the text. After the closing quote the blanks
    // and the comma are used up, so the next field starts clean.
    NumberReader reader("  \"Smith, John \r\n Jr\" , 12-24-1993\r\n");
    EXPECT_EQ(reader.readTextField(), "Smith, John \r\n Jr");
    EXPECT_EQ(reader.readTextField(), "12-24-1993");
    EXPECT_TRUE(reader.atEnd());
}

TEST(NumberReadTextFieldTest, UnclosedQuoteGivesNothing) {
    // The search for the closing quote runs to the end, so nothing is left to read afterwards.
    NumberReader reader("\"Smith, John\r\n");
    EXPECT_EQ(reader.readTextField(), std::nullopt);
    EXPECT_TRUE(reader.atEnd());
}

TEST(NumberReadTextFieldTest, EmptyFieldIsEmptyText) {
    // An empty field gives an empty text, while the end of the text gives nothing; a caller can
    // tell the two apart.
    NumberReader reader(",Jane");
    EXPECT_EQ(reader.readTextField(), "");
    EXPECT_EQ(reader.readTextField(), "Jane");
}

TEST(NumberReadTextFieldTest, MixesWithNumbers) {
    // Both kinds of read share one position. The number takes its line end with it; otherwise the
    // date after it would come out as an empty field.
    NumberReader reader("Jane Doe, 1.234568E+07 \r\n12-24-1993\r\n 365 \r\n");
    EXPECT_EQ(reader.readTextField(), "Jane Doe");
    EXPECT_EQ(reader.readNumber(), 12345680.0f);
    EXPECT_EQ(reader.readTextField(), "12-24-1993");
    EXPECT_EQ(reader.readNumber(), 365.0f);
    EXPECT_TRUE(reader.atEnd());
}

}  // namespace
}  // namespace quarnvol
