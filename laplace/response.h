// Which time response a curve shows: the impulse response f(t) of F(s)
// itself, or the step response, the inverse of F(s)/s.
#pragma once

namespace tdplot {

enum class Response { Impulse, Step };

}  // namespace tdplot
