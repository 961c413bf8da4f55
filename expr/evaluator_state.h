// What evaluations leave behind for the next ones: up to MaxVariables user
// variables and "ans", as one plain value.  An expression is evaluated
// against a state (expression.h); whoever owns the state owns the
// variables, so an evaluation on the side (a check, a scan) runs against a
// copy and touches nothing else.
//
// Names are looked up in this order: the user variables, then "ans", "Pi",
// "E" and "I".  A user variable therefore hides a constant of its name for
// as long as it exists, and constants themselves can be neither stored nor
// removed.  Names are compared byte for byte on at most MaxNameLength
// characters.
#pragma once

#include "expr/complex.h"

namespace tdplot {

inline constexpr int MaxVariables = 50;
inline constexpr int MaxNameLength = 20;

// One user variable.  An empty name marks a free record.
struct VariableRecord {
  char name[MaxNameLength + 1];
  Complex value;
};

// Records never move: a store takes the free record with the lowest index,
// a removal frees its record in place.  All free and "ans" = 0 when
// value-initialised, as at program start.
struct EvaluatorState {
  VariableRecord variables[MaxVariables];
  Complex ans;
};

// The built-in constants after "ans", in search order.
inline constexpr int ConstantCount = 3;
struct ConstantRecord {
  const char* name;
  Complex value;
};
extern const ConstantRecord Constants[ConstantCount];

// Names are given as name[0..length), 1 <= length; a store keeps the first
// MaxNameLength characters, lookups and removals compare at most that many.

// The value of a user variable or constant: true and value set, or false.
bool FindValue(const EvaluatorState& state, const char* name, int length, Complex& value);

// Stores a user variable: removes the old record of that name, then fills
// the free record with the lowest index.  False when no record is free
// (the name was not there and all records hold other names); nothing
// changes then.  An empty name cannot be stored.
bool StoreVariable(EvaluatorState& state, const char* name, int length, Complex value);

// Frees the user variable of exactly that name: true if there was one.
bool RemoveVariable(EvaluatorState& state, const char* name, int length);

// The user variable or constant whose name equals name[0..length) (its
// first MaxNameLength characters) but for case, or nullptr; an exact match
// first, as names are looked up.  The text lives as long as the record.
const char* ValueNameIgnoringCase(const EvaluatorState& state, const char* name, int length);

}  // namespace tdplot
