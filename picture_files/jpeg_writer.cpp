#include "picture_files/jpeg_writer.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

namespace tdplot {
namespace {

// libjpeg's default error handler ends the process; ours jumps back to
// EncodeJpeg with the message instead.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void OnJpegError(j_common_ptr cinfo) {
  auto* manager = reinterpret_cast<ErrorManager*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, manager->message);
  std::longjmp(manager->jump, 1);
}

// The part that libjpeg may leave by a jump: no C++ object with a
// destructor lives in this frame.
bool Compress(const IndexedBitmap& picture, int quality, unsigned char** buffer, unsigned long* size,
              JSAMPLE* rgbRow, ErrorManager& errors) {
  jpeg_compress_struct cinfo;
  cinfo.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = OnJpegError;
  if (setjmp(errors.jump) != 0) {
    jpeg_destroy_compress(&cinfo);
    return false;
  }
  jpeg_create_compress(&cinfo);
  jpeg_mem_dest(&cinfo, buffer, size);
  cinfo.image_width = static_cast<JDIMENSION>(picture.Width());
  cinfo.image_height = static_cast<JDIMENSION>(picture.Height());
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);  // baseline-compatible tables
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    const std::uint8_t* indices = picture.ScanLine(static_cast<int>(cinfo.next_scanline));
    for (int x = 0; x < picture.Width(); ++x) {
      const RgbColour& c = picture.colours[indices[x]];
      rgbRow[3 * x + 0] = c.red;
      rgbRow[3 * x + 1] = c.green;
      rgbRow[3 * x + 2] = c.blue;
    }
    JSAMPROW row = rgbRow;
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return true;
}

}  // namespace

bool EncodeJpeg(const IndexedBitmap& picture, int quality, std::vector<std::uint8_t>& out, std::string& error) {
  if (picture.Width() <= 0 || picture.Height() <= 0) {
    error = "The picture is empty";
    return false;
  }
  std::vector<JSAMPLE> rgbRow(static_cast<std::size_t>(picture.Width()) * 3);
  ErrorManager errors{};
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  const bool ok = Compress(picture, quality, &buffer, &size, rgbRow.data(), errors);
  if (ok) {
    out.assign(buffer, buffer + size);
  } else {
    error = errors.message;
  }
  std::free(buffer);
  return ok;
}

}  // namespace tdplot
