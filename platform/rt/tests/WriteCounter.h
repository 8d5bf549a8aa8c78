#pragma once
// The writes of one file while the counter lives, as the system saw them (inotify on its folder), for the tests
// and benchmarks that count how often a file is written: a save that renames a new file onto the name is one
// write (the close that follows belongs to the new file, written under another name), and so is a write in
// place, which modifies the file under its own name and closes it. The system joins an event to an identical
// one just before it; the close after each rename keeps two renames apart, so that each is seen.
#include <sys/inotify.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

namespace rt::testing {

class WriteCounter {
public:
    explicit WriteCounter(const std::filesystem::path& file) : name_(file.filename().string()) {
        fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        const uint32_t events = IN_MOVED_TO | IN_MODIFY | IN_CLOSE_WRITE;
        if (fd_ >= 0 && ::inotify_add_watch(fd_, file.parent_path().c_str(), events) < 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~WriteCounter() {
        if (fd_ >= 0) ::close(fd_);
    }
    WriteCounter(const WriteCounter&) = delete;
    WriteCounter& operator=(const WriteCounter&) = delete;

    // False when the folder cannot be watched, or events were lost (the system's queue ran over): the count
    // is then no count.
    bool ok() {
        collect();
        return fd_ >= 0 && !overflowed_;
    }
    // The writes since the counter was made.
    int count() {
        collect();
        return count_;
    }

private:
    void collect() {
        if (fd_ < 0) return;
        alignas(inotify_event) char buffer[8192];
        for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;)
            for (char* p = buffer; p < buffer + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                if (e->mask & IN_Q_OVERFLOW) overflowed_ = true;
                if (e->len && name_ == e->name) {
                    if (e->mask & IN_MOVED_TO) ++count_;
                    if (e->mask & IN_MODIFY) modifiedInPlace_ = true;
                    if ((e->mask & IN_CLOSE_WRITE) && std::exchange(modifiedInPlace_, false)) ++count_;
                }
                p += sizeof(inotify_event) + e->len;
            }
    }

    std::string name_;
    int fd_ = -1;
    int count_ = 0;
    bool overflowed_ = false;
    bool modifiedInPlace_ = false;  // modified under its own name since its last close
};

}  // namespace rt::testing
