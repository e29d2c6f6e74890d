# Prefers clang unless the caller chose a compiler. Must run before project().
if(NOT DEFINED CMAKE_CXX_COMPILER AND NOT DEFINED ENV{CXX})
    find_program(TORVIK_CLANGXX NAMES clang++-19 clang++-18 clang++-17 clang++-16 clang++)
    if(TORVIK_CLANGXX)
        set(CMAKE_CXX_COMPILER "${TORVIK_CLANGXX}")
    endif()
endif()
