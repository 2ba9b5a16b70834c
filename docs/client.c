#include <stdio.h>

#include "Tesmar.h"

static int OnOutside(void* context, const AHUExternaltempInfo* outside) {
    fprintf(context, "%d degrees outside\n", outside->temperature);
    return fflush(context) == 0;
}

int main(void) {
    static const TesmarCallbackTable callbacks = {.OnAHUExternaltempInfo = OnOutside};
    const IdentBlock me = {.vendorIndex = 22, .number = 1, .vehicleIndex = 57, .param6 = 4, .param7 = 150};
    int id = 0;
    if (Tesmar_Create(&id) != TESMAR_OK)
        return 1;
    Tesmar_RegisterCallbacks(id, &callbacks, stdout);
    const int result = Tesmar_Init(id, 3, 115200, &me);
    if (result == TESMAR_OK)
        getchar(); /* the link runs on its own thread until Enter */
    Tesmar_Remove(id);
    return result;
}
