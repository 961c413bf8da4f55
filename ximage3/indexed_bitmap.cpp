#include "ximage3/indexed_bitmap.h"

#include <stdexcept>

namespace tdplot {

void IndexedBitmap::SetSize(int width, int height) {
  if (width < 0 || height < 0) throw std::length_error("IndexedBitmap: negative size");
  // 64-bit throughout: width + 3 and stride * height must not wrap before
  // they are compared with the limit.
  const std::int64_t stride = (static_cast<std::int64_t>(width) + 3) & ~std::int64_t{3};
  const std::int64_t bytes = stride * height;
  if (stride > kMaxBlockBytes || bytes > kMaxBlockBytes)
    throw std::length_error("IndexedBitmap: picture too large");

  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(bytes));
  pixels_.swap(pixels);
  width_ = width;
  height_ = height;
  stride_ = static_cast<int>(stride);
}

}  // namespace tdplot
