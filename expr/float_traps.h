// Floating-point faults as command errors.
//
// The tool's own arithmetic runs with invalid operations, divisions by zero
// and overflows trapped (underflow, denormals and inexact results pass
// silently), so that a fault ends the running command with a message rather
// than drawing a curve through infinities.  The traps are live only inside
// RunTrapped: Qt, libjpeg and the test framework never run under them.
//
// How: RunTrapped clears the sticky flags, unmasks the three exceptions and
// calls the body; a SIGFPE handler jumps back to RunTrapped with the kind of
// the fault.  The jump skips the frames in between without running
// destructors, so everything a body does while trapped must live in
// trivially destructible objects (plain values, fixed arrays).
//
// The math library is called with the traps masked (see MaskFloatTraps):
// its functions give values only, as the C library defines them (log(0) is
// minus infinity), and the faults come from our own arithmetic on them.
#pragma once

namespace tdplot {

enum class CommandFault {
  None = 0,
  InvalidOperation,  // "Invalid floating point operation"
  DivideByZero,      // "Floating point division by zero"
  Overflow,          // "Floating point overflow"
  Aborted,           // the body called AbortTrapped
};

// The message the user sees for a fault; "" for None and Aborted.
const char* FaultMessage(CommandFault fault);

// Runs body(context) with the traps live and returns how it ended.  Not
// re-entrant: a body must not call RunTrapped again.
CommandFault RunTrapped(void (*body)(void*), void* context);

// Leaves the running body at once; RunTrapped returns CommandFault::Aborted.
// Only valid inside a body.
[[noreturn]] void AbortTrapped();

// Performs an invalid operation of our own (0/0): inside a body it ends the
// body with CommandFault::InvalidOperation, elsewhere it gives a NaN.
void RaiseInvalidOperation();

// a < b as an ordered comparison: a NaN operand is an invalid operation.
// Spelled out because compilers differ in whether their "<" uses the
// signalling compare instruction.
inline bool OrderedLess(double a, double b) {
  if (__builtin_isunordered(a, b)) RaiseInvalidOperation();
  return a < b;
}

// True while a body runs.
bool InsideTrappedRegion();

// Masks the three traps and returns the state to hand back to
// RestoreFloatTraps, which also drops whatever flags the masked code raised.
// Cheap enough to wrap every call into the math library.
unsigned MaskFloatTraps();
void RestoreFloatTraps(unsigned saved);

}  // namespace tdplot
