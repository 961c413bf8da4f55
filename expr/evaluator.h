// The evaluator as a module: expression texts evaluated against one
// module-level state (the user variables and "ans", evaluator_state.h),
// for callers that keep no state of their own: tdplot-cli's --eval, the
// plain Plot command and tests.  Each call parses its text into a tree
// (expression.h) and evaluates that; a caller that evaluates one text many
// times, or against a state of its own, uses Expression directly.
//
// One thread, one evaluation at a time: the module state and the parsed
// text are shared.  The language and the failures are those of
// expression.h.
#pragma once

#include "expr/complex.h"
#include "expr/evaluator_state.h"
#include "expr/expression.h"

namespace tdplot {

// Texts indexed by status code 0 .. kStatusCount-1.
extern const char* const StatusMessages[kStatusCount];

// Evaluates the zero-terminated text against the module state.  Returns a
// status; on failure errorOffset is the offset at which the evaluation
// stopped (-1 for an empty text) and result holds what the levels had
// computed so far.  On success "ans" takes the result.
int EvaluateExpression(const char* text, Complex& result, int& errorOffset);

// Stores a user variable (the first MaxNameLength characters of name).
// Returns 1, or 0 when all records hold other names.
int SetVariable(const char* name, Complex value);

// Frees the user variable of exactly that name: 1 if there was one, else 0.
int RemoveVariable(const char* name);

// The module state itself, for callers that evaluate a compiled
// expression against it.
EvaluatorState& ModuleEvaluatorState();

// Copies of the module state.
EvaluatorState SaveEvaluatorState();
void RestoreEvaluatorState(const EvaluatorState& state);

// The function whose name equals name[0..length) but for the case of its
// letters ("sin" gives "Sin"), or nullptr.  Names are case-sensitive; this
// only helps to explain an "Unrecognized function".
const char* FunctionNameIgnoringCase(const char* name, int length);

// The same for values in the module state: the user variable or constant
// whose name equals name[0..length) (its first MaxNameLength characters,
// as names are told apart) but for case ("pi" gives "Pi"), or nullptr.  A
// name that matches exactly is returned itself, so that a caller can tell
// a known name from a miscased one.  The text stays valid until the
// variables change.
const char* ValueNameIgnoringCase(const char* name, int length);

// Puts the module state back as it is at program start (all variables
// free, "ans" = 0).  The program never does this; tests do, to stay
// independent.
void ResetEvaluator();

}  // namespace tdplot
