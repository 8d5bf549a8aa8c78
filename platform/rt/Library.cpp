/*
 * Wraps dlopen, dlsym and dlclose around a single handle. A load first drops the handle already
 * held, lookups answer nullptr until a load succeeds, and destruction or move assignment closes
 * what is held.
 */
#include "platform/rt/Library.h"

#include <dlfcn.h>

#include <cerrno>

#include "platform/rt/Cp1252.h"
#include "platform/rt/Paths.h"

namespace rt {

Library& Library::operator=(Library&& other) noexcept {
    if (this != &other) {
        unload();
        handle_ = other.handle_;
        // Emptying the source keeps its destructor from closing the handle that now belongs here.
        other.handle_ = nullptr;
    }
    return *this;
}

Library::~Library() { unload(); }

bool Library::load(std::string_view path) {
    unload();
    errorCode_ = 0;
    errorText_.clear();
    const std::string name = paths::toSystem(path);
    if (name.find('/') == std::string::npos) {
        errorCode_ = ENOENT;
        errorText_ = name + ": geen volledig pad";
        return false;
    }
    // Both error sources are cleared first, so what is read after a failed dlopen stems from this
    // attempt.
    errno = 0;
    ::dlerror();
    handle_ = ::dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_) return true;
    errorCode_ = errno;
    const char* Tekst = ::dlerror();
    errorText_ = Tekst ? Tekst : "";
    return false;
}

void* Library::symbol(std::string_view name) const {
    if (!handle_) return nullptr;
    return ::dlsym(handle_, std::string(name).c_str());
}

bool Library::unload() {
    if (!handle_) return false;
    const bool ok = ::dlclose(handle_) == 0;
    handle_ = nullptr;
    return ok;
}

}  // namespace rt
