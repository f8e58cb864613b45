# How every file is compiled and linked.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 warns falsely about std::string concatenation (restrict) and std::variant (maybe-uninitialized).
    add_compile_options(-Wshadow=local -Wno-restrict -Wno-maybe-uninitialized)
endif()

# Stored solutions must replay to the tick on every machine, so no operation may be fused or reordered.
add_compile_options(-ffp-contract=off)

if(ZUV_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

if(ZUV_FUZZ)
    # Every library carries the fuzzer's coverage; only the programs under fuzz/ link its main. Clang 14 cannot
    # place the check of indirect calls' types beside the coverage counters of a coroutine, so that check is left out.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow -fno-sanitize=function
                        -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let checkouts in different folders share the cache; the rest lets it take precompiled headers.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    # By default mold returns while a child of its own still holds the program open, and a build step that runs the
    # program at once, such as the sound rendering, can then fail with "Text file busy".
    add_link_options(-fuse-ld=mold -Wl,--no-fork)
endif()
add_link_options(-Wl,--as-needed)
