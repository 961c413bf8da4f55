/*
 * Rebuilds an expression tree as text with the fewest parentheses. Writer walks the tree
 * recursively, and each call passes the weakest binding level its slot accepts. A node that binds
 * more loosely than that level is wrapped in parentheses. Writing stops adding parts past kDeepest
 * levels or once the text is over kNodeTextLength, and NodeText trims the result to that length.
 */
#include "structure/node_text.h"

#include <charconv>
#include <string_view>

#include "expr/evaluator.h"

namespace tdplot {
namespace {

// Binding strength, as the grammar nests its levels (expression.h).
enum Level : int { kAssignment = 0, kSum = 1, kProduct = 2, kSign = 3, kPower = 4, kPrimary = 5 };

// Past this depth a part is written "...": it would not fit anyway, and the
// walk stays short for any text.
constexpr int kDeepest = 40;

// Numbers, names, calls and errors fall through to kPrimary, so they are never wrapped.
int LevelOf(ExpressionNode node) {
  switch (node.Kind()) {
    case NodeKind::Assignment:
    case NodeKind::Removal:
      return kAssignment;
    case NodeKind::Binary:
      return node.Operator() == '+' || node.Operator() == '-' ? kSum : kProduct;
    case NodeKind::Negate:
      return kSign;
    case NodeKind::Power:
      return kPower;
    case NodeKind::Number:
    case NodeKind::Variable:
    case NodeKind::Call:
    case NodeKind::Error:
      break;
  }
  return kPrimary;
}

// The shortest text that reads back to value, with a plain exponent:
// "1e6" rather than "1e+06".
std::string NumberText(double value) {
  char buffer[40];
  const auto [end, problem] = std::to_chars(buffer, buffer + sizeof buffer, value);
  // When to_chars fails, end is ignored and the text starts empty.
  std::string text(buffer, problem == std::errc() ? end : buffer);
  if (const std::size_t e = text.find('e'); e != std::string::npos) {
    std::size_t digits = e + 1;
    const bool negative = digits < text.size() && text[digits] == '-';
    if (digits < text.size() && (text[digits] == '+' || text[digits] == '-')) ++digits;
    std::size_t first = digits;
    while (first + 1 < text.size() && text[first] == '0') ++first;
    // For example, "1e+06" becomes "1e6" and "1e-05" becomes "1e-5". The leading zeros are
    // dropped, but the loop always keeps the last digit.
    text = text.substr(0, e + 1) + (negative ? "-" : "") + text.substr(first);
  }
  return text;
}

class Writer {
 public:
  std::string text;

  void Write(ExpressionNode node, int least, int depth) {
    // Text already past the limit takes no more parts, which keeps long inputs cheap.
    if (text.size() > kNodeTextLength) return;
    if (depth > kDeepest) {
      text += "...";
      return;
    }
    // For example, in "(s+1)^2" the base slot asks for kPrimary, and s+1 is only kSum, so it is
    // wrapped.
    const bool wrap = LevelOf(node) < least;
    if (wrap) text += '(';
    WriteBare(node, depth + 1);
    if (wrap) text += ')';
  }

 private:
  void WriteBare(ExpressionNode node, int depth) {
    switch (node.Kind()) {
      case NodeKind::Number:
        text += NumberText(node.Value());
        return;
      case NodeKind::Variable:
        text += node.Name();
        return;
      case NodeKind::Negate:
        text += '-';
        // The operand is asked for at kPower, so "-s^2" stays bare while "-(s+1)" and "-(-s)" keep
        // their parentheses.
        Write(node.Child(0), kPower, depth);
        return;
      case NodeKind::Binary: {
        const int level = LevelOf(node);
        Write(node.Child(0), level, depth);
        text += node.Operator();
        // For example, a-(b-c) keeps its parentheses but (a-b)-c is written "a-b-c".
        Write(node.Child(1), level + 1, depth);  // chains group to the left
        return;
      }
      case NodeKind::Power:
        Write(node.Child(0), kPrimary, depth);
        text += '^';
        // The exponent slot accepts kSign, so "s^-2" needs no parentheses. The base slot asks for
        // kPrimary, so "(s^2)^3" keeps them.
        Write(node.Child(1), kSign, depth);
        return;
      case NodeKind::Call:
        text += node.Name();
        text += '(';
        for (int i = 0; i < node.ChildCount(); ++i) {
          if (i > 0) text += ',';
          Write(node.Child(i), kAssignment, depth);
        }
        text += ')';
        return;
      case NodeKind::Assignment:
        text += node.Name();
        text += '=';
        Write(node.Child(0), kSum, depth);
        return;
      case NodeKind::Removal:
        text += node.Name();
        text += '=';
        return;
      case NodeKind::Error:
        // A status outside the message table is written as "error".
        text += node.Status() > 0 && node.Status() < kStatusCount ? StatusMessages[node.Status()] : "error";
        return;
    }
  }
};

}  // namespace

std::string NodeText(ExpressionNode node) {
  Writer writer;
  writer.Write(node, kAssignment, 0);
  // Keeps kNodeTextLength-3 characters so that, with "...", the result is exactly kNodeTextLength
  // long.
  if (writer.text.size() > kNodeTextLength) writer.text = writer.text.substr(0, kNodeTextLength - 3) + "...";
  return writer.text;
}

}  // namespace tdplot
