// The data folder's lock: one running instance per data folder, so that two games never write the same save.
// It is an flock on a lock file in the folder, which the system releases when the process ends, however it
// ends; the file holds the process id of the instance that holds the lock, for the message of the next one.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <variant>

namespace app {

class DataFolderLock {
public:
    static constexpr const char* FileName = "quillory.lock";

    // Locks the folder, or gives the message naming the folder and the running instance (or the cause when the
    // lock file cannot be used). A refusal writes nothing.
    static std::variant<std::unique_ptr<DataFolderLock>, std::string> Acquire(const std::filesystem::path& folder);

    // Releases the lock and clears the id; the file stays (removing it would let a third instance lock another
    // file while a second still waits on this one).
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    explicit DataFolderLock(int descriptor) : m_Descriptor(descriptor) {}

    int m_Descriptor;
};

}  // namespace app
