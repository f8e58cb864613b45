# Targets are made of whole folders, so that a new file needs no line here.

# Gives `target` the sources below FOLDERS, without the folders in EXCEPT, and links it with LINKS.
# A library leaves each main.cpp to its program.
function(zuv_fill_target target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;EXCEPT;SOURCES;LINKS;PRECOMPILE")
    set(sources)
    foreach(folder IN LISTS arg_FOLDERS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    foreach(folder IN LISTS arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL EXECUTABLE)
        list(FILTER sources EXCLUDE REGEX "(^|/)main\\.cpp$")
    endif()

    target_sources(${target} PRIVATE ${sources} ${arg_SOURCES})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${arg_LINKS} fmt::fmt spdlog::spdlog)

    list(LENGTH sources count)
    if(count GREATER 2)
        target_precompile_headers(${target} PRIVATE <algorithm> <array> <coroutine> <filesystem> <functional> <map>
            <memory> <optional> <span> <string> <unordered_map> <vector> <fmt/format.h> <spdlog/spdlog.h>
            ${arg_PRECOMPILE})
    endif()
endfunction()

set(ZUV_MATH_HEADERS <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(zuv_library name)
    add_library(${name} STATIC)
    zuv_fill_target(${name} ${ARGN})
endfunction()

function(zuv_program name)
    add_executable(${name})
    zuv_fill_target(${name} ${ARGN})
endfunction()

# Every test runs in a process of its own, so none sees the static state that another left behind.
function(zuv_tests name)
    zuv_program(zuv-test-${name} ${ARGN} LINKS zuv_test_support GTest::gmock GTest::gtest_main PRECOMPILE <gmock/gmock.h>)
    gtest_discover_tests(zuv-test-${name} TEST_PREFIX ${name}. NO_PRETTY_VALUES
        DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
