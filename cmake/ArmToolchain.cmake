# 32-bit ARM with Debian's cross compiler; programs run under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_C_COMPILER arm-linux-gnueabihf-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm -L /usr/arm-linux-gnueabihf)

# The cross C library has no character-set converters; the programs take those of an armhf C library from
# CORVANE_ARM_GCONV_PATH (make test-arm unpacks Debian's there). Left empty, code page 949 is not converted.
if(CORVANE_ARM_GCONV_PATH)
    if(NOT EXISTS ${CORVANE_ARM_GCONV_PATH}/gconv-modules)
        message(FATAL_ERROR "No character-set converters in ${CORVANE_ARM_GCONV_PATH}; make test-arm unpacks "
                            "them there, and -DCORVANE_ARM_GCONV_PATH= goes without")
    endif()
    list(APPEND CMAKE_CROSSCOMPILING_EMULATOR -E GCONV_PATH=${CORVANE_ARM_GCONV_PATH})
endif()
