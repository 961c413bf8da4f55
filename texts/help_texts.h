// The Help menu's texts: the expression syntax in short, the keyboard
// shortcuts (from the window's own menus and buttons, so that the list
// cannot drift from them) and About.  Plain text, for a fixed-pitch font.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tdplot {

// The grammar as a user types it: explicit "*", "^", the functions and
// constants by their exact, case-sensitive names (from the evaluator's own
// tables), variables and assignment, the length limit, examples.
std::string ExpressionSyntaxText();

struct KeyItem {
  std::string keys;  // "Ctrl+1", "Alt+P", "F1"
  std::string what;  // "Impulse Response"
};
// The letters that choose items inside an open menu.
struct MenuLetters {
  std::string menu;            // "View"
  std::vector<KeyItem> items;  // {"I", "Impulse Response"}, ...
};
// keys one to a line, the keys in a column of their own, then the letters
// of each menu.
std::string KeyboardShortcutsText(const std::vector<KeyItem>& keys, const std::vector<MenuLetters>& menus);

// The version, what the tool does, the licence, and the methods with their
// references.
std::string AboutText(std::string_view version);

}  // namespace tdplot
