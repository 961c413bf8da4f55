/*
 * Turns a picture into the bytes of a file in a chosen format, and finds a format from a file name
 * or a word. EncodePicture sends each format to its writer and folds their failures into one
 * EncodedPicture: the JPEG writer's returned message, or the PNG writer's exceptions.
 * PictureFormatOfName reuses the path lookup by putting a dot before the word.
 */
#include "picture_files/picture_encode.h"

#include <exception>
#include <new>
#include <string>

#include "picture_files/jpeg_writer.h"
#include "picture_files/pgm_writer.h"
#include "picture_files/png_writer.h"

namespace tdplot {
namespace {

bool EndsWithNoCase(std::string_view text, std::string_view ending) {
  if (text.size() < ending.size()) return false;
  text.remove_prefix(text.size() - ending.size());
  for (std::size_t i = 0; i < ending.size(); ++i) {
    // Only ASCII A to Z is folded, and only on the text side, so the endings in kEndings must be
    // lower case to match.
    const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
    if (c != ending[i]) return false;
  }
  return true;
}

}  // namespace

EncodedPicture EncodePicture(const IndexedBitmap& picture, PictureFormat format) {
  EncodedPicture encoded;
  switch (format) {
    case PictureFormat::Jpeg:
      // Clearing keeps the rule that bytes are empty whenever error is set, whatever EncodeJpeg
      // left in them.
      if (!EncodeJpeg(picture, kJpegQuality, encoded.bytes, encoded.error)) encoded.bytes.clear();
      return encoded;
    case PictureFormat::Pgm:
      encoded.bytes = EncodePgm(picture);
      return encoded;
    case PictureFormat::Png:
      break;
  }
  // libpng refuses only a picture without pixels; running out of memory is
  // the real case.
  try {
    encoded.bytes = EncodePng(picture);
  } catch (const std::bad_alloc&) {
    encoded.error = "Out of memory";
  } catch (const std::exception& e) {
    encoded.error = e.what();
  }
  // The same rule as the JPEG branch: no bytes unless error is empty.
  if (!encoded.Ok()) encoded.bytes.clear();
  return encoded;
}

std::optional<PictureFormat> PictureFormatOfPath(std::string_view path) {
  struct Ending {
    const char* ending;
    PictureFormat format;
  };
  // The first match wins, but no path can end in two of these at once, so their order does not
  // change a result.
  static constexpr Ending kEndings[] = {{".jpg", PictureFormat::Jpeg},
                                        {".jpeg", PictureFormat::Jpeg},
                                        {".png", PictureFormat::Png},
                                        {".pgm", PictureFormat::Pgm}};
  for (const Ending& e : kEndings) {
    if (EndsWithNoCase(path, e.ending)) return e.format;
  }
  return std::nullopt;
}

std::optional<PictureFormat> PictureFormatOfName(std::string_view name) {
  // The ending of "x.<name>" is the same question.
  return PictureFormatOfPath("." + std::string(name));
}

}  // namespace tdplot
