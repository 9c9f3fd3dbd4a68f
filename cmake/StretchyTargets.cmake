# Helpers that keep each module's CMakeLists to a line or two.

set(STRETCHY_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
    -Woverloaded-virtual -Wno-missing-field-initializers -Werror)
# g++ 12 at -O3 reports std::string appends as overlapping memcpy (GCC bug 105329): noise, not ours.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND STRETCHY_WARNINGS -Wno-restrict)
endif()

# stretchy_module(<target> DIR <dir> [EXTRA_DIRS <dirs...>] [DEPS <targets...>] [EXCLUDE <subdirs...>])
# A static library of every .cpp under <dir>; headers are included as "engine/..." etc.
function(stretchy_module target)
  cmake_parse_arguments(M "" "DIR" "DEPS;EXCLUDE;EXTRA_DIRS" ${ARGN})
  if(NOT M_DIR)
    set(M_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${M_DIR}/*.cpp)
  foreach(ex ${M_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${M_DIR}/${ex}/")
  endforeach()
  foreach(extra ${M_EXTRA_DIRS})
    file(GLOB_RECURSE more CONFIGURE_DEPENDS ${extra}/*.cpp)
    list(APPEND sources ${more})
  endforeach()
  if(sources)
    add_library(${target} STATIC ${sources})
    if(NOT target MATCHES "^stretchy_")
      set_property(GLOBAL APPEND PROPERTY STRETCHY_STATIC_MODULES ${target})
    endif()
    target_link_libraries(${target} PUBLIC ${M_DEPS})
    target_compile_options(${target} PRIVATE ${STRETCHY_WARNINGS})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${M_DEPS})
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
  endif()
endfunction()

# stretchy_test(<name> [WHOLE] [GPU] [DEPS <targets...>])
# One test executable from every .cpp in the calling directory, registered with CTest.
function(stretchy_test name)
  cmake_parse_arguments(T "WHOLE;GPU" "" "DEPS;LABELS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()  # a folder whose tests are not written yet
  endif()
  add_executable(${name} ${sources})
  set(main GTest::gtest_main)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/Main.cpp)
    set(main "")  # the folder brings its own main()
  elseif(T_GPU)
    set(main "")  # tests that draw keep the GL driver out of the leak check
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/main/GpuTestMain.cpp)
  endif()
  target_link_libraries(${name} PRIVATE ${T_DEPS} stretchy_testkit GTest::gtest ${main} GTest::gmock Threads::Threads)
  if(T_WHOLE)
    stretchy_link_registrations(${name})  # the test loads scene files naming any component
  endif()
  target_compile_options(${name} PRIVATE ${STRETCHY_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS "${T_LABELS}" ENVIRONMENT "STRETCHY_CONTENT=${PROJECT_SOURCE_DIR}/content")
endfunction()

# Components register themselves for scene files at static initialisation, and a static
# library drops object files nobody references. Executables that load content therefore take
# every module's objects directly (the archives still satisfy everything else).
function(stretchy_link_registrations target)
  get_property(modules GLOBAL PROPERTY STRETCHY_STATIC_MODULES)
  foreach(m ${modules})
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:${m}>)
  endforeach()
  target_link_libraries(${target} PRIVATE game platform engine)
endfunction()
