/*
 * Writes a file so that it appears at its path only once all its bytes are written.
 * WriteFileSafely checks what stands at the path with lstat, creates a temporary file in the same
 * folder, writes the bytes into it, and then Publish gives it the final name. A link makes the
 * temporary file a new file, and a rename replaces an existing one. TemporaryFile's destructor
 * closes the descriptor and removes a named temporary file, so an exception thrown anywhere after
 * it is created leaves no leftover. Each error becomes a WriteError whose flag separates "left
 * alone because something exists" from a real failure.
 */
#include "safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

#include "shown_name.h"

namespace dolmira::cli {
namespace {

std::string Reason(int error) {
  return std::strerror(error);
}

// Closes a descriptor and, unless kept, removes the named temporary file it may have.
class TemporaryFile {
 public:
  TemporaryFile(const std::filesystem::path& folder) {
    // O_TMPFILE takes the folder and creates a file with no directory entry, so nothing is visible
    // at any name until it is linked.
    fd_ = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd_ >= 0) return;
    // File systems without unnamed files get a named one, removed on failure.
    std::string pattern = (folder / ".dolmira-XXXXXX").string();
    // mkostemp fills in the XXXXXX inside the buffer, hence data(), and creates the file with mode
    // 0600.
    fd_ = mkostemp(pattern.data(), O_CLOEXEC);
    if (fd_ >= 0) {
      name_ = pattern;
      // The umask can only be read by setting it, so it is set and then restored; fchmod then
      // gives the file the 0666-minus-umask mode that the O_TMPFILE branch gets from open.
      const mode_t mask = umask(0);
      umask(mask);
      fchmod(fd_, 0666 & ~mask);
    }
  }
  // After a successful link (no replacing), the temporary name is still unlinked here, and the
  // target keeps the file through its own link; after a rename, Keep has cleared the name.
  ~TemporaryFile() {
    if (fd_ >= 0) close(fd_);
    if (!name_.empty()) unlink(name_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int Fd() const { return fd_; }
  bool Named() const { return !name_.empty(); }
  const std::string& Name() const { return name_; }
  void Keep() { name_.clear(); }

 private:
  int fd_ = -1;
  std::string name_;
};

void WriteAll(int fd, std::string_view bytes, const std::string& path) {
  while (!bytes.empty()) {
    // write may take fewer bytes than asked; the loop resumes from the remainder and retries on
    // EINTR.
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) throw WriteError(ShownName(path) + ": cannot write: " + Reason(errno), false);
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

// Gives the unnamed file the name `target`; fails with EEXIST when the name is taken.
int LinkUnnamed(int fd, const std::string& target) {
  // linkat with AT_SYMLINK_FOLLOW resolves this per-descriptor link to the unnamed file itself.
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  return linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW);
}

std::string RandomSibling(const std::filesystem::path& path) {
  // Seeded once and shared by all calls.
  static std::mt19937 random{std::random_device{}()};
  return (path.parent_path() / (".dolmira-" + std::to_string(random()))).string();
}

// Moves the finished file to `path`, replacing a regular file there only when allowed.
void Publish(TemporaryFile& file, const std::filesystem::path& path, bool replace) {
  const std::string target = path.string();
  if (!file.Named()) {
    if (!replace) {
      // linkat never replaces, so a file that appeared after the lstat check still yields
      // "exists".
      if (LinkUnnamed(file.Fd(), target) == 0) return;
      if (errno == EEXIST) throw WriteError(ShownName(target) + ": exists", true);
      throw WriteError(ShownName(target) + ": cannot write: " + Reason(errno), false);
    }
    // linkat cannot replace, so the file is linked under a free random name in the same folder,
    // retrying while names are taken, and then renamed over the target.
    std::string sibling;
    do {
      sibling = RandomSibling(path);
    } while (LinkUnnamed(file.Fd(), sibling) != 0 && errno == EEXIST);
    // The loop also stops on any error other than EEXIST; a missing sibling marks that case.
    if (!PathExists(sibling))
      throw WriteError(ShownName(target) + ": cannot write: " + Reason(errno), false);
    if (rename(sibling.c_str(), target.c_str()) != 0) {
      // errno is saved before unlink can change it.
      const int error = errno;
      unlink(sibling.c_str());
      throw WriteError(ShownName(target) + ": cannot write: " + Reason(error), false);
    }
    return;
  }
  if (!replace) {
    if (link(file.Name().c_str(), target.c_str()) == 0) return;
    if (errno == EEXIST) throw WriteError(ShownName(target) + ": exists", true);
    throw WriteError(ShownName(target) + ": cannot write: " + Reason(errno), false);
  }
  // rename moves the temporary name onto the target, so Keep stops the destructor from unlinking
  // it.
  if (rename(file.Name().c_str(), target.c_str()) != 0) {
    throw WriteError(ShownName(target) + ": cannot write: " + Reason(errno), false);
  }
  file.Keep();
}

}  // namespace

bool PathExists(const std::string& path) {
  struct stat info;
  // lstat does not follow links, so a broken symbolic link counts as existing.
  return lstat(path.c_str(), &info) == 0;
}

void WriteFileSafely(const std::string& pathName, std::string_view bytes, bool replace) {
  const std::filesystem::path path(pathName);
  struct stat info;
  if (lstat(pathName.c_str(), &info) == 0) {
    if (!S_ISREG(info.st_mode)) {
      // Without replace this counts as an output left alone, like an existing file; with replace
      // it is a failure.
      throw WriteError(ShownName(pathName) + ": not a regular file; left alone", !replace);
    }
    if (!replace) throw WriteError(ShownName(pathName) + ": exists", true);
  }
  // The temporary file goes in the target's folder, so that link and rename stay on one file
  // system. A bare "out.txt" uses ".".
  const std::filesystem::path folder =
      path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  TemporaryFile file(folder);
  if (file.Fd() < 0)
    throw WriteError(ShownName(pathName) + ": cannot write: " + Reason(errno), false);
  WriteAll(file.Fd(), bytes, pathName);
  Publish(file, path, replace);
}

}  // namespace dolmira::cli
