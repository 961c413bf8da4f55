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
// trivially destructible objects (plain values, fixed arrays); RunTrapped
// checks that of the body itself at compile time.
//
// The math library gives values only (log(0) is minus infinity, sin(inf) is
// a NaN), as the C library defines them: complex.cpp calls it with the traps
// masked whenever its arguments could make it raise one, and the faults the
// user sees come from our own arithmetic on those values (complex.h).
#pragma once

#include <memory>
#include <type_traits>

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

namespace detail {
CommandFault RunTrappedCall(void (*call)(void*), void* body);
}

// Runs body() with the traps live and returns how it ended.  Not
// re-entrant: a body must not call RunTrapped again.  A body is typically a
// lambda that captures references and plain values.
template <typename Body>
CommandFault RunTrapped(Body&& body) {
  using B = std::remove_reference_t<Body>;
  static_assert(std::is_trivially_destructible_v<B>,
                "a trapped body may be left by a jump that runs no destructor");
  return detail::RunTrappedCall([](void* b) { (*static_cast<B*>(b))(); },
                                const_cast<void*>(static_cast<const void*>(std::addressof(body))));
}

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

// Masks the three traps and returns a token to hand to RestoreFloatTraps,
// which unmasks them again, drops whatever flags the masked code raised and
// returns a token of its own.  Code that must run inside the masked stretch
// takes its inputs through the first token and hands its results into the
// second (fp_order.h): the compiler would otherwise be free to move it out.
unsigned MaskFloatTraps();
unsigned RestoreFloatTraps(unsigned saved);

}  // namespace tdplot
