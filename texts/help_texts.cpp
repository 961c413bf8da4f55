/*
 * Builds the help window's texts: the expression syntax, the keyboard shortcuts and the about
 * text. The syntax text takes its function names, constant names, variable limit and length limit
 * from the evaluator's tables and constants, so it follows any change to them.
 * KeyboardShortcutsText lines up key descriptions in one column, using the width of the longest
 * key text, and then lists each menu's item letters. AboutText fills in only the version; the rest
 * is fixed text.
 */
#include "texts/help_texts.h"

#include <algorithm>

#include "expr/evaluator.h"
#include "expr/evaluator_state.h"
#include "expr/evaluator_tables.h"
#include "time_view/plot_command.h"

namespace tdplot {
namespace {

// The names of a table that ends with an empty name, joined by ", ".
template <typename Record>
std::string Names(const Record* table) {
  std::string names;
  // The scan stops at the first record with an empty name, so the table must end with such a
  // record.
  for (const Record* r = table; r->name[0] != '\0'; ++r) names += (names.empty() ? "" : ", ") + std::string(r->name);
  return names;
}

// "ans" and then the built-in constants, in the order names are looked up.
std::string ConstantNames() {
  std::string names = "ans";
  // Constants is walked whole by range-for, with no end marker. "ans" always comes first.
  for (const ConstantRecord& c : Constants) names += ", " + std::string(c.name);
  return names;
}

std::string Padded(std::string text, std::size_t width) {
  // Shorter text is padded with spaces; longer text comes back whole, not cut.
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

}  // namespace

std::string ExpressionSyntaxText() {
  const std::string limit = std::to_string(kExpressionCapacity - 1);
  // Adjacent literals join at compile time, so every + has a std::string on one side and builds
  // one string.
  return "Expression syntax\n"
         "\n"
         "Type F(s), the Laplace transform of the response, over the complex variable s.\n"
         "\n"
         "Operators   + - * / ^ and parentheses; ^ is a power and groups to the right\n"
         "            (2^3^2 is 2^9).  Multiplication is always written: 2*s, not 2s;\n"
         "            s*(s+1), not s(s+1).  The decimal separator is a point: 0.5.\n"
         "Numbers     12, 0.5, .5, 1e-3, 2.5E6\n"
         "Functions   " + Names(FunctionTable) + "\n"
         "            of one complex argument in parentheses: Exp(-s), Sqrt(s+1).\n"
         "Constants   " + ConstantNames() + " (ans is the latest result)\n"
         "Names       are case-sensitive: Cosh, not cosh; Pi, not pi; s, not S.\n"
         "Variables   k=0.5 stores k for the plots that follow; k= removes it.  An\n"
         "            assignment may stand inside a text: (k=2)/s.  At most " +
         std::to_string(MaxVariables) + " variables.\n"
         "Length      at most " + limit + " characters.\n"
         "\n"
         "Examples\n"
         "  1/(s^2+0.1*s+1)            a lightly damped resonance\n"
         "  Exp(-0.5*s)/(s+1)          a first-order lag after a dead time of 0.5 s\n"
         "  1/(s*Cosh(Sqrt(s)))        a uniform distributed RC line\n"
         "  k=4, then k/(s^2+k*s+k)    a variable, stored first, used after\n"
         "\n"
         "A text that does not depend on s (0.5, k=0.5) is a constant F: its impulse response\n"
         "is an impulse at t = 0, which the default view draws as it always has and other\n"
         "views do not draw; the accurate method draws its exact response, zero, and names\n"
         "the impulse.\n";
}

std::string KeyboardShortcutsText(const std::vector<KeyItem>& keys, const std::vector<MenuLetters>& menus) {
  std::size_t width = 0;
  // The widest key text sets the column, and the +3 below leaves at least three spaces before
  // every description.
  for (const KeyItem& key : keys) width = std::max(width, key.keys.size());
  std::string text = "Keyboard shortcuts\n\n";
  for (const KeyItem& key : keys) text += Padded(key.keys, width + 3) + key.what + "\n";
  // With no menus the text ends after the key list, without the menu heading.
  if (menus.empty()) return text;
  text += "\nIn an open menu, a letter chooses its item:\n";
  for (const MenuLetters& menu : menus) {
    text += "\n" + menu.menu + "\n";
    // Item letters are indented two spaces and padded to four characters, independently of the key
    // column's width.
    for (const KeyItem& item : menu.items) text += "  " + Padded(item.keys, 4) + item.what + "\n";
  }
  return text;
}

std::string AboutText(std::string_view version) {
  // Only the version is inserted; every other line is fixed.
  return "tdplot " + std::string(version) +
         "\n"
         "\n"
         "Plots the time response f(t) of a transfer function F(s) typed as text, and its\n"
         "frequency response, by inverting the Laplace transform numerically.\n"
         "\n"
         "Licence: none has been granted yet; all rights reserved.\n"
         "\n"
         "Methods\n"
         "\n"
         "Time response: f(t) from five evaluations of F per time, at the poles of the\n"
         "[8/10] Pade approximant of e^z.\n"
         "  K. Singhal and J. Vlach, \"Computation of time domain response by numerical\n"
         "  inversion of the Laplace transform\", J. Franklin Inst. 299(2), 1975.\n"
         "  J. Vlach and K. Singhal, Computer Methods for Circuit Analysis and Design,\n"
         "  Van Nostrand Reinhold, 1983.\n"
         "\n"
         "Check of every curve: the Euler algorithm, M = 15.\n"
         "  J. Abate and W. Whitt, \"A unified framework for numerically inverting\n"
         "  Laplace transforms\", INFORMS J. on Computing 18(4), 2006.\n"
         "\n"
         "Accurate method: a rational F with dead times split into delayed rational\n"
         "terms and inverted exactly, by the matrix exponential of a state-space\n"
         "realisation; any other F by the Euler algorithm after its dead time, checked\n"
         "against the fixed Talbot method.\n"
         "  N. J. Higham, \"The scaling and squaring method for the matrix exponential\n"
         "  revisited\", SIAM J. Matrix Anal. Appl. 26(4), 2005.\n"
         "  J. Abate and P. P. Valko, \"Multi-precision Laplace transform inversion\",\n"
         "  Int. J. Numer. Meth. Engng 60, 2004.\n"
         "\n"
         "Frequency response: F(jw) evaluated directly; the phase unwrapped continuously\n"
         "with a step adapted to its rate of change.\n"
         "  J. Tribolet, \"A new phase unwrapping algorithm\", IEEE Trans. ASSP 25(2), 1977.\n"
         "\n"
         "Auto span and Auto range: the tool's own rules, from evaluations of F alone.\n";
}

}  // namespace tdplot
