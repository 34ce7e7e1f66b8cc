// The data folder's lock file: flock, and the holder's process id written into it.
#include "app/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace app {

namespace {

// The first line of the lock file: the holder's process id as it wrote it; empty when it is not there yet.
std::string HolderId(int descriptor) {
    char buffer[32] = {};
    const ssize_t count = pread(descriptor, buffer, sizeof buffer - 1, 0);
    std::string text(buffer, count > 0 ? static_cast<std::size_t>(count) : 0);
    text = text.substr(0, text.find('\n'));
    return text.find_first_not_of("0123456789") == std::string::npos ? text : std::string();
}

}  // namespace

std::variant<std::unique_ptr<DataFolderLock>, std::string> DataFolderLock::Acquire(
    const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / FileName;
    const std::string cannot = "cannot lock the data folder '" + folder.string() + "' with '" + file.string() + "': ";
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) return cannot + std::strerror(errno);
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error != EWOULDBLOCK) {
            close(descriptor);
            return cannot + std::strerror(error);
        }
        const std::string holder = HolderId(descriptor);
        close(descriptor);
        return "the data folder '" + folder.string() + "' is in use by another running instance" +
               (holder.empty() ? std::string() : " (process " + holder + ")") +
               "; only one instance may use a data folder at a time";
    }
    const std::string id = std::to_string(getpid()) + "\n";
    if (ftruncate(descriptor, 0) != 0 ||
        pwrite(descriptor, id.data(), id.size(), 0) != static_cast<ssize_t>(id.size())) {
        const int error = errno;
        close(descriptor);
        return cannot + std::strerror(error);
    }
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(descriptor));
}

// The holder's id is cleared while the lock is still held; a killed holder leaves it, read only under its lock.
DataFolderLock::~DataFolderLock() {
    if (ftruncate(m_Descriptor, 0) != 0) {
        // The stale id is harmless: it is read only while the lock is held, and then it is the holder's.
    }
    close(m_Descriptor);
}

}  // namespace app
