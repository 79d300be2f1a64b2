# Third-party libraries, all from the system's packages (tools/packages.txt).
find_package(PkgConfig REQUIRED)
find_package(SDL2 REQUIRED)
find_package(Bullet REQUIRED)
find_package(OpenAL REQUIRED)
find_package(Freetype REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(pugixml REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(fmt REQUIRED)
find_package(CURL REQUIRED)
find_package(meshoptimizer REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(GLESV2 REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)
find_library(MBEDCRYPTO_LIBRARY mbedcrypto REQUIRED)

add_library(ripple_deps INTERFACE)
# libcurl is not linked: the HTTP client loads it at its first request (its header only).
target_include_directories(ripple_deps SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS} ${CURL_INCLUDE_DIRS} /usr/include/stb)
target_link_libraries(ripple_deps INTERFACE
  SDL2::SDL2 ${BULLET_LIBRARIES} OpenAL::OpenAL Freetype::Freetype SQLite::SQLite3
  pugixml::pugixml nlohmann_json::nlohmann_json fmt::fmt
  meshoptimizer::meshoptimizer PkgConfig::GLESV2 PkgConfig::EGL ${MBEDCRYPTO_LIBRARY}
  ${CMAKE_DL_LIBS} Threads::Threads)
target_compile_definitions(ripple_deps INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)
