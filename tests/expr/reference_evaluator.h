// A test-only copy of the evaluator that computes while it parses, as the
// tool's evaluator did before it parsed texts into trees: the reference
// the tree is compared with.  Its tables are its own, so both run side by
// side.
#pragma once

#include "expr/complex.h"
#include "expr/evaluator_state.h"

namespace tdplot::reference {

int EvaluateExpression(const char* text, Complex& result, int& errorOffset);
int SetVariable(const char* name, Complex value);
EvaluatorState SaveState();
void RestoreState(const EvaluatorState& state);

}  // namespace tdplot::reference
