// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "primes/rules/sieve_library.h"

#include <primesieve.h>

#include <dlfcn.h>

namespace primes {

namespace {
// Two levels, so that NS_TEXT expands its argument, such as PRIMESIEVE_VERSION_MAJOR, to its value
// before NS_TEXT_OF turns it into a string literal; with one level the macro's own name would
// become the text.
#define NS_TEXT_OF(x) #x
#define NS_TEXT(x) NS_TEXT_OF(x)

// Stores the symbol cast to the pointer type F and reports whether it was found, so the lookups
// can chain with && and stop at the first one missing.
template <class F> bool find(void* library, const char* name, F& function) {
    function = reinterpret_cast<F>(dlsym(library, name));
    return function != nullptr;
}
} // namespace

const char* sieveLibraryFile() {
    // The library's file name changes with its major version, as its header's does.
    return "libprimesieve.so." NS_TEXT(PRIMESIEVE_VERSION_MAJOR);
}

std::optional<SieveLibrary> loadSieveLibrary(const char* file) {
    // RTLD_NOW resolves every symbol at load, so a broken library fails here and not at a later
    // call; RTLD_LOCAL keeps its symbols out of the program's global namespace.
    void* library = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return std::nullopt;
    SieveLibrary functions{};
    if (find(library, "primesieve_init", functions.init) &&
        find(library, "primesieve_free_iterator", functions.freeIterator) &&
        find(library, "primesieve_jump_to", functions.jumpTo) &&
        find(library, "primesieve_generate_next_primes", functions.generateNextPrimes))
        return functions;
    // Closed only when a function is missing; once all four are found the library stays open,
    // since the returned pointers point into it.
    dlclose(library);
    return std::nullopt;
}

const SieveLibrary* sieveLibrary() {
    // A function-local static, initialised once even across threads: a failed load is not tried
    // again and every later call gets nullptr.
    static const std::optional<SieveLibrary> library = loadSieveLibrary(sieveLibraryFile());
    return library ? &*library : nullptr;
}

} // namespace primes
