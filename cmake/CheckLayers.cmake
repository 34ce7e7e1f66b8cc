cmake_minimum_required(VERSION 3.25)
# Refuses an include that points up the layers. Run by the build (target check_layers) with
# -DSOURCE_DIR=<repository>. Each entry of LAYERS is "<folder>:<folders it may include>"; a folder may
# always include itself. game/'s folders are ordered bottom to top: core, host, data, restaurant, ui, phases
# (docs/ARCHITECTURE.md says why).
set(LAYERS
  "engine:"
  "framework:engine"
  "store:engine framework"
  "backends:engine framework"
  "game/core:engine framework"
  "game/host:engine framework game/core"
  "game/data:engine framework game/core game/host"
  "game/restaurant:engine framework game/core game/host game/data"
  "game/ui:engine framework game/core game/host game/data game/restaurant"
  "game/phases:engine framework game/core game/host game/data game/restaurant game/ui"
)
# Every folder that may be included at all, so that an include of one of them is recognised.
set(KNOWN engine framework store backends app game/core game/host game/data game/restaurant game/ui game/phases)

set(violations "")
foreach(entry IN LISTS LAYERS)
  string(REPLACE ":" ";" parts "${entry}")
  list(GET parts 0 folder)
  list(LENGTH parts count)
  set(allowed "${folder}")
  if(count GREATER 1)
    list(GET parts 1 below)
    string(REPLACE " " ";" below "${below}")
    list(APPEND allowed ${below})
  endif()
  file(GLOB_RECURSE files "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" path "${line}")
      set(target "")
      foreach(known IN LISTS KNOWN)
        string(LENGTH "${known}/" length)
        string(SUBSTRING "${path}" 0 ${length} head)
        if(head STREQUAL "${known}/")
          set(target "${known}")
        endif()
      endforeach()
      if(target STREQUAL "")
        continue()
      endif()
      list(FIND allowed "${target}" found)
      if(found EQUAL -1)
        file(RELATIVE_PATH relative "${SOURCE_DIR}" "${file}")
        string(APPEND violations "  ${relative}: #include \"${path}\" (${folder} may include only: ${allowed})\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  message(FATAL_ERROR "Includes that point up the layers:\n${violations}")
endif()
