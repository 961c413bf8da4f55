/*
 * Saves the picture: derives the file name, encodes at kJpegQuality, writes the bytes whole and
 * returns the error text, which is empty on success. An encoding failure returns before any file
 * is written.
 */
#include "commands/save_image.h"

#include "picture_files/file_write.h"
#include "picture_files/jpeg_writer.h"

namespace tdplot {

std::string JpegFileName(const std::string& chosenPath) {
  return chosenPath.find(".jpg") == std::string::npos ? chosenPath + ".jpg" : chosenPath;
}

std::string SaveImageCommand(const IndexedBitmap& picture, const std::string& chosenPath) {
  const std::string path = JpegFileName(chosenPath);
  std::vector<std::uint8_t> jpeg;
  std::string error;
  if (!EncodeJpeg(picture, kJpegQuality, jpeg, error)) return error;
  WriteFileWhole(path, jpeg, error);
  return error;
}

}  // namespace tdplot
