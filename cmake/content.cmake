# Content build: every source under content/ compiles into ${CMAKE_BINARY_DIR}/content/, one process
# per file (so Ninja runs them in parallel) and only when the source or what it reads has changed
# (the compilers write depfiles naming the rigs and clip sets they read).
#
# ripple_content_rule(GLOB PATTERN... TOOL TARGET OUTPUT_EXT EXT [STRIP_EXT EXT] [UNLESS SIBLING_EXT]
#                     [AFTER OUTPUT...])
#   Compiles each matching source with `TOOL SOURCE -o OUTPUT --content DIR --depfile FILE`.
#   The output keeps the source's path below content/, with STRIP_EXT (default: the source's last
#   extension) replaced by OUTPUT_EXT. With UNLESS, a source is skipped when a file of the same name
#   with SIBLING_EXT lies beside it (a hand-made model replaces its recipe). AFTER names built
#   content the sources read (pictures of models), so it is built first.
set(RIPPLE_CONTENT_SOURCE ${CMAKE_SOURCE_DIR}/content)
set(RIPPLE_CONTENT_OUTPUT ${CMAKE_BINARY_DIR}/content)
set_property(GLOBAL PROPERTY RIPPLE_CONTENT_OUTPUTS "")

function(ripple_content_rule)
  cmake_parse_arguments(R "" "TOOL;OUTPUT_EXT;STRIP_EXT;UNLESS" "GLOB;AFTER" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${R_GLOB})
  set(outputs "")
  foreach(src ${sources})
    if(R_UNLESS)
      string(REGEX REPLACE "\\.[^.]*$" "${R_UNLESS}" sibling ${src})
      if(EXISTS ${sibling})
        continue()
      endif()
    endif()
    file(RELATIVE_PATH rel ${RIPPLE_CONTENT_SOURCE} ${src})
    if(R_STRIP_EXT)
      string(REGEX REPLACE "${R_STRIP_EXT}$" "${R_OUTPUT_EXT}" rel_out ${rel})
    else()
      string(REGEX REPLACE "\\.[^.]*$" "${R_OUTPUT_EXT}" rel_out ${rel})
    endif()
    set(out ${RIPPLE_CONTENT_OUTPUT}/${rel_out})
    set(dep ${CMAKE_BINARY_DIR}/content-deps/${rel_out}.d)
    add_custom_command(
      OUTPUT ${out}
      COMMAND $<TARGET_FILE:${R_TOOL}> ${src} -o ${out} --content ${RIPPLE_CONTENT_SOURCE} --depfile ${dep}
      DEPENDS ${src} ${R_TOOL} ${R_AFTER}
      DEPFILE ${dep}
      COMMENT "Content ${rel}"
      VERBATIM)
    list(APPEND outputs ${out})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY RIPPLE_CONTENT_OUTPUTS ${outputs})
endfunction()

# Models, clip sets and animator controllers.
if(TARGET assetc_model)
  ripple_content_rule(GLOB ${RIPPLE_CONTENT_SOURCE}/models/*.xml TOOL assetc_model OUTPUT_EXT .glb UNLESS .glb)
  ripple_content_rule(GLOB ${RIPPLE_CONTENT_SOURCE}/models/*.glb TOOL assetc_model OUTPUT_EXT .glb)
  ripple_content_rule(GLOB ${RIPPLE_CONTENT_SOURCE}/animation/*.clips TOOL assetc_model OUTPUT_EXT .clips.json)
  ripple_content_rule(GLOB ${RIPPLE_CONTENT_SOURCE}/animation/*.ctrl TOOL assetc_model OUTPUT_EXT .controller.json)
endif()

# Sprite atlases: SVG drawings, emoji and pictures of the models built above.
if(TARGET assetc_sprite)
  get_property(ripple_built_models GLOBAL PROPERTY RIPPLE_CONTENT_OUTPUTS)
  list(FILTER ripple_built_models INCLUDE REGEX "\\.glb$")
  ripple_content_rule(GLOB ${RIPPLE_CONTENT_SOURCE}/sprites/*.atlas TOOL assetc_sprite OUTPUT_EXT .atlas.json
                      AFTER ${ripple_built_models})
endif()

# Skies: an SVG picture each, drawn whole (the sky samples it across its dome).
if(TARGET assetc_sprite)
  ripple_content_rule(GLOB ${RIPPLE_CONTENT_SOURCE}/skies/*.svg TOOL assetc_sprite OUTPUT_EXT .png)
endif()

# Music scores and effect recipes.
if(TARGET assetc_audio)
  ripple_content_rule(GLOB ${RIPPLE_CONTENT_SOURCE}/sounds/*.score ${RIPPLE_CONTENT_SOURCE}/sounds/*.sfx
                      TOOL assetc_audio OUTPUT_EXT .wav)
endif()

# Scenes, templates, tables and materials are read as they are written.
function(ripple_content_copy)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  set(outputs "")
  foreach(src ${sources})
    file(RELATIVE_PATH rel ${RIPPLE_CONTENT_SOURCE} ${src})
    set(out ${RIPPLE_CONTENT_OUTPUT}/${rel})
    add_custom_command(OUTPUT ${out} COMMAND ${CMAKE_COMMAND} -E copy_if_different ${src} ${out}
                       DEPENDS ${src} COMMENT "Content ${rel}" VERBATIM)
    list(APPEND outputs ${out})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY RIPPLE_CONTENT_OUTPUTS ${outputs})
endfunction()
ripple_content_copy(${RIPPLE_CONTENT_SOURCE}/scenes/*.xml ${RIPPLE_CONTENT_SOURCE}/templates/*.xml
                    ${RIPPLE_CONTENT_SOURCE}/tables/*.xml ${RIPPLE_CONTENT_SOURCE}/data/*.xml
                    ${RIPPLE_CONTENT_SOURCE}/materials/*.xml)

# Add the rules of other kinds of content above this line.
get_property(ripple_content_outputs GLOBAL PROPERTY RIPPLE_CONTENT_OUTPUTS)
add_custom_target(content ALL DEPENDS ${ripple_content_outputs})
# Road pieces are content too; their rule lives beside their compiler.
if(TARGET roads)
  add_dependencies(content roads)
endif()
