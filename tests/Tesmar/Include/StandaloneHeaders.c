/* Built as C11 with nothing but the public folder to include from. */
#include <Tesmar.h>
#include <TesmarValidators.h>
