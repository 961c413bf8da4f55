// Many evaluations, each of which may fault on its own: one point after
// another with the floating-point traps live, in one trapped region for as
// long as no point faults (every region costs a signal mask and a jump
// buffer, every fault a signal).  A point whose body faults, or aborts the
// region, is marked dropped and the walk goes on after it in a new region.
#pragma once

#include "expr/float_traps.h"

namespace tdplot {

// Runs body(i) for i = 0 .. count-1; body returns false to end the walk.
// dropped[i] becomes true for each point that faulted (the others are left
// as they were).  After giveUp dropped points in a row the rest are marked
// dropped unevaluated: for walks towards large |s|, where an F that
// overflows once (Cosh of a large argument) overflows for good.  The body
// keeps plain values only, as any trapped body must.
template <typename Body>
void WalkTrapped(int count, bool* dropped, Body& body, int giveUp = -1) {
  int inRow = 0;
  int lastDropped = -2;
  for (int next = 0; next < count;) {
    volatile int reached = next;  // read after a jump out of the region
    const CommandFault fault = RunTrapped([&reached, &body, count] {
      for (int i = reached; i < count; ++i) {
        reached = i;
        if (!body(i)) return;
      }
    });
    if (fault == CommandFault::None) return;
    dropped[reached] = true;
    inRow = reached == lastDropped + 1 ? inRow + 1 : 1;
    lastDropped = reached;
    next = reached + 1;
    if (giveUp > 0 && inRow >= giveUp) {
      for (int i = next; i < count; ++i) dropped[i] = true;
      return;
    }
  }
}

}  // namespace tdplot
