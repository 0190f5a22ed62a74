/*
 * Loads the market tables into a fresh GameState and checks that the data keeps the rules the
 * screens rely on. The lists are numbered from 1 with an unused entry 0, so the loops start at 1.
 * Several tables must agree with each other: a planet's type digits with its type letters, the
 * types goods trade at with the planets, and the instruction lines with the type names. Other
 * tests count columns, so that a longer name or prompt cannot run past its place on the screen.
 */
#include "market/tables.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "state/game_state.h"

namespace quarnvol {
namespace {

GameState loadedState() {
    GameState state;
    loadTables(state.tables);
    return state;
}

char typeDigitOf(char letter) {
    switch (letter) {
        case 'A': return '1';
        case 'C': return '2';
        case 'M': return '3';
        case 'I': return '4';
        default: return '?';
    }
}

bool hasOuterBlank(std::string_view text) {
    return !text.empty() && (text.front() == ' ' || text.back() == ' ');
}

// Entry 0 is empty and entries 1..count are filled, with no stray blanks.
void expectNumberedTexts(std::span<const std::string_view> table, std::size_t count, const char* what) {
    SCOPED_TRACE(what);
    // This ASSERT leaves only the helper, so the calls for the other lists still run. It has to
    // come before the read of table[0].
    ASSERT_EQ(table.size(), count + 1);
    EXPECT_TRUE(table[0].empty());
    for (std::size_t i = 1; i < table.size(); ++i) {
        EXPECT_FALSE(table[i].empty()) << "entry " << i;
        EXPECT_FALSE(hasOuterBlank(table[i])) << "entry " << i;
    }
}

TEST(Tables, LoadPointsTheStateAtTheTables) {
    const GameState state = loadedState();
    // Equal addresses show that the state refers to the shared table and holds no copy of it.
    EXPECT_EQ(state.tables.planets.data(), planetTable.data());
    EXPECT_EQ(state.tables.planets.size(), static_cast<std::size_t>(planetCount) + 1);
    EXPECT_EQ(state.tables.goods.data(), goodsTable.data());
    EXPECT_EQ(state.tables.goods.size(), static_cast<std::size_t>(goodsCount) + 1);
    EXPECT_EQ(state.tables.pressKeyText, "press any key to continue");
    EXPECT_EQ(state.tables.planetTableHeader, planetTableHeader);

    expectNumberedTexts(state.tables.typeNames, 4, "typeNames");
    expectNumberedTexts(state.tables.unitNames, 17, "unitNames");
    expectNumberedTexts(state.tables.buyPrompts, 7, "buyPrompts");
    expectNumberedTexts(state.tables.sellPrompts, 7, "sellPrompts");
    expectNumberedTexts(state.tables.dockedPrompts, 7, "dockedPrompts");
    expectNumberedTexts(state.tables.instructionLines, 21, "instructionLines");
}

TEST(Tables, PlanetTypeDigitsFollowTheTypeLetters) {
    const GameState state = loadedState();
    EXPECT_TRUE(state.tables.planets[0].name.empty());
    EXPECT_TRUE(state.tables.planets[0].typeCode.empty());
    EXPECT_TRUE(state.tables.planets[0].typeDigits.empty());
    for (std::size_t i = 1; i < state.tables.planets.size(); ++i) {
        const PlanetRecord& planet = state.tables.planets[i];
        SCOPED_TRACE(std::string(planet.name));
        EXPECT_FALSE(planet.name.empty());
        EXPECT_FALSE(hasOuterBlank(planet.name));
        // "X" or "X-Y"
        const std::string_view code = planet.typeCode;
        // An ASSERT, since the lines below read the first and last character of the code. As an
        // example, "A-M" must come with the digits "13", in the order of the letters.
        ASSERT_TRUE(code.size() == 1 || (code.size() == 3 && code[1] == '-')) << code;
        std::string expected(1, typeDigitOf(code.front()));
        if (code.size() == 3) {
            EXPECT_NE(code.front(), code.back());
            expected += typeDigitOf(code.back());
        }
        EXPECT_EQ(expected.find('?'), std::string::npos) << code;
        EXPECT_EQ(planet.typeDigits, expected);
    }
}

// On the destination list a name stands from column 2, its type from column
// 30 and the days from column 50; names are told apart by the captain.
TEST(Tables, PlanetNamesAreDistinctAndFitTheirColumns) {
    const GameState state = loadedState();
    std::set<std::string_view> names;
    for (std::size_t i = 1; i < state.tables.planets.size(); ++i) {
        const PlanetRecord& planet = state.tables.planets[i];
        SCOPED_TRACE(std::string(planet.name));
        EXPECT_TRUE(names.insert(planet.name).second) << "named twice";
        // A name of 27 characters ends at column 28 and leaves column 29 blank before the type. A
        // type code may fill columns 30 to 49, up to where the days begin.
        EXPECT_LE(1 + planet.name.size(), 28u);
        EXPECT_LE(planet.typeCode.size(), 20u);
    }
}

// "An Agricultural", "A Cultural": the article fits the word it stands before.
TEST(Tables, TypeNamesTakeTheirArticle) {
    const GameState state = loadedState();
    for (std::size_t i = 1; i < state.tables.typeNames.size(); ++i) {
        const std::string_view name = state.tables.typeNames[i];
        SCOPED_TRACE(std::string(name));
        const std::size_t blank = name.find(' ');
        // The article is stored as part of the name, which is how the profit hint comes to read
        // "Buy it at An Agricultural Planet". Without a blank there is no second word to look at,
        // so the test stops here.
        ASSERT_NE(blank, std::string_view::npos);
        const std::string_view article = name.substr(0, blank);
        const bool vowel = std::string_view("AEIOU").find(name[blank + 1]) != std::string_view::npos;
        EXPECT_EQ(article, vowel ? "An" : "A");
    }
}

// A unit's word stands in the middle of a sentence: "5 grams of T H C".
TEST(Tables, UnitWordsAreLowerCase) {
    const GameState state = loadedState();
    for (std::size_t i = 1; i < state.tables.unitNames.size(); ++i) {
        const std::string_view word = state.tables.unitNames[i];
        SCOPED_TRACE(std::string(word));
        for (char c : word) EXPECT_TRUE(c == ' ' || (c >= 'a' && c <= 'z')) << c;
    }
}

// The profit hint sends the captain to a type of planet: there must be one.
TEST(Tables, EveryPlanetTypeTheGoodsTradeAtExists) {
    const GameState state = loadedState();
    std::set<int> typesWithAPlanet;
    for (std::size_t i = 1; i < state.tables.planets.size(); ++i) {
        for (char digit : state.tables.planets[i].typeDigits) typesWithAPlanet.insert(digit - '0');
    }
    for (int i = 1; i <= goodsCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(typesWithAPlanet.contains(state.tables.goods[i].buyType));
        EXPECT_TRUE(typesWithAPlanet.contains(state.tables.goods[i].sellType));
    }
}

TEST(Tables, EveryGoodsRecordIsWellFormed) {
    const GameState state = loadedState();
    const GoodsRecord& unused = state.tables.goods[0];
    EXPECT_EQ(unused.quantity, 0);
    EXPECT_EQ(unused.unit, 0);
    EXPECT_TRUE(unused.name.empty());
    EXPECT_EQ(unused.buyType, 0);
    EXPECT_EQ(unused.sellType, 0);
    EXPECT_EQ(unused.basePrice, 0);

    // The permitted lot sizes; 4 and 8 are not among them. Looking up a float by its exact value
    // works because small whole numbers have exact float values.
    const std::set<float> lotSizes = {1, 2, 3, 5, 6, 7, 9, 10};
    std::map<std::string_view, std::pair<int, int>> typesByName;
    for (int i = 1; i <= goodsCount; ++i) {
        const GoodsRecord& goods = state.tables.goods[i];
        SCOPED_TRACE(i);
        EXPECT_FALSE(goods.name.empty());
        EXPECT_FALSE(hasOuterBlank(goods.name));
        EXPECT_TRUE(lotSizes.contains(goods.quantity)) << goods.quantity;
        EXPECT_GE(goods.unit, 1);
        // The unit is an index into unitNames, which has 17 entries after the unused one.
        EXPECT_LE(goods.unit, 17);
        EXPECT_GE(goods.buyType, 1);
        EXPECT_LE(goods.buyType, 4);
        EXPECT_GE(goods.sellType, 1);
        EXPECT_LE(goods.sellType, 4);
        // If both were the same, the hint would send the captain to one type of planet for buying
        // and selling alike.
        EXPECT_NE(goods.buyType, goods.sellType);
        EXPECT_GE(goods.basePrice, 5);
        EXPECT_LE(goods.basePrice, 60000000);
        // The cast to long cuts off a fraction, so 12.5 would come back as 12 and fail.
        EXPECT_EQ(goods.basePrice, static_cast<float>(static_cast<long>(goods.basePrice)));

        // A name trades the same way in every lot it appears in.
        const auto [entry, first] = typesByName.try_emplace(goods.name, goods.buyType, goods.sellType);
        // try_emplace leaves an existing entry alone, so entry still holds the types of the name's
        // first lot, and later lots are compared with that.
        if (!first) {
            EXPECT_EQ(entry->second, std::make_pair(goods.buyType, goods.sellType)) << goods.name;
        }
    }
}

// The crew's questions stand on the message line after one blank, within
// its 78 columns; the first five are shared by buyers and sellers.
TEST(Tables, PhraseListsFitTheMessageLine) {
    const GameState state = loadedState();
    for (auto prompts : {state.tables.buyPrompts, state.tables.sellPrompts, state.tables.dockedPrompts}) {
        for (std::size_t i = 1; i < prompts.size(); ++i) EXPECT_LE(1 + prompts[i].size(), 78u) << prompts[i];
    }
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(state.tables.buyPrompts[i], state.tables.sellPrompts[i]) << i;
    // Prompt 6 may be shared or not; only number 7 has to differ between buyers and sellers.
    EXPECT_NE(state.tables.buyPrompts[7], state.tables.sellPrompts[7]);
}

TEST(Tables, InstructionLinesKeepTheirDoubleBlanks) {
    const std::map<int, std::string_view> doubled = {
        {3, "from planet to planet buying and selling drugs.  Hopefully"},
        {4, "making money.  Differant drugs are to be bought and sold"},
        {5, "at differant types of planets.  The planet types are."},
        {11, "use.  The amount you pay depends on the distance you travel."},
        {13, "stand A fifty fifty chance of being busted.  The pigs will"},
    };
    const GameState state = loadedState();
    for (std::size_t i = 1; i < state.tables.instructionLines.size(); ++i) {
        const std::string_view line = state.tables.instructionLines[i];
        SCOPED_TRACE(i);
        const auto found = doubled.find(static_cast<int>(i));
        // A listed line must match to the letter, and any other line with two blanks in a row
        // fails.
        if (found != doubled.end()) {
            EXPECT_EQ(line, found->second);
        } else {
            EXPECT_EQ(line.find("  "), std::string_view::npos) << line;
        }
        // Lines are written after nine blanks on an 80-column screen.
        EXPECT_LE(line.size() + 9, 80u) << line;
    }
    EXPECT_EQ(state.tables.instructionLines[1], "So like you just got your star craft Operators license.");
    EXPECT_EQ(state.tables.instructionLines[19], "will togle the sound effects.");
    EXPECT_EQ(state.tables.instructionLines[21], "The T key will toggle the speaking of some repeat information");
}

TEST(Tables, InstructionTypeLinesMatchTheTypeTable) {
    const GameState state = loadedState();
    const std::pair<int, std::string_view> lines[] = {
        {6, "A = Agricultural"}, {7, "C = Cultural"}, {8, "I = Industrial"}, {9, "M = Mining"},
    };
    for (const auto& [number, text] : lines) {
        SCOPED_TRACE(number);
        const std::string_view line = state.tables.instructionLines[number];
        EXPECT_EQ(line, text);
        // "X = Name": the letter's type number names the same type.
        ASSERT_GE(line.size(), 5u);
        const int type = typeDigitOf(line.front()) - '0';
        ASSERT_TRUE(type >= 1 && type <= 4) << line;
        const std::string_view typeName = state.tables.typeNames[type];
        const std::string_view word = line.substr(4);
        // The name has to be at least as long as the word, or the subtraction below would wrap
        // round to a huge position.
        ASSERT_GE(typeName.size(), word.size());
        EXPECT_EQ(typeName.substr(typeName.size() - word.size()), word);
    }
}

TEST(Tables, PlanetTableHeaderColumns) {
    // The GameState is a temporary that is gone after this statement, so the view depends on the
    // header text being stored outside it.
    const std::string_view header = loadedState().tables.planetTableHeader;
    EXPECT_EQ(header.size(), 76u);
    // Columns counted from 1, as the header is written from column 1.
    EXPECT_EQ(header.find("Planets") + 1, 2u);
    EXPECT_EQ(header.find("Type") + 1, 30u);
    EXPECT_EQ(header.find("Distance to Planets in Days") + 1, 50u);
    // The last title is 27 long: from column 50 it ends at column 76, the full size, with no
    // blanks behind it.
    EXPECT_EQ(header.substr(header.size() - 27), "Distance to Planets in Days");
}

}  // namespace
}  // namespace quarnvol
