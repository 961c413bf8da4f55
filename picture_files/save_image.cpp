#include "picture_files/save_image.h"

#include <filesystem>
#include <system_error>

#include "picture_files/file_write.h"
#include "picture_files/picture_encode.h"

namespace tdplot {

std::string JpegFileName(const std::string& chosenPath) {
  return chosenPath.find(".jpg") == std::string::npos ? chosenPath + ".jpg" : chosenPath;
}

SavedImage SaveImage(const IndexedBitmap& picture, const std::string& chosenPath) {
  SavedImage saved;
  saved.path = JpegFileName(chosenPath);
  const EncodedPicture jpeg = EncodePicture(picture, PictureFormat::Jpeg);
  saved.error = jpeg.error;
  if (!jpeg.Ok()) return saved;
  if (!WriteFileWhole(saved.path, jpeg.bytes, saved.error, &saved.reason)) return saved;
  // The file as it now stands on disk; it was written whole, so should the
  // file system not answer, its size is that of the data.
  std::error_code failed;
  const std::uintmax_t size = std::filesystem::file_size(saved.path, failed);
  saved.bytes = failed ? jpeg.bytes.size() : static_cast<std::size_t>(size);
  return saved;
}

std::string SaveImageCommand(const IndexedBitmap& picture, const std::string& chosenPath) {
  return SaveImage(picture, chosenPath).error;
}

std::string SavedImageText(const SavedImage& saved, const IndexedBitmap& picture) {
  if (!saved.error.empty()) return saved.reason.empty() ? std::string() : "Not saved: " + saved.reason;
  // Whole kilobytes of 1024 bytes, rounded up: a file of 100 bytes does not
  // read "0 KB", and the size shown is never less than the file takes.
  const std::size_t kilobytes = (saved.bytes + 1023) / 1024;
  return "Saved " + saved.path + " (" + std::to_string(picture.Width()) + " x " + std::to_string(picture.Height()) +
         " JPEG, " + std::to_string(kilobytes) + " KB)";
}

}  // namespace tdplot
