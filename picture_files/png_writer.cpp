#include "picture_files/png_writer.h"

#include <png.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

namespace tdplot {
namespace {

// What libpng's callbacks share with EncodePng: the file as it grows, and
// why it stopped.
struct PngSink {
  std::vector<std::uint8_t>* out = nullptr;
  bool outOfMemory = false;
  char message[160] = "";
};

// libpng's default error handler prints to stderr; ours keeps the message
// for the caller and jumps back to Compress.
void OnPngError(png_structp png, png_const_charp message) {
  auto* sink = static_cast<PngSink*>(png_get_error_ptr(png));
  std::snprintf(sink->message, sizeof sink->message, "%s", message);
  png_longjmp(png, 1);
}

// Nothing we hand libpng draws a warning; a library must not print anyway.
void IgnorePngWarning(png_structp, png_const_charp) {}

void AppendBytes(png_structp png, png_bytep data, std::size_t size) {
  auto* sink = static_cast<PngSink*>(png_get_io_ptr(png));
  try {
    sink->out->insert(sink->out->end(), data, data + size);
  } catch (const std::bad_alloc&) {
    sink->outOfMemory = true;
  }
  // Jump only once the handler is left, so that the exception is cleaned up.
  if (sink->outOfMemory) png_error(png, "Out of memory");
}

void FlushNothing(png_structp) {}

// What Compress writes: the header fields that differ between the two
// kinds of picture, and where row y comes from.
struct PngLayout {
  int width = 0, height = 0;
  int colourType = PNG_COLOR_TYPE_PALETTE;
  const png_color* palette = nullptr;  // 256 entries, for a palette picture
  int filter = PNG_FILTER_NONE;
  int level = 9;
  const std::uint8_t* (*row)(const void* source, int y, std::uint8_t* scratch) = nullptr;
  const void* source = nullptr;
  std::uint8_t* scratch = nullptr;  // room for one row, when row needs it
};

// The part that libpng may leave by a jump: no C++ object with a
// destructor lives in this frame.
bool Compress(const PngLayout& layout, PngSink& sink) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, OnPngError, IgnorePngWarning);
  png_infop info = png == nullptr ? nullptr : png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    std::snprintf(sink.message, sizeof sink.message, "%s", "Out of memory");
    return false;
  }
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &sink, AppendBytes, FlushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(layout.width), static_cast<png_uint_32>(layout.height), 8,
               layout.colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (layout.palette != nullptr) png_set_PLTE(png, info, layout.palette, 256);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, layout.filter);
  png_set_compression_level(png, layout.level);
  png_write_info(png, info);
  for (int y = 0; y < layout.height; ++y) png_write_row(png, layout.row(layout.source, y, layout.scratch));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

std::vector<std::uint8_t> Encode(const PngLayout& layout) {
  std::vector<std::uint8_t> out;
  PngSink sink;
  sink.out = &out;
  if (!Compress(layout, sink)) {
    if (sink.outOfMemory) throw std::bad_alloc();
    throw std::runtime_error(std::string("Cannot write PNG: ") + sink.message);
  }
  return out;
}

const std::uint8_t* IndexRow(const void* source, int y, std::uint8_t*) {
  return static_cast<const IndexedBitmap*>(source)->ScanLine(y);
}

struct Xrgb32Source {
  const std::uint8_t* pixels;
  int width;
  std::ptrdiff_t stride;
};

// 0xXXRRGGBB words to red, green, blue bytes.
const std::uint8_t* RgbRow(const void* source, int y, std::uint8_t* scratch) {
  const auto* picture = static_cast<const Xrgb32Source*>(source);
  const std::uint8_t* line = picture->pixels + picture->stride * y;
  for (int x = 0; x < picture->width; ++x) {
    std::uint32_t pixel;
    std::memcpy(&pixel, line + 4 * x, sizeof pixel);
    scratch[3 * x] = static_cast<std::uint8_t>(pixel >> 16);
    scratch[3 * x + 1] = static_cast<std::uint8_t>(pixel >> 8);
    scratch[3 * x + 2] = static_cast<std::uint8_t>(pixel);
  }
  return scratch;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const IndexedBitmap& picture) {
  png_color palette[256];
  for (std::size_t k = 0; k < 256; ++k) {
    const RgbColour& c = picture.colours[k];
    palette[k] = {c.red, c.green, c.blue};
  }
  PngLayout layout;
  layout.width = picture.Width();
  layout.height = picture.Height();
  layout.palette = palette;
  // Row filters predict smooth colour; palette indices are not colour, and
  // the long runs of one index in a plot compress best unfiltered.
  layout.filter = PNG_FILTER_NONE;
  layout.level = 9;  // zlib's best: the picture is small
  layout.row = IndexRow;
  layout.source = &picture;
  return Encode(layout);
}

std::vector<std::uint8_t> EncodeRgbPng(const std::uint8_t* pixels, int width, int height, std::ptrdiff_t stride) {
  const Xrgb32Source source{pixels, width, stride};
  std::vector<std::uint8_t> scratch(3 * static_cast<std::size_t>(std::max(width, 0)));
  PngLayout layout;
  layout.width = width;
  layout.height = height;
  layout.colourType = PNG_COLOR_TYPE_RGB;
  // A figure is mostly long runs of its background, which zlib's fastest
  // level packs unfiltered at a sixth of the time of libpng's defaults
  // (level 6, every filter tried on every row), for files a third larger
  // (about 25 KB for an 800 x 500 figure of one curve).
  layout.filter = PNG_FILTER_NONE;
  layout.level = 1;
  layout.row = RgbRow;
  layout.source = &source;
  layout.scratch = scratch.data();
  return Encode(layout);
}

}  // namespace tdplot
