#pragma once
// A shared library loaded by its full path and bound by export name: the stand-in for loading a DLL and
// asking for its procedures. Names are Windows-1252 and converted at the system call.
#include <string>
#include <string_view>

namespace rt {

class Library {
public:
    Library() = default;
    Library(Library&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Library& operator=(Library&& other) noexcept;
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    // Releases the library.
    ~Library();

    // Loads the file itself: a name without a folder is refused (the system would search its library
    // folders for it, where the caller means one file). False with errorCode() (the errno after the
    // attempt) and errorText() (the loader's own words) set. An earlier library is released first.
    bool load(std::string_view path);
    bool isLoaded() const { return handle_ != nullptr; }
    // The address of an export; nullptr when it is missing or nothing is loaded.
    void* symbol(std::string_view name) const;
    template <class F>
    F function(std::string_view name) const {
        return reinterpret_cast<F>(symbol(name));
    }
    // Releases the library; true when it was loaded and the release succeeded.
    bool unload();

    int errorCode() const { return errorCode_; }
    const std::string& errorText() const { return errorText_; }

private:
    void* handle_ = nullptr;
    int errorCode_ = 0;
    std::string errorText_;
};

}  // namespace rt
