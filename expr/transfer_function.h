// F(s) as the numerical methods take it: a call and the context it needs,
// copied by value.  Trivially copyable and destructible, so that trapped
// bodies (float_traps.h) may hold it; it owns nothing, and whatever its
// context points to must outlive every call.
#pragma once

#include <cstdint>
#include <type_traits>

#include "expr/complex.h"

namespace tdplot {

struct TransferFunction {
  using Plain = Complex (*)(Complex s);

  Complex (*call)(const void* context, Complex s) = nullptr;
  const void* context = nullptr;

  TransferFunction() = default;
  TransferFunction(Complex (*c)(const void* context, Complex s), const void* ctx) : call(c), context(ctx) {}
  // A plain function, or a lambda without captures: no context of its own.
  TransferFunction(Plain f)  // NOLINT: a plain function is a transfer function
      : call([](const void* c, Complex s) { return reinterpret_cast<Plain>(reinterpret_cast<std::uintptr_t>(c))(s); }),
        context(reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(f))) {}
  template <typename Lambda>
    requires(std::is_convertible_v<Lambda, Plain> && !std::is_same_v<std::decay_t<Lambda>, Plain>)
  TransferFunction(Lambda f)  // NOLINT: as above
      : TransferFunction(static_cast<Plain>(f)) {}

  Complex operator()(Complex s) const { return call(context, s); }
};

static_assert(std::is_trivially_copyable_v<TransferFunction> && std::is_trivially_destructible_v<TransferFunction>);

// A plain function known when compiling: the call goes straight to it.
template <Complex (*f)(Complex)>
TransferFunction FunctionOf() {
  return {[](const void*, Complex s) { return f(s); }, nullptr};
}

// An object's `Complex operator()(Complex) const` as a transfer function;
// the object must outlive it.
template <typename Object>
TransferFunction FunctionOf(const Object& object) {
  return {[](const void* c, Complex s) { return (*static_cast<const Object*>(c))(s); }, &object};
}
template <typename Object>
TransferFunction FunctionOf(const Object&& object) = delete;  // would outlive a temporary

}  // namespace tdplot
