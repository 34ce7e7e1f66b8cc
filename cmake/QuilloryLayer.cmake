# quillory_layer(NAME DIR DEPS...): a static library of every .cpp below DIR, public include root at the
# repository top (so code includes "engine/game_object.h"), linked to DEPS. A folder without sources yet
# gives an interface library, so the tree builds while a layer is still empty.
function(quillory_layer name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()
