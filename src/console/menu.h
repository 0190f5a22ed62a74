#pragma once

#include <span>
#include <string_view>

namespace quarnvol {

class Console;
struct Key;

// A menu's items for the keys: how many there are, and the first letters
// that choose an item at once (one an item, in their order; none for a list
// that is walked only).
struct MenuKeys {
    int count;
    std::string_view letters;
};

enum class MenuAction { Chosen, Moved, Other };

// The Yes/No/Exit question's answer.
enum class Answer { Yes, No, Exit };

// What a key does to a menu whose highlight is on item
// `highlight` (1..count). Enter chooses the highlighted item and a first
// letter its own (Chosen); Tab, Right and Down move the highlight on, Up,
// Left and the back quote move it back, wrapping from the last item to the
// first and back (Moved); any other key is left to the caller (Other).
MenuAction menuAction(const Key& key, const MenuKeys& menu, int& highlight);

// The items one a row from row 18, straight to the screen, then the
// highlighted one again through the console channel, so that it is spoken.
void drawMenu(Console& con, std::span<const std::string_view> items, int highlight);

// The Yes/No/Exit menu under the crew's question; any other key says the
// question again.
Answer askYesNoExit(Console& con);

}  // namespace quarnvol
