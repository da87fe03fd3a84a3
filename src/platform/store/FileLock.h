// An advisory lock on a lock file (flock), held for the lifetime of the object.
#pragma once
#include <string>

namespace plat {

class FileLock {
public:
    // Blocks until the exclusive lock on `path` is held (the file is created, 0600, if missing).
    explicit FileLock(const std::string& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace plat
