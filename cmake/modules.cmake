# ripple_module(NAME DIR [DEPS...]): an object library of every .cpp below DIR.
set(RIPPLE_MODULES "")
function(ripple_module name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  # A program's main lives beside its module but is not part of it.
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(target ripple_${name})
  if(sources)
    add_library(${target} OBJECT ${sources})
    target_compile_options(${target} PRIVATE ${RIPPLE_WARNINGS})
    target_precompile_headers(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src/pch.h)
    set(scope PUBLIC)
  else()
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${target} ${scope} ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${target} ${scope} ripple_deps)
  foreach(dep ${ARGN})
    target_link_libraries(${target} ${scope} ripple_${dep})
  endforeach()
  set(RIPPLE_MODULES ${RIPPLE_MODULES} ${target} PARENT_SCOPE)
endfunction()

# ripple_tests(NAME DIR): one GoogleTest program of every .cpp below DIR.
function(ripple_tests name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${RIPPLE_WARNINGS})
  target_precompile_headers(${name} REUSE_FROM ripple_test_pch)
  target_link_libraries(${name} PRIVATE ${RIPPLE_GAME} GTest::gtest GTest::gmock ripple_test_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1 WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "RIPPLE_CONTENT=${CMAKE_BINARY_DIR}/content;RIPPLE_SOURCE=${CMAKE_SOURCE_DIR}")
endfunction()

# ripple_game: what the modules ask of whatever builds on them (include folders,
# libraries), without their objects. Programs link ${RIPPLE_GAME}: every
# module's objects directly, so that types which register themselves from their
# own .cpp are never dropped by the linker, and no archive of the whole game is
# written again after each edit.
function(ripple_game_library)
  add_library(ripple_game INTERFACE)
  target_link_libraries(ripple_game INTERFACE ${RIPPLE_MODULES})
  set(RIPPLE_GAME ${RIPPLE_MODULES} PARENT_SCOPE)
endfunction()
