#include "picture_files/png_writer.h"

#include <png.h>

#include <cstdio>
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

// The part that libpng may leave by a jump: no C++ object with a
// destructor lives in this frame.
bool Compress(const IndexedBitmap& picture, const png_color* palette, PngSink& sink) {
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
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture.Width()), static_cast<png_uint_32>(picture.Height()),
               8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, palette, 256);
  // Row filters predict smooth colour; palette indices are not colour, and
  // the long runs of one index in a plot compress best unfiltered.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, 9);  // zlib's best: the picture is small
  png_write_info(png, info);
  for (int line = 0; line < picture.Height(); ++line) png_write_row(png, picture.ScanLine(line));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const IndexedBitmap& picture) {
  png_color palette[256];
  for (std::size_t k = 0; k < 256; ++k) {
    const RgbColour& c = picture.colours[k];
    palette[k] = {c.red, c.green, c.blue};
  }
  std::vector<std::uint8_t> out;
  PngSink sink;
  sink.out = &out;
  if (!Compress(picture, palette, sink)) {
    if (sink.outOfMemory) throw std::bad_alloc();
    throw std::runtime_error(std::string("Cannot write PNG: ") + sink.message);
  }
  return out;
}

}  // namespace tdplot
