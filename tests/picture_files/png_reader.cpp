/*
 * Decodes an in-memory PNG with libpng. Source tracks the read offset and reaches ReadBytes
 * through libpng's io pointer. Decode reads the header, palette and rows, recovering through
 * setjmp when libpng jumps out on an error. DecodePng turns any such failure into an empty result.
 */
#include "tests/picture_files/png_reader.h"

#include <png.h>

#include <cstring>

namespace tdplot::testing_support {
namespace {

struct Source {
  const std::vector<std::uint8_t>* data;
  std::size_t at = 0;
};

void ReadBytes(png_structp png, png_bytep out, std::size_t size) {
  auto* source = static_cast<Source*>(png_get_io_ptr(png));
  // Comparing the remaining bytes avoids overflowing at + size; png_error jumps to Decode's setjmp
  // and does not return.
  if (source->data->size() - source->at < size) png_error(png, "read past the end");
  std::memcpy(out, source->data->data() + source->at, size);
  source->at += size;
}

// Discards libpng's warnings.
void Quiet(png_structp, png_const_charp) {}

// The part that libpng may leave by a jump; out is sized before any row is
// read, and nothing with a destructor lives in this frame.
bool Decode(Source& source, DecodedPng& out) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, Quiet);
  png_infop info = png_create_info_struct(png);
  // Nonzero only when libpng jumps back on an error; both structs are freed before returning
  // false.
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_set_read_fn(png, &source, ReadBytes);
  png_read_info(png, info);
  out.width = static_cast<int>(png_get_image_width(png, info));
  out.height = static_cast<int>(png_get_image_height(png, info));
  out.bitDepth = png_get_bit_depth(png, info);
  out.colourType = png_get_color_type(png, info);
  out.interlace = png_get_interlace_type(png, info);
  png_colorp palette = nullptr;
  int entries = 0;
  if (png_get_PLTE(png, info, &palette, &entries) != 0) {
    // Three bytes per entry, red, green, blue; 4 entries give 12 bytes.
    out.palette.resize(static_cast<std::size_t>(entries) * 3);
    for (std::size_t k = 0; k < out.palette.size() / 3; ++k) {
      out.palette[3 * k] = palette[k].red;
      out.palette[3 * k + 1] = palette[k].green;
      out.palette[3 * k + 2] = palette[k].blue;
    }
  }
  out.transparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  const std::size_t rowBytes = png_get_rowbytes(png, info);
  // No transforms are asked for, so rowBytes is the packed stored row: width 10 at bit depth 4
  // gives 5 bytes.
  out.rows.resize(rowBytes * static_cast<std::size_t>(out.height));
  for (std::size_t y = 0; y < static_cast<std::size_t>(out.height); ++y) {
    png_read_row(png, out.rows.data() + rowBytes * y, nullptr);
  }
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

}  // namespace

DecodedPng DecodePng(const std::vector<std::uint8_t>& data) {
  DecodedPng out;
  Source source{&data};
  // A failed decode may have filled some fields; resetting leaves width 0 as the refusal signal.
  if (!Decode(source, out)) out = DecodedPng{};
  return out;
}

}  // namespace tdplot::testing_support
