#include "expr/float_traps.h"

#include <cfenv>
#include <csetjmp>
#include <csignal>

#if defined(__x86_64__) || defined(__SSE2__)
#include <xmmintrin.h>
#define TDPLOT_USE_MXCSR 1
#endif

namespace tdplot {
namespace {

sigjmp_buf g_boundary;
volatile sig_atomic_t g_inside = 0;
volatile sig_atomic_t g_fault = 0;

#ifdef TDPLOT_USE_MXCSR
// On x86-64 every double operation of ours runs on SSE, so only MXCSR is
// touched: the x87 unit keeps its masks and the math library's occasional
// x87 code can never trap.
constexpr unsigned kFlagBits = 0x3F;                       // sticky exception flags
constexpr unsigned kAllMasks = 0x1F80;                     // IM DM ZM OM UM PM
constexpr unsigned kTrapMasks = 0x0080 | 0x0200 | 0x0400;  // IM ZM OM

void EnableTraps() { _mm_setcsr((_mm_getcsr() & ~kFlagBits) & ~kTrapMasks); }
void DisableTraps() { _mm_setcsr((_mm_getcsr() & ~kFlagBits) | kAllMasks); }
#else
constexpr int kTrapped = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
void EnableTraps() {
  std::feclearexcept(FE_ALL_EXCEPT);
  feenableexcept(kTrapped);
}
void DisableTraps() {
  fedisableexcept(FE_ALL_EXCEPT);
  std::feclearexcept(FE_ALL_EXCEPT);
}
#endif

CommandFault FaultFromCode(int code) {
  switch (code) {
    case FPE_FLTDIV:
    case FPE_INTDIV:
      return CommandFault::DivideByZero;
    case FPE_FLTOVF:
    case FPE_INTOVF:
      return CommandFault::Overflow;
    default:
      return CommandFault::InvalidOperation;
  }
}

void OnFloatingPointFault(int, siginfo_t* info, void*) {
  if (!g_inside) {
    // A fault outside our region is a real bug: die the default way.
    signal(SIGFPE, SIG_DFL);
    raise(SIGFPE);
    return;
  }
  g_fault = static_cast<int>(FaultFromCode(info->si_code));
  siglongjmp(g_boundary, 1);
}

void InstallHandlerOnce() {
  static bool installed = false;
  if (installed) return;
  struct sigaction action = {};
  action.sa_sigaction = OnFloatingPointFault;
  action.sa_flags = SA_SIGINFO | SA_NODEFER;
  sigemptyset(&action.sa_mask);
  sigaction(SIGFPE, &action, nullptr);
  installed = true;
}

}  // namespace

const char* FaultMessage(CommandFault fault) {
  switch (fault) {
    case CommandFault::InvalidOperation:
      return "Invalid floating point operation";
    case CommandFault::DivideByZero:
      return "Floating point division by zero";
    case CommandFault::Overflow:
      return "Floating point overflow";
    default:
      return "";
  }
}

namespace detail {

CommandFault RunTrappedCall(void (*call)(void*), void* body) {
  InstallHandlerOnce();
  g_fault = static_cast<int>(CommandFault::None);
  // The mask need not be saved (which would cost a system call per
  // region): the handler runs with SA_NODEFER and an empty sa_mask, so
  // leaving it by a jump leaves the mask as the region found it, SIGFPE
  // unblocked for the next fault.
  if (sigsetjmp(g_boundary, 0) == 0) {
    g_inside = 1;
    EnableTraps();
    call(body);
  }
  DisableTraps();
  g_inside = 0;
  return static_cast<CommandFault>(static_cast<int>(g_fault));
}

}  // namespace detail

void AbortTrapped() {
  g_fault = static_cast<int>(CommandFault::Aborted);
  siglongjmp(g_boundary, 1);
}

bool InsideTrappedRegion() { return g_inside != 0; }

void RaiseInvalidOperation() {
  // volatile: the division must really run, on the unit whose traps are live.
  static volatile double zero = 0.0;
  volatile double nan = zero / zero;
  (void)nan;
}

#ifdef TDPLOT_USE_MXCSR
unsigned MaskFloatTraps() {
  const unsigned saved = _mm_getcsr();
  _mm_setcsr(saved | kAllMasks);
  return saved;
}
unsigned RestoreFloatTraps(unsigned saved) {
  _mm_setcsr(saved);
  return saved;
}
#else
unsigned MaskFloatTraps() {
  const int enabled = fegetexcept();
  fedisableexcept(FE_ALL_EXCEPT);
  return static_cast<unsigned>(enabled);
}
unsigned RestoreFloatTraps(unsigned saved) {
  std::feclearexcept(FE_ALL_EXCEPT);
  feenableexcept(static_cast<int>(saved));
  return saved;
}
#endif

}  // namespace tdplot
