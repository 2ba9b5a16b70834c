// A library with one of Halvern's exports. Nobody should call into a library like that.

#include <cstdlib>

extern "C" [[gnu::visibility("default")]] int Tesmar_Create(int*) {
    std::abort();
}
