# A room is a set of files that may include only its own headers and those of the rooms that it uses.

# Expands patterns relative to the current folder. One that ends in "/" takes that folder and all below it.
function(parlour_glob result)
  set(files)
  foreach(pattern IN LISTS ARGN)
    if(pattern MATCHES "/$")
      file(GLOB_RECURSE found CONFIGURE_DEPENDS ${pattern}*.h ${pattern}*.cpp)
    else()
      file(GLOB found CONFIGURE_DEPENDS LIST_DIRECTORIES false ${pattern})
    endif()
    list(APPEND files ${found})
  endforeach()
  list(TRANSFORM files REPLACE "/\\./" "/")
  list(FILTER files INCLUDE REGEX "\\.(h|cpp)$")
  set(${result} ${files} PARENT_SCOPE)
endfunction()

# parlour_room(NAME SOURCES pattern... [EXCEPT pattern...] [USES target...] [PRIVATE target...] [PCH target])
#
# A file belongs to the first room that names it. Rooms are object libraries, so that views and stand-in areas, which
# register themselves, are never dropped by the linker.
function(parlour_room name)
  cmake_parse_arguments(ROOM "" "PCH" "SOURCES;EXCEPT;USES;PRIVATE" ${ARGN})
  parlour_glob(files ${ROOM_SOURCES})
  parlour_glob(excepted ${ROOM_EXCEPT})
  get_property(taken GLOBAL PROPERTY PARLOUR_FILES)
  list(REMOVE_ITEM files ${taken} ${excepted} "")
  set_property(GLOBAL APPEND PROPERTY PARLOUR_FILES ${files})
  set_property(GLOBAL APPEND_STRING PROPERTY PARLOUR_ROOMS "${name}|${ROOM_USES}|${files}\n")

  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE ${ROOM_USES})
  list(FILTER files INCLUDE REGEX "\\.cpp$")
  if(files)
    add_library(${name}_objects OBJECT EXCLUDE_FROM_ALL ${files})
    target_link_libraries(${name}_objects PRIVATE ${ROOM_USES} ${ROOM_PRIVATE})
    target_link_libraries(${name} INTERFACE $<TARGET_OBJECTS:${name}_objects>)
    foreach(library IN LISTS ROOM_PRIVATE)
      target_link_libraries(${name} INTERFACE $<LINK_ONLY:${library}>)
    endforeach()
    add_dependencies(${name} ${name}_objects)
    if(ROOM_PCH)
      target_precompile_headers(${name}_objects REUSE_FROM ${ROOM_PCH})
    endif()
  endif()
endfunction()

# parlour_program(NAME [EXCLUDE_FROM_ALL] SOURCES pattern... USES target... [PCH target])
function(parlour_program name)
  cmake_parse_arguments(PROGRAM "EXCLUDE_FROM_ALL" "PCH" "SOURCES;USES" ${ARGN})
  parlour_glob(files ${PROGRAM_SOURCES})
  if(NOT files)
    return()
  endif()
  add_executable(${name} ${files})
  set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ${PROGRAM_EXCLUDE_FROM_ALL})
  target_link_libraries(${name} PRIVATE ${PROGRAM_USES})
  target_compile_definitions(${name} PRIVATE PARLOUR_VERSION="${PROJECT_VERSION}")
  add_dependencies(${name} assets includes)
  if(PROGRAM_PCH)
    target_precompile_headers(${name} REUSE_FROM ${PROGRAM_PCH})
  endif()
endfunction()

# Fails the build on an include that points the wrong way. Call it after the last room.
function(parlour_check_includes)
  get_property(rooms GLOBAL PROPERTY PARLOUR_ROOMS)
  file(WRITE ${PROJECT_BINARY_DIR}/rooms.txt "${rooms}")
  add_custom_target(includes ALL
    COMMAND ${PARLOUR_PYTHON} ${PROJECT_SOURCE_DIR}/cmake/check_includes.py ${PROJECT_BINARY_DIR}/rooms.txt
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Checking the direction of includes")
endfunction()
