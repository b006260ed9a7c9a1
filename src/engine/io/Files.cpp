/*
 * Reads and replaces files, and locks or makes folders, with POSIX calls whose errno ThrowErrno
 * turns into exceptions. OpenFile owns a descriptor, so that it is closed on the way out of a
 * failed call too. Replace depends on its order: write a temporary file, sync it, rename it over
 * the old one, then sync the folder. Whoever opens the file meanwhile gets the old bytes or the
 * new ones, not a mixture.
 */
#include "engine/io/Files.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void ThrowErrno(std::string_view action, const fs::path& path)
{
    // Saved first, because building the message may change errno.
    const int code = errno;
    throw std::system_error(code, std::generic_category(), fmt::format("cannot {} {}", action, path.string()));
}

// Does not throw when opening fails; the descriptor is negative then, and the caller has to look
// at it before errno changes.
class OpenFile {
public:
    OpenFile(const fs::path& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile()
    {
        if (descriptor >= 0)
            close(descriptor);
    }

    int descriptor;
};

void WriteDurably(const fs::path& path, std::string_view bytes)
{
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (file.descriptor < 0)
        ThrowErrno("create", path);
    // A write may take fewer bytes than it was given, so the rest goes into the next round. A
    // signal merely interrupts it.
    while (!bytes.empty()) {
        const ssize_t count = write(file.descriptor, bytes.data(), bytes.size());
        if (count >= 0)
            bytes.remove_prefix(static_cast<size_t>(count));
        else if (errno != EINTR)
            ThrowErrno("write", path);
    }
    // Without this, a power cut after the rename could leave the new name on bytes that never
    // reached the disk.
    if (fsync(file.descriptor) != 0)
        ThrowErrno("sync", path);
}

} // namespace

std::optional<std::string> Files::Read(const fs::path& file)
{
    const OpenFile source(file, O_RDONLY);
    if (source.descriptor < 0) {
        if (errno == ENOENT)
            return std::nullopt;
        ThrowErrno("open", file);
    }
    std::string bytes;
    std::array<char, 16384> block;
    // 0 ends the loop at the end of the file; an error is -1, which counts as true and is sorted
    // out inside.
    while (const ssize_t count = read(source.descriptor, block.data(), block.size())) {
        if (count > 0)
            bytes.append(block.data(), static_cast<size_t>(count));
        else if (errno != EINTR)
            ThrowErrno("read", file);
    }
    return bytes;
}

void Files::Replace(const fs::path& file, std::string_view bytes, void (*beforeSwap)())
{
    // Beside the target, because a rename cannot cross file systems.
    const fs::path temporary = file.string() + ".tmp";
    try {
        WriteDurably(temporary, bytes);
        if (beforeSwap)
            beforeSwap();
        if (rename(temporary.c_str(), file.c_str()) != 0)
            ThrowErrno("replace", file);
    } catch (const std::system_error&) {
        unlink(temporary.c_str());
        throw;
    }
    // The rename has happened either way, and not every file system can sync a folder.
    if (const OpenFile folder(fs::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY); folder.descriptor >= 0)
        fsync(folder.descriptor);
}

void Files::MakePrivateFolder(const fs::path& folder)
{
    std::error_code error;
    // True only for a folder made just now, so the permissions of an existing one are left alone.
    if (fs::create_directories(folder, error))
        fs::permissions(folder, fs::perms::owner_all, error);
    if (error)
        throw std::system_error(error, fmt::format("cannot make the folder {}", folder.string()));
}

fs::path Files::ProgramFolder()
{
    return fs::read_symlink("/proc/self/exe").parent_path();
}

FolderLock::FolderLock(const fs::path& folder)
{
    OpenFile opened(folder, O_RDONLY | O_DIRECTORY);
    if (opened.descriptor < 0)
        ThrowErrno("open", folder);
    // A file system without locks is no reason to refuse to play.
    if (flock(opened.descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw std::runtime_error(fmt::format("{} is in use by another copy of the game", folder.string()));
    // Taken out of `opened`, whose destructor would close it and so release the lock. Until here
    // that destructor is the cleanup, since ~FolderLock does not run when the constructor throws.
    descriptor = std::exchange(opened.descriptor, -1);
}

FolderLock::~FolderLock()
{
    close(descriptor);
}

TemporaryFolder::TemporaryFolder()
{
    // mkdtemp writes the name it chose over the X's, so it needs a buffer of its own.
    std::string name = fs::temp_directory_path() / "qelvarn-XXXXXX";
    if (!mkdtemp(name.data()))
        ThrowErrno("make the folder", name);
    path = name;
}

TemporaryFolder::~TemporaryFolder()
{
    // A destructor must not throw, so a failed removal is passed over.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

} // namespace qv
