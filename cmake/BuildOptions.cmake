if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ ${CMAKE_CXX_COMPILER_VERSION} destroys temporaries inside co_await twice. "
        "Install clang-19 (scripts/build does) or use g++ 13 or newer.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")
if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()

find_program(TORVIK_CCACHE ccache)
if(TORVIK_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${TORVIK_CCACHE}")
endif()

# Designated initialisers that leave members at their defaults are the house style.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wnon-virtual-dtor -Wno-missing-field-initializers)

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    # clang 19 blames the caller of std::stable_sort for what libstdc++ 12 uses inside it.
    add_compile_options(-Wno-deprecated-declarations)
    include(CheckLinkerFlag)
    check_linker_flag(CXX -fuse-ld=lld TORVIK_HAS_LLD)
    if(TORVIK_HAS_LLD)
        add_link_options(-fuse-ld=lld)
    endif()
endif()

set(TORVIK_SANITIZE "" CACHE STRING "Sanitizers to build with, such as address,undefined or thread")
if(TORVIK_SANITIZE)
    add_compile_options(-fsanitize=${TORVIK_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${TORVIK_SANITIZE})
endif()

# The fuzzers live in the sanitizer build, so CI builds the libraries once for both. Coverage is added only to
# the floors whose readers they reach, which keeps the tests of the engine and the renderer at full speed.
option(TORVIK_FUZZ "Build the fuzzers (clang, with the address sanitizer)" OFF)
if(TORVIK_FUZZ AND (NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR NOT TORVIK_SANITIZE MATCHES "address"))
    message(FATAL_ERROR "TORVIK_FUZZ needs clang and -DTORVIK_SANITIZE=address,undefined")
endif()
set(TORVIK_FUZZ_COVERAGE -fsanitize-coverage=inline-8bit-counters,indirect-calls,trace-cmp,pc-table)
