// Evaluator of complex-valued expression texts.
//
// A recursive-descent parser that computes while it parses: no syntax tree,
// no compiled form, so a text is scanned and parsed afresh on every call.
// It keeps module-wide state (scanner state, up to 50 user variables, the
// constants "ans", "Pi", "E", "I", nine functions) and is therefore for one
// thread, one evaluation at a time.  Nothing is allocated per evaluation.
//
// Grammar, lowest precedence first:
//   assignment := name "=" [ sum ] | sum     (nothing after "=" removes name)
//   sum        := product { ("+" | "-") product }
//   product    := sign { ("*" | "/" | "%") sign }
//   sign       := [ "+" | "-" ] power
//   power      := primary { "^" sign }              (groups to the right)
//   primary    := number | name | name "(" args ")" | "(" assignment ")"
//   args       := assignment { "," assignment }     (at most six)
//
// Names are ASCII letters and digits, starting with a letter, compared
// case-sensitively on their first MaxNameLength characters.  Blanks are the
// space and the tab; any other character outside the grammar (line breaks,
// bytes 0x80..0xFF) is a syntax error.  A number literal is read whole,
// however long, and rounded to double: 1e999 is +infinity, 1e-999 is 0.
// "a % b" is the complex remainder a - b*trunc(a/b), trunc taken on each
// part; like "/" it fails with StatusDivideByZero when b is 0+0i.
#pragma once

#include "expr/complex.h"

namespace tdplot {

enum EvaluatorStatus : int {
  StatusOk = 0,
  StatusSyntaxError = 1,
  StatusUnbalancedParenthesis = 2,
  StatusDivideByZero = 3,
  StatusUnknownVariable = 4,
  StatusTooManyVariables = 5,
  StatusUnknownFunction = 6,
  StatusWrongArgumentCount = 7,
  StatusMissingArgument = 8,
  StatusEmptyExpression = 9,
};

inline constexpr int MaxVariables = 50;
inline constexpr int MaxNameLength = 20;
inline constexpr int MaxArguments = 6;
// Parentheses, argument lists and exponents nest at most this deep ("((1))"
// and "2^2^2" nest two deep); deeper text fails with StatusSyntaxError
// instead of exhausting the stack.
inline constexpr int MaxNestingDepth = 200;

inline constexpr int kStatusCount = StatusEmptyExpression + 1;

// Texts indexed by status code 0 .. kStatusCount-1.
extern const char* const StatusMessages[kStatusCount];

// Evaluates the zero-terminated text.  Returns a status; on failure
// errorOffset is the offset at which the evaluation stopped (-1 for an empty
// text) and result holds what the levels had computed so far.  On success
// "ans" takes the result.
int EvaluateExpression(const char* text, Complex& result, int& errorOffset);

// Stores a user variable (the first MaxNameLength characters of name).
// Returns 1, or 0 when all records hold other names.
int SetVariable(const char* name, Complex value);

// Frees the user variable of exactly that name: 1 if there was one, else 0.
int RemoveVariable(const char* name);

// One named value: a user variable or a constant.  An empty name marks a
// free record (VariableTable) or the end of the table (ConstantTable).  A
// record keeps at most MaxNameLength characters of a name.
struct VariableRecord {
  char name[MaxNameLength + 1];
  Complex value;
};

// Everything an evaluation leaves behind for the next one: the user
// variables and "ans".  A caller that evaluates on the side (a check of a
// plotted curve) saves it first and puts it back afterwards, so that the
// user finds the variables as the plot left them.
struct EvaluatorState {
  VariableRecord variables[MaxVariables];
  Complex ans;
};
EvaluatorState SaveEvaluatorState();
void RestoreEvaluatorState(const EvaluatorState& state);

// The function whose name equals name[0..length) but for the case of its
// letters ("sin" gives "Sin"), or nullptr.  Names are case-sensitive; this
// only helps to explain an "Unrecognized function".
const char* FunctionNameIgnoringCase(const char* name, int length);

// The same for values: the user variable or constant whose name equals
// name[0..length) (its first MaxNameLength characters, as names are told
// apart) but for case ("pi" gives "Pi"), or nullptr.  A name that matches
// exactly is returned itself, so that a caller can tell a known name from
// a miscased one.  The text stays valid until the variables change.
const char* ValueNameIgnoringCase(const char* name, int length);

// Puts the tables back as they are at program start (all variables free,
// "ans" = 0).  The program never does this; tests do, to stay independent.
void ResetEvaluator();

}  // namespace tdplot
