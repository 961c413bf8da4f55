// What every pixel routine needs of its arguments: the byte a colour
// writes (its low 8 bits) and the step between rows of a row table.
// Internal to the raster code.
#pragma once

#include <cstddef>
#include <cstdint>

#include "ximage3/raster.h"

namespace tdplot::pixel_access {

inline std::uint8_t Low8(int colour) { return static_cast<std::uint8_t>(colour); }

// Rows lie in one block at a constant stride: the distance of the first two.
inline std::ptrdiff_t Stride(RowTable rows) { return rows[1] - rows[0]; }

}  // namespace tdplot::pixel_access
