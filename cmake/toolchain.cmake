# Compiler, linker and cache settings shared by every target.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

set(RIPPLE_WARNINGS -Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers)

option(RIPPLE_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
if(RIPPLE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# mold links fast, but its 1.10 aborts instead of naming an undefined symbol in
# sanitizer builds; those link with the system linker.
# Every program carries the whole game's debug information; compressed, a
# build folder takes half the disk. zstd packs tighter than zlib in less than
# half the time, and the debugger reads it.
find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM AND NOT RIPPLE_SANITIZE)
  add_link_options(-fuse-ld=mold -Wl,--compress-debug-sections=zstd)
else()
  add_link_options(-Wl,--compress-debug-sections=zlib)
endif()

# Most programs link the whole game library; with debug information a link
# takes up to 3 GiB, so links share a pool sized by memory while compiles use
# every core.
cmake_host_system_information(RESULT RIPPLE_MEMORY_MIB QUERY TOTAL_PHYSICAL_MEMORY)
math(EXPR RIPPLE_LINK_JOBS "${RIPPLE_MEMORY_MIB} / 6144")
if(RIPPLE_LINK_JOBS LESS 1)
  set(RIPPLE_LINK_JOBS 1)
endif()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS ripple_link=${RIPPLE_LINK_JOBS})
set(CMAKE_JOB_POOL_LINK ripple_link)
