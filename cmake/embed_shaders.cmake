# Turns content/shaders/*.glsl into one C++ source, so that every program
# finds its shaders without a content folder. Run as a script:
#   cmake -DSHADER_DIR=... -DOUTPUT=... -P embed_shaders.cmake
if(CMAKE_SCRIPT_MODE_FILE)
  file(GLOB shaders ${SHADER_DIR}/*.glsl)
  list(SORT shaders)
  set(body "// Generated from content/shaders; do not edit.\n#include <string_view>\n#include <utility>\n\n")
  string(APPEND body "extern const std::pair<std::string_view, std::string_view> kShaderSources[];\n")
  string(APPEND body "const std::pair<std::string_view, std::string_view> kShaderSources[] = {\n")
  foreach(path ${shaders})
    get_filename_component(name ${path} NAME)
    file(READ ${path} text)
    string(APPEND body "    {\"${name}\", R\"glsl(${text})glsl\"},\n")
  endforeach()
  string(APPEND body "    {{}, {}},\n};\n")
  file(WRITE ${OUTPUT} "${body}")
  return()
endif()

file(GLOB shader_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/shaders/*.glsl)
set(shader_source ${CMAKE_BINARY_DIR}/generated/shader_sources.cpp)
add_custom_command(OUTPUT ${shader_source}
  COMMAND ${CMAKE_COMMAND} -DSHADER_DIR=${CMAKE_SOURCE_DIR}/content/shaders -DOUTPUT=${shader_source}
          -P ${CMAKE_SOURCE_DIR}/cmake/embed_shaders.cmake
  DEPENDS ${shader_files} ${CMAKE_SOURCE_DIR}/cmake/embed_shaders.cmake
  COMMENT "Embedding shaders")
target_sources(ripple_engine PRIVATE ${shader_source})
