// An expression text parsed once into a tree, evaluated at any s against a
// state of variables (evaluator_state.h).
//
// The language, lowest precedence first:
//   assignment := name "=" [ sum ] | sum     (nothing after "=" removes name)
//   sum        := product { ("+" | "-") product }
//   product    := sign { ("*" | "/" | "%") sign }
//   sign       := [ "+" | "-" ] power
//   power      := primary { "^" sign }              (groups to the right)
//   primary    := number | name | name "(" args ")" | "(" assignment ")"
//   args       := assignment { "," assignment }     (at most MaxArguments)
// Names are ASCII letters and digits, starting with a letter, compared
// case-sensitively on their first MaxNameLength characters.  Blanks are the
// space and the tab; any other character outside the grammar (line breaks,
// bytes 0x80..0xFF) is a syntax error.  A number literal is read whole,
// however long, and rounded to double: 1e999 is +infinity, 1e-999 is 0.
// "a % b" is the complex remainder a - b*trunc(a/b), trunc taken on each
// part; like "/" it fails with StatusDivideByZero when b is 0+0i.
// Parentheses, argument lists and exponents nest at most MaxNestingDepth
// deep; deeper text is a syntax error.
//
// Evaluating the tree does what computing while parsing the text did, in
// the same order: the operands from left to right, each level writing its
// running value into the slot its caller gave it.  So the tree keeps every
// failure where the text has it, and in the order the text meets them: a
// syntax error becomes an Error node at its place, after the operands
// before it, with the offset where the scanning stopped; an unknown
// variable, a zero divisor or a full variable table fail when evaluation
// reaches them.  A failure leaves in the result the running value the
// outer levels had reached (1+2+q: status 4, result 3), assignments made
// before it stay, and "ans" changes only on success.  Floating-point faults
// are not handled here (float_traps.h): under RunTrapped they jump out of
// the evaluation, leaving the result and the state as far as it had got.
//
// The tree is what a walker sees (ExpressionNode); for evaluation it is
// compiled once into a flat program for an accumulator machine, run in one
// loop (expression_program.h).  Evaluation allocates nothing and keeps
// only plain values on its frame, as code inside a trapped region must;
// its working slots live with the expression, so one expression is
// evaluated by one thread, one evaluation at a time.  Parsing allocates;
// an Expression is built before the trapped region that evaluates it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "expr/complex.h"
#include "expr/evaluator_state.h"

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
inline constexpr int kStatusCount = StatusEmptyExpression + 1;

inline constexpr int MaxArguments = 6;
// "((1))" and "2^2^2" nest two deep.
inline constexpr int MaxNestingDepth = 200;

// The kinds of node a walker meets, and their children (ExpressionNode):
enum class NodeKind : std::uint8_t {
  Number,      // a literal: Value() (real; imaginary part +0)
  Variable,    // a name read as a user variable or constant: Name()
  Negate,      // unary minus: Child(0), negated in both parts
  Binary,      // Child(0) Operator() Child(1), Operator() one of + - * / %
  Power,       // Child(0) ^ Child(1), the complex power, for every exponent
  Call,        // a function: Name() (the table's spelling), its arguments
  Assignment,  // Name() = Child(0); its value is the value stored
  Removal,     // Name() = with nothing after it: removes the user variable
  Error,       // Status() at Offset(): the children are evaluated first
};

class Expression;

// A read-only view of one node of an expression; valid while the
// expression lives and is not parsed again.  A unary "+" leaves no node,
// nor do parentheses.  Chains of one level ("a-b+c", "a*b/c") appear as
// binary nodes grouped to the left, as they are evaluated.
class ExpressionNode {
 public:
  NodeKind Kind() const;
  // Number: the literal's value.
  double Value() const;
  // Variable, Assignment, Removal: the name, at most MaxNameLength
  // characters; Call: the function's name.
  std::string_view Name() const;
  // Binary: '+', '-', '*', '/' or '%'; Power: '^'.
  char Operator() const;
  // Negate and Assignment: 1; Binary and Power: 2; Call: its arguments;
  // Error: the operands evaluated before it fails (none, the one operand
  // before a missing ")" or before text left over after a complete
  // expression, or the arguments of a call that cannot be made);
  // otherwise 0.
  int ChildCount() const;
  ExpressionNode Child(int i) const;
  // Error: its status.
  int Status() const;
  // Where a failure of this node is reported: an Error's offset; the
  // offset of an unknown Variable, a zero divisor of "/" or "%", an
  // Assignment that finds the table full.
  int Offset() const;

 private:
  friend class Expression;
  ExpressionNode(const Expression* expression, int index) : expression_(expression), index_(index) {}
  const Expression* expression_;
  int index_;
};

class Expression {
 public:
  // The empty text: evaluates to StatusEmptyExpression.
  Expression();
  // Parses a zero-terminated text (nothing after the first NUL counts).
  explicit Expression(const char* text);
  explicit Expression(std::string_view text);

  // Parses again, reusing the storage: no allocation once it has held a
  // text at least as complex.
  void Parse(const char* text);

  // Evaluates against state into result, which first becomes 0+0i.
  // Returns the status; on failure errorOffset is the offset where the
  // text failed (-1 for an empty text) and result holds what the levels
  // had computed; on success state.ans takes the result.
  int Evaluate(EvaluatorState& state, Complex& result, int& errorOffset) const;

  // The whole text as one node.
  ExpressionNode Root() const { return {this, root_}; }

  // Nodes sit children first; the root is the last.
 private:
  friend class ExpressionNode;
  friend class ExpressionParser;
  friend class ExpressionProgram;

  struct Node {
    NodeKind kind;
    char op = 0;                // Binary, Power
    bool clearsSlot = false;    // Error: the result becomes 0+0i (text left over)
    std::uint8_t count = 0;     // Call, Error: operands_[list .. list+count)
    int a = -1;                 // first child; Error: the operand evaluated into its slot
    int b = -1;                 // second child
    int list = 0;               // Call: the arguments; Error: operands evaluated into temporaries
    int chainStart = -1;        // Binary, Power: the first node of its chain
    int offset = 0;             // where a failure here is reported
    int status = StatusOk;      // Error
    int ref = -1;               // the name's place in names_, or the function's in FunctionTable
    double value = 0.0;         // Number
  };
  struct Name {
    char text[MaxNameLength + 1];
    int length;
  };
  // An operand read by the parser but not yet placed in a node.
  struct Pending {
    char op;     // of a chain; 0 for an argument
    int node;
    int offset;  // where a zero divisor is reported
  };

  // One step of the evaluation (expression_program.h).  Steps compute in
  // an accumulator; `slot` is where computing while parsing kept the value
  // the step computes (slot 0: the caller's result, which follows it).
  // A binary operation comes in four kinds, by where its operands are:
  // ...Pushed, the left one pushed and the right one in the accumulator;
  // ...Number and ...Variable, the left one in the accumulator and the
  // right one the step's number (value) or variable (names_[ref], unknown:
  // StatusUnknownVariable at operandOffset); ...NumberLeft, the left one
  // the step's number and the right one in the accumulator (a number left
  // of an operand that must be computed first, in a slot other than 0:
  // reading it late changes nothing anyone sees).
  enum class StepKind : std::uint8_t {
    Number,     // accumulator = value
    Variable,   // accumulator = names_[ref], or StatusUnknownVariable at offset
    Push,       // slots[slot] = accumulator: the left operand waits there
    VariablePowerNumber,  // accumulator = names_[ref] ^ value, as Variable then PowerNumber
    Negate,
    AddPushed,
    AddNumber,
    AddVariable,
    AddNumberLeft,
    SubtractPushed,
    SubtractNumber,
    SubtractVariable,
    SubtractNumberLeft,
    MultiplyPushed,
    MultiplyNumber,
    MultiplyVariable,
    MultiplyNumberLeft,
    DividePushed,  // StatusDivideByZero at offset for a divisor of 0+0i
    DivideNumber,
    DivideVariable,
    DivideNumberLeft,
    RemainderPushed,  // the same
    RemainderNumber,
    RemainderVariable,
    RemainderNumberLeft,
    PowerPushed,
    PowerNumber,
    PowerVariable,
    PowerNumberLeft,
    Call,       // FunctionTable[ref] of the accumulator (one argument) or of
                // slots slot + 1 .. slot + count
    Assign,     // stores the accumulator in names_[ref], or StatusTooManyVariables at offset
    Remove,     // removes names_[ref]
    Fail,       // status ref at offset, after clearing the slot when clearsSlot
    End,
  };
  // What a step that computes a value does with it afterwards.
  enum After : std::uint8_t {
    kKeep = 0,
    kToResult = 1,  // its slot is 0: the result takes it
    kPush = 2,      // it is a left operand: slots[slot] takes it
  };
  struct Step {
    StepKind kind;
    std::uint8_t after = kKeep;
    bool clearsSlot = false;
    bool isS = false;  // the variable is "s"
    std::uint8_t count = 0;
    int slot = 0;
    int offset = 0;
    int operandOffset = 0;
    int ref = 0;
    Complex value{};
  };

  // Writes the program of the tree (expression_program.cpp).
  void Compile();

  std::vector<Node> nodes_;
  std::vector<int> operands_;  // the operands of calls and errors, in order
  std::vector<Name> names_;
  int root_ = 0;
  std::vector<Step> steps_;
  bool changesVariables_ = false;  // the program stores or removes variables
  // Where the program's pushed operands wait: working storage kept with
  // the expression, which is evaluated by one thread, one evaluation at a
  // time, so that an evaluation keeps nothing but plain values on its
  // frame.
  mutable std::vector<Complex> slots_;
  // The parser's working stack, kept so that parsing again allocates
  // nothing; empty between parses.
  std::vector<Pending> pending_;
};

}  // namespace tdplot
