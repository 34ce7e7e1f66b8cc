# quillory_layer(NAME DIR DEPS...): a static library of every .cpp below DIR, public include root at the
# repository top (so code includes "engine/game_object.h"), linked to DEPS.
function(quillory_layer name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()
