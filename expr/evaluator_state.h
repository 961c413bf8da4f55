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
#include "expr/fp_order.h"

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
// The lookups and the store are defined below: every evaluation of "s" and
// every sampled point go through them.

// The value of a user variable or constant: true and value set, or false.
bool FindValue(const EvaluatorState& state, const char* name, int length, Complex& value);
// Where that value is kept (valid until the state changes), or nullptr.
const Complex* ValueOf(const EvaluatorState& state, const char* name, int length);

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

// ---- Definitions of the lookups ----

namespace state_detail {

inline constexpr char kAns[] = "ans";

inline int Kept(int length) { return length < MaxNameLength ? length : MaxNameLength; }

// recordName is terminated and 1 <= length <= MaxNameLength, so no read
// leaves the record: the loop stops at the record's terminator at the
// latest, which differs from every character of a name.  Names are short,
// so a plain loop beats memcmp.
inline bool NameIs(const char* recordName, const char* name, int length) {
  for (int i = 0; i < length; ++i) {
    if (recordName[i] != name[i]) return false;
  }
  return recordName[length] == '\0';
}

// to = from, part by part: each part is read on its own, so that a value
// stored a moment ago as two parts (a variable bound to s, a slot the
// division wrote) is read straight from those stores instead of waiting
// for them to reach the cache as one.
inline void CopyParts(Complex& to, const Complex& from) {
  double re = from.re;
  double im = from.im;
  fp_order::Settle(re, im);
  to.re = re;
  to.im = im;
}

// The constants, after the user variables: where the value is kept, or
// nullptr.
const Complex* ConstantOf(const EvaluatorState& state, const char* name, int length);
// The store when the first record of that name has a free record before
// it, or there is none.
bool StoreInFreeRecord(EvaluatorState& state, const char* name, int length, Complex value);

}  // namespace state_detail

// Where the value of a user variable or constant is kept, or nullptr.
inline const Complex* ValueOf(const EvaluatorState& state, const char* name, int length) {
  length = state_detail::Kept(length);
  for (const VariableRecord& record : state.variables) {
    if (state_detail::NameIs(record.name, name, length)) return &record.value;
  }
  return state_detail::ConstantOf(state, name, length);
}

inline bool FindValue(const EvaluatorState& state, const char* name, int length, Complex& value) {
  const Complex* found = ValueOf(state, name, length);
  if (found == nullptr) return false;
  state_detail::CopyParts(value, *found);
  return true;
}

// The sampler stores "s" before every evaluation, and that record is
// nearly always the first one with no free record before it: its value is
// simply overwritten.
inline bool StoreVariable(EvaluatorState& state, const char* name, int length, Complex value) {
  if (length <= 0) return false;
  const int kept = state_detail::Kept(length);
  for (VariableRecord& record : state.variables) {
    if (record.name[0] == '\0') break;
    if (state_detail::NameIs(record.name, name, kept)) {
      record.value = value;
      return true;
    }
  }
  return state_detail::StoreInFreeRecord(state, name, length, value);
}

}  // namespace tdplot
