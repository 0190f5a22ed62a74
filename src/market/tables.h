/*
 * Holds the constant data that the market code looks up by number, and declares the function that
 * hands it to a FixedTables. The tables refer to each other by position: a goods record's unit is
 * an index into unitNameTable, and its two types are indexes into typeNameTable that are also
 * matched against the type digits of a planet. Reordering units or types therefore changes what
 * every goods record means. The order of the goods matters as well, because offers are drawn from
 * a window of neighbouring goods numbers that starts among the cheap lots and moves towards the
 * dear ones.
 */
#pragma once

// The game's fixed vocabulary: planets, planet types, unit words, the goods
// merchants offer, the crew's question phrases and the instructions page.
// Every table is numbered from 1; entry 0 is unused (empty text, zeros).
// Nothing here changes while the game runs, and none of it is saved.

#include <array>
#include <string_view>

#include "state/table_types.h"

namespace quarnvol {

// A forward declaration is enough here, since loadTables only takes a reference. The source file
// that assigns the members includes state/game_state.h for the full type.
struct FixedTables;

// Planets 1..15: name, type letters as shown, the same types as digits
// (1 Agricultural, 2 Cultural, 3 Mining, 4 Industrial).
inline constexpr std::array<PlanetRecord, 16> planetTable{{
    {"", "", ""},
    {"Marf", "A", "1"},
    {"Fluyl", "C-M", "23"},
    {"Weibbotz", "I", "4"},
    {"Orchem", "M-I", "34"},
    {"Bukyf", "A", "1"},
    {"Utoypus", "C", "2"},
    {"Xourqug", "A-C", "12"},
    {"Evysmiogh", "M", "3"},
    {"Ogudquzox", "C", "2"},
    {"Yiaodob", "A-I", "14"},
    {"Ewdiggit 174", "M", "3"},
    {"Enihcam 1", "I", "4"},
    {"Binus 2", "A-M", "13"},
    {"Denoxxy", "C", "2"},
    {"Amog", "I", "4"},
}};

// Planet types 1..4, with their article: the profit hint puts them
// straight into a sentence.
inline constexpr std::array<std::string_view, 5> typeNameTable{
    "", "An Agricultural", "A Cultural", "A Mining", "An Industrial",
};

// Unit words 1..17, shown after a lot's quantity ("s" added above 1).
inline constexpr std::array<std::string_view, 18> unitNameTable{
    "",
    "gram", "ounce", "vile", "bottle", "pound", "case", "carton", "bundle", "ream",
    "ton", "haft ton", "drum", "keg", "gross", "tank", "bail", "bud",
};

// Goods lots 1..102, roughly from cheap to dear: quantity, unit number,
// name, type where it is bought cheaply, type where it sells dearest, base
// price in thousands of dollars.
inline constexpr std::array<GoodsRecord, 103> goodsTable{{
    {0, 0, "", 0, 0, 0},  // unused
    {1, 5, "Brown Pot", 1, 2, 5},  // 1
    {1, 2, "Cocaine", 4, 2, 25},  // 2
    {1, 1, "T H C", 3, 1, 19},  // 3
    {1, 2, "Benzeen", 3, 4, 11},  // 4
    {1, 14, "Magic Mushrooms", 1, 2, 20},  // 5
    {1, 5, "Coca", 1, 4, 25},  // 6
    {1, 6, "Bootleg Whiskey", 4, 3, 16},  // 7
    {1, 1, "P C P", 3, 1, 23},  // 8
    {1, 6, "Ancient Whisky", 2, 3, 21},  // 9
    {1, 2, "Hashish", 4, 2, 17},  // 10
    {1, 15, "Nitrous Oxide", 3, 2, 18},  // 11
    {1, 6, "Ancient Wine", 2, 4, 19},  // 12
    {1, 1, "Zeanide", 3, 4, 15},  // 13
    {1, 7, "Brown & Clears", 4, 3, 20},  // 14
    {1, 8, "Tia Stick", 1, 2, 45},  // 15
    {1, 9, "Acid", 4, 2, 30},  // 16
    {1, 5, "Poppy", 1, 4, 52},  // 17
    {1, 2, "Black Hole Marijuana", 1, 2, 50},  // 18
    {1, 1, "Heroin", 4, 3, 53},  // 19
    {1, 2, "Crack", 4, 2, 31},  // 20
    {1, 1, "Quazar Snow", 4, 2, 51},  // 21
    {1, 6, "Ancient Brandy", 2, 4, 55},  // 22
    {5, 7, "Brown & Clears", 4, 3, 77},  // 23
    {1, 7, "Black Beauties", 4, 3, 97},  // 24
    {5, 1, "T H C", 3, 1, 100},  // 25
    {5, 2, "Cocaine", 4, 2, 101},  // 26
    {5, 1, "P C P", 3, 1, 88},  // 27
    {5, 5, "Coca", 1, 4, 96},  // 28
    {3, 5, "Poppy", 1, 4, 113},  // 29
    {1, 2, "Quazar Reefer", 1, 2, 111},  // 30
    {1, 3, "Liquid L S D", 4, 2, 200},  // 31
    {5, 1, "Quazar Snow", 4, 2, 225},  // 32
    {1, 3, "Opium", 4, 2, 245},  // 33
    {1, 2, "T H C", 3, 1, 266},  // 34
    {1, 2, "Zeanide", 3, 4, 345},  // 35
    {1, 5, "Cocaine", 4, 2, 212},  // 36
    {1, 6, "Goofballs", 4, 1, 240},  // 37
    {7, 5, "Poppy", 1, 4, 202},  // 38
    {6, 1, "Heroin", 4, 3, 215},  // 39
    {1, 6, "Brown & Clears", 4, 3, 234},  // 40
    {5, 7, "Black Beauties", 4, 3, 403},  // 41
    {1, 2, "Glalactic Ice", 4, 2, 543},  // 42
    {1, 16, "Coca", 1, 4, 524},  // 43
    {6, 2, "Quazar Reefer", 1, 2, 555},  // 44
    {1, 2, "Crank", 3, 1, 600},  // 45
    {1, 4, "Ancient Cognac", 2, 1, 700},  // 46
    {1, 5, "Black Hole Marijuana", 1, 2, 730},  // 47
    {5, 5, "Cocaine", 4, 2, 888},  // 48
    {1, 16, "Poppy", 1, 4, 777},  // 49
    {5, 2, "T H C", 3, 1, 987},  // 50
    {5, 2, "Zeanide", 3, 4, 1234},  // 51
    {1, 10, "Coca", 1, 4, 999},  // 52
    {1, 17, "Star Bud", 1, 2, 1001},  // 53
    {1, 2, "Heroin", 4, 3, 1000},  // 54
    {1, 4, "Liquid L S D", 4, 2, 1010},  // 55
    {1, 6, "Black Beauties", 4, 3, 1007},  // 56
    {1, 5, "Quazar Reefer", 1, 2, 1212},  // 57
    {7, 5, "Cocaine", 4, 2, 1000},  // 58
    {1, 1, "Ecstasy", 3, 2, 1000},  // 59
    {1, 4, "Star White Lightning", 4, 3, 1111},  // 60
    {2, 5, "Black Hole Marijuana", 1, 2, 1100},  // 61
    {1, 2, "Quazar Snow", 4, 2, 1200},  // 62
    {10, 6, "goofballs", 4, 1, 1850},  // 63
    {1, 10, "Poppy", 1, 4, 2222},  // 64
    {1, 5, "T H C", 3, 1, 2750},  // 65
    {1, 5, "Zeanide", 3, 4, 3131},  // 66
    {5, 10, "Coca", 1, 4, 4111},  // 67
    {5, 6, "Black Beauties", 4, 3, 4000},  // 68
    {6, 5, "Quazar Reefer", 1, 2, 5000},  // 69
    {1, 2, "Pulsar Poppy", 1, 4, 9000},  // 70
    {1, 2, "Star Buds", 1, 2, 10000},  // 71
    {5, 5, "T H C", 3, 1, 10000},  // 72
    {5, 5, "Zeanide", 3, 4, 13456},  // 73
    {1, 5, "Pulsar Poppy", 1, 4, 135000},  // 74
    {1, 5, "Star Buds", 1, 2, 15000},  // 75
    {1, 6, "Liquid L S D", 4, 2, 20000},  // 76
    {1, 6, "Acient Cognac", 2, 1, 21000},  // 77
    {1, 2, "Ecstasy", 3, 2, 25000},  // 78
    {1, 6, "Star White Lightning", 4, 3, 21212},  // 79
    {1, 5, "Glalactic Ice", 4, 2, 22222},  // 80
    {1, 5, "Crank", 3, 1, 25111},  // 81
    {1, 13, "Liquid L S D", 4, 2, 100000},  // 82
    {1, 13, "Ancient Cognac", 2, 1, 200000},  // 83
    {1, 5, "Ecstasy", 3, 2, 374000},  // 84
    {1, 13, "Star White Lightning", 4, 3, 444444},  // 85
    {1, 11, "Zeanide", 3, 4, 678678},  // 86
    {9, 13, "Liquid L S D", 4, 2, 700000},  // 87
    {1, 11, "T H C", 3, 1, 765432},  // 88
    {1, 10, "T H C", 3, 1, 1300000},  // 89
    {1, 10, "Zeanide", 3, 4, 1100000},  // 90
    {1, 12, "Liquid L S D", 4, 2, 2000000},  // 91
    {5, 13, "Star White Lightning", 4, 3, 2121212},  // 92
    {1, 11, "Ecstasy", 3, 2, 7000000},  // 93
    {1, 11, "Pulsar Poppy", 1, 4, 7500000},  // 94
    {3, 12, "Liquid L S D", 4, 2, 5000000},  // 95
    {10, 12, "Liquid L S D", 4, 2, 12000000},  // 96
    {1, 11, "Star Buds", 1, 2, 8000000},  // 97
    {1, 10, "Ecstasy", 3, 2, 13000000},  // 98
    {1, 10, "Star Buds", 1, 2, 20000000},  // 99
    {5, 10, "Zeanide", 3, 4, 3300000},  // 100
    {5, 10, "Ecstasy", 3, 2, 39000000},  // 101
    {5, 10, "Star Buds", 1, 2, 60000000},  // 102
}};

// One less than the size of goodsTable, because entry 0 is no lot; change the count, the array
// size and the rows together. An array size larger than its rows still compiles and leaves lots
// with no name and a base price of 0 at the end. To read a row, take number 23: five cartons (unit
// 7) of base price 77, cheap at Industrial planets (4) and dearest at Mining ones (3). Bought at
// index 5 it costs 77 x 1.05 = 80.85, and sold at index 97 it brings 77 x 1.97 = 151.69, both in
// thousands of dollars.
inline constexpr int goodsCount = 102;

// Seven phrases behind an unused entry 0, the shape askAboutDeal expects: it draws 1 to 7 and uses
// the number as the index without looking at the table's length. An eighth phrase would not be
// picked until that draw is widened, and a phrase taken out without shrinking the draw would leave
// an empty question at the end. The answer to each phrase is read as Yes, No or Exit, so a new one
// has to make sense with those.
inline constexpr std::array<std::string_view, 8> buyPromptTable{
    "",
    "Do you think thats a good deal Captain",
    "Should we do the deal Captain",
    "What should I tell them Captain",
    "Are we gonna go for it Captain",
    "Captain do you like the price",
    "Captain can we buy it huh can we can we huh",
    "Buy it",
};

// Handed to the same askAboutDeal as the sell side's prompts, so it must keep the same size and
// the unused entry 0. Phrases 1 to 5 are the same as in the buy table; only 6 and 7 speak of
// selling, so a draw of 7 asks "Sell it" here and "Buy it" there. Yes to any of them sells the
// whole lot on show, not a part of it.
inline constexpr std::array<std::string_view, 8> sellPromptTable{
    "",
    "Do you think thats a good deal Captain",
    "Should we do the deal Captain",
    "What should I tell them Captain",
    "Are we gonna go for it Captain",
    "Captain do you like the price",
    "Captain should we dump the stuff while we got the chance",
    "Sell it",
};

// The crew's question in the docked menu.
inline constexpr std::array<std::string_view, 8> dockedPromptTable{
    "",
    "Make a decision Captain",
    "So like whata we gonna do now Captain",
    "The crew is getting restless Captain what do you think we should do",
    "Command me oh great Captain",
    "Whata you feel like doing Captain",
    "Captain do you think we should",
    "Captain the crew thinks we should",
};

// The instructions page, one line per row. The double blanks after the
// full stops are part of the text.
inline constexpr std::array<std::string_view, 22> instructionLineTable{
    "",
    "So like you just got your star craft Operators license.",
    "So now you plan to make some big bucks by cruising around",
    "from planet to planet buying and selling drugs.  Hopefully",
    "making money.  Differant drugs are to be bought and sold",
    "at differant types of planets.  The planet types are.",
    "A = Agricultural",
    "C = Cultural",
    "I = Industrial",
    "M = Mining",
    "Of course you must pay your crew and for the fuel you",
    "use.  The amount you pay depends on the distance you travel.",
    "If space pigs appear on radar and you do not split then you",
    "stand A fifty fifty chance of being busted.  The pigs will",
    "confiscate your stash and kick you off of the planet",
    "After thirty days in jail.",
    "Please use the tab key and the one above it or the arrow",
    "keys to navigate the menus.",
    "Starting the game with a /M or pressing the M key",
    "will togle the sound effects.",
    "Screen reader users use the function keys to review the screen",
    "The T key will toggle the speaking of some repeat information",
};

// Added to the end of a message just before a key wait. It has no leading blank, so the text in
// front has to end with one: "Captain its a done deal " and this make one sentence. The view
// points at a string literal, which lasts for the whole run, so copies of the view stay valid.
inline constexpr std::string_view pressKeyText = "press any key to continue";

// Heading of the destination list.
inline constexpr std::string_view planetTableHeader =
    " Planets                     Type                Distance to Planets in Days";

// Points the game's table views and fixed texts at the tables above.
void loadTables(FixedTables& tables);

}  // namespace quarnvol
