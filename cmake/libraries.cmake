# The Debian libraries that Zuv stands on (packages.txt).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2)
# SDL opens ALSA itself; we link it only to route its error lines into our log.
pkg_check_modules(alsa REQUIRED IMPORTED_TARGET alsa)
# For surviving a window that is destroyed under SDL on X.
pkg_check_modules(x11 REQUIRED IMPORTED_TARGET x11)
pkg_check_modules(gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(stb REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(text REQUIRED IMPORTED_TARGET harfbuzz fontconfig libunibreak)
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(microhttpd REQUIRED IMPORTED_TARGET libmicrohttpd)

# The community service's database layer. Debian's SOCI has no CMake or pkg-config file of its own.
pkg_check_modules(sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(pq REQUIRED IMPORTED_TARGET libpq)
find_library(SOCI_CORE soci_core REQUIRED)
find_library(SOCI_SQLITE soci_sqlite3 REQUIRED)
find_library(SOCI_POSTGRESQL soci_postgresql REQUIRED)
add_library(soci INTERFACE)
target_link_libraries(soci INTERFACE ${SOCI_CORE} ${SOCI_SQLITE} ${SOCI_POSTGRESQL} PkgConfig::sqlite PkgConfig::pq
    ${CMAKE_DL_LIBS})
