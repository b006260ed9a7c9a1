#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

/// Files on the player's machine. Failures throw std::system_error, whose message has the path and the reason.
namespace Files {

/// Empty when there is no such file.
std::optional<std::string> Read(const std::filesystem::path& file);
/// Replaces the file in one go, durably, readable by its owner alone. A failure leaves the old one as it was.
/// `beforeSwap` runs when the new bytes are safely on the disk and the old file is still in place.
void Replace(const std::filesystem::path& file, std::string_view bytes, void (*beforeSwap)() = nullptr);
/// Makes a folder that only its owner can enter, unless it exists.
void MakePrivateFolder(const std::filesystem::path& folder);

/// Where the running program is.
std::filesystem::path ProgramFolder();

} // namespace Files

/// Keeps other processes from using a folder for as long as it lives. Throws when one of them has it.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor;
};

/// A new, empty folder that is removed with all in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

} // namespace qv
