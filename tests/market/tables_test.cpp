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
    loadTables(state);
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
    ASSERT_EQ(table.size(), count + 1);
    EXPECT_TRUE(table[0].empty());
    for (std::size_t i = 1; i < table.size(); ++i) {
        EXPECT_FALSE(table[i].empty()) << "entry " << i;
        EXPECT_FALSE(hasOuterBlank(table[i])) << "entry " << i;
    }
}

TEST(Tables, LoadPointsTheStateAtTheTables) {
    const GameState state = loadedState();
    EXPECT_EQ(state.planets.data(), planetTable.data());
    EXPECT_EQ(state.planets.size(), 16u);
    EXPECT_EQ(state.goods.data(), goodsTable.data());
    EXPECT_EQ(state.goods.size(), 103u);
    EXPECT_EQ(state.goodsCount, 102);
    EXPECT_EQ(state.pressKeyText, "press any key to continue");
    EXPECT_EQ(state.planetTableHeader, planetTableHeader);

    expectNumberedTexts(state.typeNames, 4, "typeNames");
    expectNumberedTexts(state.unitNames, 17, "unitNames");
    expectNumberedTexts(state.buyPrompts, 7, "buyPrompts");
    expectNumberedTexts(state.sellPrompts, 7, "sellPrompts");
    expectNumberedTexts(state.dockedPrompts, 7, "dockedPrompts");
    expectNumberedTexts(state.instructionLines, 21, "instructionLines");
}

TEST(Tables, PlanetTypeDigitsFollowTheTypeLetters) {
    const GameState state = loadedState();
    EXPECT_TRUE(state.planets[0].name.empty());
    EXPECT_TRUE(state.planets[0].typeCode.empty());
    EXPECT_TRUE(state.planets[0].typeDigits.empty());
    for (std::size_t i = 1; i < state.planets.size(); ++i) {
        const PlanetRecord& planet = state.planets[i];
        SCOPED_TRACE(std::string(planet.name));
        EXPECT_FALSE(planet.name.empty());
        EXPECT_FALSE(hasOuterBlank(planet.name));
        // "X" or "X-Y"
        const std::string_view code = planet.typeCode;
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

TEST(Tables, PlanetRecords) {
    struct Case {
        int number;
        std::string_view name, typeCode, typeDigits;
    };
    const Case cases[] = {
        {1, "Marf", "A", "1"},          {2, "Fluyl", "C-M", "23"},   {4, "Orchem", "M-I", "34"},
        {7, "Xourqug", "A-C", "12"},    {11, "Ewdiggit 174", "M", "3"}, {12, "Enihcam 1", "I", "4"},
        {13, "Binus 2", "A-M", "13"},   {15, "Amog", "I", "4"},
    };
    const GameState state = loadedState();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const PlanetRecord& planet = state.planets[c.number];
        EXPECT_EQ(planet.name, c.name);
        EXPECT_EQ(planet.typeCode, c.typeCode);
        EXPECT_EQ(planet.typeDigits, c.typeDigits);
    }
    std::set<std::string_view> names;
    for (std::size_t i = 1; i < state.planets.size(); ++i) names.insert(state.planets[i].name);
    EXPECT_EQ(names.size(), 15u) << "planet names must be distinct";
}

TEST(Tables, TypeAndUnitWords) {
    const GameState state = loadedState();
    EXPECT_EQ(state.typeNames[1], "An Agricultural");
    EXPECT_EQ(state.typeNames[2], "A Cultural");
    EXPECT_EQ(state.typeNames[3], "A Mining");
    EXPECT_EQ(state.typeNames[4], "An Industrial");

    const std::pair<int, std::string_view> units[] = {
        {1, "gram"}, {3, "vile"}, {6, "case"}, {10, "ton"}, {11, "haft ton"}, {16, "bail"}, {17, "bud"},
    };
    for (const auto& [number, word] : units) EXPECT_EQ(state.unitNames[number], word) << number;
}

TEST(Tables, GoodsRecords) {
    struct Case {
        int number;
        float quantity;
        int unit;
        std::string_view unitWord, name;
        int buyType, sellType;
        float basePrice;
    };
    const Case cases[] = {
        {1, 1, 5, "pound", "Brown Pot", 1, 2, 5},
        {37, 1, 6, "case", "Goofballs", 4, 1, 240},
        {46, 1, 4, "bottle", "Ancient Cognac", 2, 1, 700},
        {53, 1, 17, "bud", "Star Bud", 1, 2, 1001},
        {63, 10, 6, "case", "goofballs", 4, 1, 1850},
        {77, 1, 6, "case", "Acient Cognac", 2, 1, 21000},
        {86, 1, 11, "haft ton", "Zeanide", 3, 4, 678678},
        {102, 5, 10, "ton", "Star Buds", 1, 2, 60000000},
    };
    const GameState state = loadedState();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const GoodsRecord& goods = state.goods[c.number];
        EXPECT_EQ(goods.quantity, c.quantity);
        EXPECT_EQ(goods.unit, c.unit);
        EXPECT_EQ(state.unitNames[goods.unit], c.unitWord);
        EXPECT_EQ(goods.name, c.name);
        EXPECT_EQ(goods.buyType, c.buyType);
        EXPECT_EQ(goods.sellType, c.sellType);
        EXPECT_EQ(goods.basePrice, c.basePrice);
    }
}

TEST(Tables, EveryGoodsRecordIsWellFormed) {
    const GameState state = loadedState();
    const GoodsRecord& unused = state.goods[0];
    EXPECT_EQ(unused.quantity, 0);
    EXPECT_EQ(unused.unit, 0);
    EXPECT_TRUE(unused.name.empty());
    EXPECT_EQ(unused.buyType, 0);
    EXPECT_EQ(unused.sellType, 0);
    EXPECT_EQ(unused.basePrice, 0);

    const std::set<float> lotSizes = {1, 2, 3, 5, 6, 7, 9, 10};
    std::map<std::string_view, std::pair<int, int>> typesByName;
    for (int i = 1; i <= state.goodsCount; ++i) {
        const GoodsRecord& goods = state.goods[i];
        SCOPED_TRACE(i);
        EXPECT_FALSE(goods.name.empty());
        EXPECT_FALSE(hasOuterBlank(goods.name));
        EXPECT_TRUE(lotSizes.contains(goods.quantity)) << goods.quantity;
        EXPECT_GE(goods.unit, 1);
        EXPECT_LE(goods.unit, 17);
        EXPECT_GE(goods.buyType, 1);
        EXPECT_LE(goods.buyType, 4);
        EXPECT_GE(goods.sellType, 1);
        EXPECT_LE(goods.sellType, 4);
        EXPECT_NE(goods.buyType, goods.sellType);
        EXPECT_GE(goods.basePrice, 5);
        EXPECT_LE(goods.basePrice, 60000000);
        EXPECT_EQ(goods.basePrice, static_cast<float>(static_cast<long>(goods.basePrice)));

        // A name trades the same way in every lot it appears in.
        const auto [entry, first] = typesByName.try_emplace(goods.name, goods.buyType, goods.sellType);
        if (!first) {
            EXPECT_EQ(entry->second, std::make_pair(goods.buyType, goods.sellType)) << goods.name;
        }
    }
}

TEST(Tables, PhraseLists) {
    const GameState state = loadedState();
    EXPECT_EQ(state.buyPrompts[1], "Do you think thats a good deal Captain");
    EXPECT_EQ(state.buyPrompts[6], "Captain can we buy it huh can we can we huh");
    EXPECT_EQ(state.buyPrompts[7], "Buy it");
    EXPECT_EQ(state.sellPrompts[6], "Captain should we dump the stuff while we got the chance");
    EXPECT_EQ(state.sellPrompts[7], "Sell it");
    // The first five questions are shared by buyers and sellers.
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(state.buyPrompts[i], state.sellPrompts[i]) << i;
    EXPECT_EQ(state.dockedPrompts[1], "Make a decision Captain");
    EXPECT_EQ(state.dockedPrompts[3], "The crew is getting restless Captain what do you think we should do");
    EXPECT_EQ(state.dockedPrompts[7], "Captain the crew thinks we should");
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
    for (std::size_t i = 1; i < state.instructionLines.size(); ++i) {
        const std::string_view line = state.instructionLines[i];
        SCOPED_TRACE(i);
        const auto found = doubled.find(static_cast<int>(i));
        if (found != doubled.end()) {
            EXPECT_EQ(line, found->second);
        } else {
            EXPECT_EQ(line.find("  "), std::string_view::npos) << line;
        }
        // Lines are written after nine blanks on an 80-column screen.
        EXPECT_LE(line.size() + 9, 80u) << line;
    }
    EXPECT_EQ(state.instructionLines[1], "So like you just got your star craft Operators license.");
    EXPECT_EQ(state.instructionLines[19], "will togle the sound effects.");
    EXPECT_EQ(state.instructionLines[21], "The T key will toggle the speaking of some repeat information");
}

TEST(Tables, InstructionTypeLinesMatchTheTypeTable) {
    const GameState state = loadedState();
    const std::pair<int, std::string_view> lines[] = {
        {6, "A = Agricultural"}, {7, "C = Cultural"}, {8, "I = Industrial"}, {9, "M = Mining"},
    };
    for (const auto& [number, text] : lines) {
        SCOPED_TRACE(number);
        const std::string_view line = state.instructionLines[number];
        EXPECT_EQ(line, text);
        // "X = Name": the letter's type number names the same type.
        ASSERT_GE(line.size(), 5u);
        const int type = typeDigitOf(line.front()) - '0';
        ASSERT_TRUE(type >= 1 && type <= 4) << line;
        const std::string_view typeName = state.typeNames[type];
        const std::string_view word = line.substr(4);
        ASSERT_GE(typeName.size(), word.size());
        EXPECT_EQ(typeName.substr(typeName.size() - word.size()), word);
    }
}

TEST(Tables, PlanetTableHeaderColumns) {
    const std::string_view header = loadedState().planetTableHeader;
    EXPECT_EQ(header.size(), 76u);
    // Columns counted from 1, as the header is written from column 1.
    EXPECT_EQ(header.find("Planets") + 1, 2u);
    EXPECT_EQ(header.find("Type") + 1, 30u);
    EXPECT_EQ(header.find("Distance to Planets in Days") + 1, 50u);
    EXPECT_EQ(header.substr(header.size() - 27), "Distance to Planets in Days");
}

}  // namespace
}  // namespace quarnvol
