# Helpers that give every layer folder the same shape: one static library made
# from the folder's sources and one GoogleTest executable under tests/<layer>.

set(PX_WARNINGS -Wall -Wextra)
if(PX_WERROR)
  list(APPEND PX_WARNINGS -Werror)
endif()

set(PX_SAN_FLAGS "")
if(PX_SANITIZE)
  set(PX_SAN_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
elseif(PX_TSAN)
  set(PX_SAN_FLAGS -fsanitize=thread -fno-omit-frame-pointer)
elseif(PX_FUZZ)
  # Coverage for libFuzzer in every library; the fuzz programs add the
  # fuzzer's own main when they link.
  set(PX_SAN_FLAGS -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
      -fno-sanitize-recover=undefined)
endif()

# Common settings shared by every target of the project.
add_library(px_options INTERFACE)
target_compile_options(px_options INTERFACE ${PX_WARNINGS} ${PX_SAN_FLAGS}
  # Line tables are all that sanitizer reports and profilers need, and they
  # cost much less to build than full debug information.
  $<$<CONFIG:RelWithDebInfo>:-g1>)
target_link_options(px_options INTERFACE ${PX_SAN_FLAGS})
target_include_directories(px_options INTERFACE ${PROJECT_SOURCE_DIR})

# Adds a layer folder when it exists (folders appear as the system grows).
macro(px_add_layer_dir name)
  if(EXISTS ${PROJECT_SOURCE_DIR}/${name}/CMakeLists.txt)
    add_subdirectory(${name})
  endif()
  if(PX_BUILD_TESTS AND EXISTS ${PROJECT_SOURCE_DIR}/tests/${name}/CMakeLists.txt)
    add_subdirectory(tests/${name} ${PROJECT_BINARY_DIR}/tests/${name})
  endif()
endmacro()

# px_add_layer(<name> [EXCLUDE subfolders...] [DEPENDS libs...])
# Builds px_<name> from every .cpp under the current folder, except those in
# the EXCLUDE subfolders (a program's entry, for instance).
function(px_add_layer name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(sub ${ARG_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${sub}/")
  endforeach()
  if(NOT srcs)
    # A layer whose folder holds no sources yet still links.
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/px_${name}_empty.cpp)
    file(WRITE ${stub} "")
    set(srcs ${stub})
  endif()
  file(GLOB_RECURSE hdrs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(sub ${ARG_EXCLUDE})
    list(FILTER hdrs EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${sub}/")
  endforeach()
  add_library(px_${name} STATIC ${srcs} ${hdrs})
  target_link_libraries(px_${name} PUBLIC px_options ${ARG_DEPENDS})
endfunction()

# px_add_layer_test(<name> [DEPENDS libs...])
# One GoogleTest executable for the layer; tests are named "<name>.<Suite>.<Test>".
function(px_add_layer_test name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT srcs)
    return()  # the glob above is re-checked at build time, so new tests appear
  endif()
  add_executable(test_${name} ${srcs})
  target_link_libraries(test_${name} PRIVATE px_${name} ${ARG_DEPENDS} GTest::gtest GTest::gtest_main px_options)
  target_compile_definitions(test_${name} PRIVATE
    PX_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
  # Test code is not what we measure: light optimisation and line tables
  # compile it several times faster (the libraries under test keep -O2).
  target_compile_options(test_${name} PRIVATE $<$<CONFIG:RelWithDebInfo>:-Og -g1>)
  gtest_discover_tests(test_${name}
    TEST_PREFIX "${name}."
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120
    PROPERTIES TIMEOUT 300)
endfunction()

# px_add_cluster(<folders...> DEPENDS libs...)
# The project-and-simulation folders call each other both ways, so their
# sources form one static library, px_cluster. Each folder keeps its own
# px_<folder> name (an interface target on the cluster) and its own test
# executable. A folder may hold a cluster.cmake with per-file options or extra
# dependencies of its own; it is included with px_cluster already defined.
function(px_add_cluster)
  cmake_parse_arguments(ARG "" "" "FOLDERS;DEPENDS" ${ARGN})
  set(srcs "")
  set(hdrs "")
  foreach(folder ${ARG_FOLDERS})
    file(GLOB_RECURSE fsrcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    file(GLOB_RECURSE fhdrs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h)
    list(APPEND srcs ${fsrcs})
    list(APPEND hdrs ${fhdrs})
  endforeach()
  if(NOT srcs)
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/px_cluster_empty.cpp)
    file(WRITE ${stub} "")
    set(srcs ${stub})
  endif()
  add_library(px_cluster STATIC ${srcs} ${hdrs})
  target_link_libraries(px_cluster PUBLIC px_options ${ARG_DEPENDS})
  foreach(folder ${ARG_FOLDERS})
    add_library(px_${folder} INTERFACE)
    target_link_libraries(px_${folder} INTERFACE px_cluster)
    if(EXISTS ${PROJECT_SOURCE_DIR}/${folder}/cluster.cmake)
      include(${PROJECT_SOURCE_DIR}/${folder}/cluster.cmake)
    endif()
  endforeach()
  if(PX_BUILD_TESTS)
    foreach(folder ${ARG_FOLDERS})
      if(EXISTS ${PROJECT_SOURCE_DIR}/tests/${folder}/CMakeLists.txt)
        add_subdirectory(${PROJECT_SOURCE_DIR}/tests/${folder} ${PROJECT_BINARY_DIR}/tests/${folder})
      endif()
    endforeach()
  endif()
endfunction()
