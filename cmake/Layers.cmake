# Each layer is an object library: suite providers are static objects that an archive would drop.

# Where the library's own code finds its headers.
add_library(kiv_headers INTERFACE)
target_include_directories(kiv_headers INTERFACE ${PROJECT_SOURCE_DIR}
                                                 ${PROJECT_SOURCE_DIR}/include)

# kiv_add_layer(<name> [PLATFORM] [USES <library>...])
# Makes a layer of the sources in the current folder. A program has exactly one PLATFORM layer.
function(kiv_add_layer name)
  cmake_parse_arguments(arg "PLATFORM" "" "USES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  add_library(${name} OBJECT ${sources})
  target_link_libraries(${name} PUBLIC kiv_headers ${arg_USES})
  if(NOT arg_PLATFORM)
    set_property(GLOBAL APPEND PROPERTY KIV_LAYERS ${name})
  endif()
endfunction()

# kiv_link_layers(<target> PLATFORM <layer>)
# Links the whole library, over the given platform layer, into a target.
function(kiv_link_layers target)
  cmake_parse_arguments(arg "" "PLATFORM" "" ${ARGN})
  get_property(layers GLOBAL PROPERTY KIV_LAYERS)
  target_link_libraries(${target} PRIVATE ${layers} ${arg_PLATFORM} ${CMAKE_DL_LIBS})
endfunction()
