// Property checks of the fuzz targets.  A violated property prints what was
// expected and aborts, so that libFuzzer reports the input as a crash and
// saves it.  Only ever called outside a trapped region.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace tdplot {

[[gnu::format(printf, 2, 3)]] inline void FuzzRequire(bool holds, const char* format, ...) {
  if (holds) return;
  std::fputs("fuzz property violated: ", stderr);
  va_list arguments;
  va_start(arguments, format);
  std::vfprintf(stderr, format, arguments);
  va_end(arguments);
  std::fputc('\n', stderr);
  std::abort();
}

}  // namespace tdplot
