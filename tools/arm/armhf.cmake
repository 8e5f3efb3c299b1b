# Cross-builds for 32-bit ARM (armhf) with Debian's cross compiler. The libraries come from
# tools/arm/sysroot, unpacked into the build folder; tests run under qemu-arm.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)
set(CMAKE_C_COMPILER arm-linux-gnueabihf-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)
# The note that GCC 7 changed how some arguments pass on ARM is no fault of ours.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)

cmake_path(ABSOLUTE_PATH CMAKE_CURRENT_LIST_DIR NORMALIZE OUTPUT_VARIABLE here)
cmake_path(GET here PARENT_PATH tools)
cmake_path(GET tools PARENT_PATH source)
set(SPRINKLE_ARM_SYSROOT "${source}/build-armhf/sysroot"
    CACHE PATH "Where the armhf libraries are unpacked")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES SPRINKLE_ARM_SYSROOT)
if(NOT EXISTS "${SPRINKLE_ARM_SYSROOT}/.unpacked")
  execute_process(COMMAND "${CMAKE_CURRENT_LIST_DIR}/sysroot" "${SPRINKLE_ARM_SYSROOT}"
                  RESULT_VARIABLE unpacked)
  if(NOT unpacked EQUAL 0)
    message(FATAL_ERROR "Could not unpack the armhf libraries into ${SPRINKLE_ARM_SYSROOT}")
  endif()
endif()

# The C library and libstdc++ come with the compiler, in /usr/arm-linux-gnueabihf.
set(CMAKE_FIND_ROOT_PATH "${SPRINKLE_ARM_SYSROOT}" /usr/arm-linux-gnueabihf)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(SPRINKLE_QEMU_ARM qemu-arm REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${SPRINKLE_QEMU_ARM};-L;/usr/arm-linux-gnueabihf")
