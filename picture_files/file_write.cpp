#include "picture_files/file_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace tdplot {

bool WriteFileWhole(const std::string& path, std::span<const std::uint8_t> data, std::string& error,
                    std::string* reason) {
  error = "Cannot create file " + path;
  // Every refusal below passes the error number that explains it.
  const auto fail = [reason](int number) {
    if (reason != nullptr) *reason = std::strerror(number);
    return false;
  };
  if (path.empty()) return fail(ENOENT);

  // Write where the user means: through a symbolic link to its target, and
  // never over something that is not a plain file or that may not be written.
  std::string target = path;
  struct stat st {};
  if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char* resolved = realpath(path.c_str(), nullptr);
    if (resolved != nullptr) {
      target = resolved;
      std::free(resolved);
    }
  }
  mode_t mode = 0;
  const bool exists = stat(target.c_str(), &st) == 0;
  if (exists) {
    // Not over a folder, a device or a pipe: a folder says so, anything
    // else is refused as an invalid target.
    if (!S_ISREG(st.st_mode)) return fail(S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
    if (access(target.c_str(), W_OK) != 0) return fail(errno);
    mode = st.st_mode & 07777;
  } else {
    const mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }

  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash == 0 ? 1 : slash);
  std::string temporary = folder + "/.tdplot-XXXXXX";
  const int fd = mkstemp(temporary.data());
  if (fd < 0) return fail(errno);

  // The first failure's error number, before close and unlink set theirs.
  int failure = fchmod(fd, mode) == 0 ? 0 : errno;
  std::size_t written = 0;
  while (failure == 0 && written < data.size()) {
    const ssize_t n = write(fd, data.data() + written, data.size() - written);
    if (n < 0 && errno == EINTR) continue;
    // A write that takes nothing and says nothing: the disk is full.
    if (n <= 0) failure = n < 0 ? errno : ENOSPC;
    if (n > 0) written += static_cast<std::size_t>(n);
  }
  if (failure == 0 && fsync(fd) != 0) failure = errno;
  if (close(fd) != 0 && failure == 0) failure = errno;
  if (failure == 0 && rename(temporary.c_str(), target.c_str()) != 0) failure = errno;
  if (failure != 0) {
    unlink(temporary.c_str());
    return fail(failure);
  }
  error.clear();
  return true;
}

}  // namespace tdplot
