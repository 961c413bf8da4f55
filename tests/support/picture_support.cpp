/*
 * Helpers shared by the picture tests: a plot store cleared as at start-up, the start-up palette
 * index of each pixel, the list of pixels that differ from it, a libjpeg decoder into packed RGB,
 * and a whole-file reader. ChangesFromStartup tests each pixel of a bitmap against StartupIndex
 * and turns scan-line order into bottom-up y.
 */
#include "tests/support/picture_support.h"

#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <iterator>

#include <jpeglib.h>

namespace tdplot::testing_support {

PlotPicture::PlotPicture() {
  SetUpPlotArea(store);
  ClearCommand(rows());
}

int StartupIndex(int x, int y) {
  // The graticule: fine grid rows and columns, then the frame and zero line.
  static constexpr int kFineRows[] = {0, 32, 64, 96, 128, 159, 191, 223, 255};
  static constexpr int kFineColumns[] = {0, 40, 80, 120, 160, 200, 239, 279, 319, 359, 399};
  // Frame and zero lines are tested before the fine grid because rows 0, 128 and 255 and columns 0
  // and 399 belong to both, and the frame index must win.
  if (y == 0 || y == 128 || y == 255 || x == 0 || x == 399) return kFrameIndex;
  for (int r : kFineRows) {
    if (y == r) return kFineGridIndex;
  }
  for (int c : kFineColumns) {
    if (x == c) return kFineGridIndex;
  }
  return kBackgroundIndex;
}

std::vector<Pixel> ChangesFromStartup(const IndexedBitmap& picture) {
  std::vector<Pixel> changes;
  for (int line = 0; line < picture.Height(); ++line) {
    const int y = picture.Height() - 1 - line;
    for (int x = 0; x < picture.Width(); ++x) {
      const int index = picture.ScanLine(line)[x];
      if (index != StartupIndex(x, y)) changes.push_back({x, y, index});
    }
  }
  return changes;
}

namespace {
struct JpegErrors {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};
// libjpeg's default error exit ends the process; jumping back to the setjmp in Decode turns any
// decoding error into a false return instead.
void OnError(j_common_ptr cinfo) { std::longjmp(reinterpret_cast<JpegErrors*>(cinfo->err)->jump, 1); }

bool Decode(const std::vector<std::uint8_t>& data, DecodedJpeg& out, JpegErrors& errors) {
  jpeg_decompress_struct cinfo;
  cinfo.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = OnError;
  // setjmp returns nonzero only when OnError jumps back here, and the decompressor is destroyed on
  // that path too.
  if (setjmp(errors.jump) != 0) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, data.data(), data.size());
  jpeg_read_header(&cinfo, TRUE);
  out.progressive = cinfo.progressive_mode;
  out.jfif = cinfo.saw_JFIF_marker;
  // Asking for RGB output makes each pixel three bytes whatever the file's own components, and the
  // buffer size below relies on that.
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  out.width = static_cast<int>(cinfo.output_width);
  out.height = static_cast<int>(cinfo.output_height);
  out.components = cinfo.num_components;
  out.rgb.resize(std::size_t{cinfo.output_width} * cinfo.output_height * 3);
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = out.rgb.data() + std::size_t{cinfo.output_scanline} * cinfo.output_width * 3;
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return true;
}
}  // namespace

DecodedJpeg DecodeJpeg(const std::vector<std::uint8_t>& data) {
  DecodedJpeg out;
  JpegErrors errors{};
  // Empty data or a failed decode gives a default DecodedJpeg, whose width 0 tells the caller
  // there was no JPEG.
  if (data.empty() || !Decode(data, out, errors)) return {};
  return out;
}

std::vector<std::uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened reads as an empty vector.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace tdplot::testing_support
