# Helpers that keep each module's CMakeLists to a line or two.

set(STRETCHY_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
    -Woverloaded-virtual -Wno-missing-field-initializers -Werror)
# g++ 12 at -O3 reports std::string appends as overlapping memcpy (GCC bug 105329), and, once
# the headers come precompiled, `std::string(...) + "..."` at -O1/-O2 as out of bounds or as an
# overflow (bug 105651): noise, not ours.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND STRETCHY_WARNINGS -Wno-restrict -Wno-array-bounds -Wno-stringop-overflow)
endif()
# The fuzz build uses clang, whose warnings differ from the g++ build's; g++ keeps them errors.
if(STRETCHY_FUZZ)
  list(APPEND STRETCHY_WARNINGS -Wno-error)
endif()

# Reflected classes register at static initialisation from the .cpp that holds their
# ENG_REGISTER line, and a static library normally drops object files nobody references, so a
# component named only in a content file would never register. Every executable therefore
# takes the object files of each of our modules it depends on (directly or through another
# module) as well as the archives: linking a module links, and registers, every class in it.
# (Whole-archive linking would say the same, but CMake repeats static libraries on the link
# line, and a repeated whole archive defines everything twice.)
function(stretchy_modules_of out)
  set(seen ${${out}})
  foreach(d ${ARGN})
    if(TARGET ${d} AND NOT d IN_LIST seen)
      get_target_property(deps ${d} STRETCHY_DEPS)
      if(NOT deps STREQUAL "deps-NOTFOUND")
        list(APPEND seen ${d})
        stretchy_modules_of(seen ${deps})
      endif()
    endif()
  endforeach()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# stretchy_link(<executable> <deps...>): links the deps and every module object under them.
function(stretchy_link target)
  target_link_libraries(${target} PRIVATE ${ARGN})
  set(modules)
  stretchy_modules_of(modules ${ARGN})
  foreach(m ${modules})
    get_target_property(type ${m} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      target_sources(${target} PRIVATE $<TARGET_OBJECTS:${m}>)
    endif()
  endforeach()
endfunction()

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
    target_link_libraries(${target} PUBLIC ${M_DEPS})
    target_compile_options(${target} PRIVATE ${STRETCHY_WARNINGS})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${M_DEPS})
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
  endif()
  set_property(TARGET ${target} PROPERTY STRETCHY_DEPS "${M_DEPS};")
endfunction()

# stretchy_test(<name> [GPU] [DEPS <targets...>])
# One test executable from every .cpp in the calling directory, registered with CTest.
function(stretchy_test name)
  cmake_parse_arguments(T "GPU" "TIMEOUT" "DEPS;LABELS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 600)
  endif()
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
  stretchy_link(${name} ${T_DEPS} stretchy_testkit GTest::gtest ${main} GTest::gmock Threads::Threads)
  # Test code itself needs no speed: -O1 in Release, while the game code it links stays at -O2.
  target_compile_options(${name} PRIVATE ${STRETCHY_WARNINGS} $<$<CONFIG:Release>:-O1>)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  stretchy_reuse_pch(stretchy_pch_test ${name})
  # An empty LABELS value would drop out of the property list and shift every pair after it
  # (ENVIRONMENT read as a label, TIMEOUT lost), so labels are only named when there are some.
  set(properties ENVIRONMENT "STRETCHY_CONTENT=${PROJECT_SOURCE_DIR}/content" TIMEOUT ${T_TIMEOUT})
  if(T_LABELS)
    list(APPEND properties LABELS "${T_LABELS}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
endfunction()

# Precompiled headers. Most of a game or test file's compile time goes on parsing the same
# standard library, reflection and engine headers, so a target can parse them once. The engine
# and platform files include less and compiled slower with the set than without, so they parse
# their own headers. One target
# owns each header set and the others reuse its .gch: GCC accepts a .gch only for the same flags,
# so the owners are compiled exactly like their users. A file that compiles with the header set
# must still include what it uses, as STRETCHY_PCH=OFF builds it without.
option(STRETCHY_PCH "Precompiled headers for the game and the tests" ON)
if(STRETCHY_FUZZ)
  set(STRETCHY_PCH OFF)  # clang's libFuzzer build: GCC's .gch files mean nothing to it
endif()
set(STRETCHY_PCH_COMMON
    <algorithm> <functional> <map> <memory> <string> <string_view> <unordered_map> <vector>
    <nlohmann/json.hpp>
    "${PROJECT_SOURCE_DIR}/engine/runtime/MonoBehaviour.h"
    "${PROJECT_SOURCE_DIR}/engine/runtime/GameObject.h"
    "${PROJECT_SOURCE_DIR}/engine/runtime/Transform.h"
    "${PROJECT_SOURCE_DIR}/engine/runtime/Debug.h"
    "${PROJECT_SOURCE_DIR}/engine/serialize/Reflect.h")

# stretchy_pch_owner(<name> <headers...>): an object library that only builds the header set,
# with the flags of our libraries (a test owner adds the test flags itself).
function(stretchy_pch_owner name)
  if(NOT STRETCHY_PCH)
    return()
  endif()
  set(dummy ${PROJECT_BINARY_DIR}/pch/${name}.cpp)
  if(NOT EXISTS ${dummy})
    file(WRITE ${dummy} "// Builds the ${name} precompiled headers; nothing links it.\n")
  endif()
  add_library(${name} OBJECT ${dummy})
  target_compile_options(${name} PRIVATE ${STRETCHY_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

# stretchy_reuse_pch(<owner> <targets...>): each target compiles with the owner's header set.
function(stretchy_reuse_pch owner)
  if(NOT STRETCHY_PCH)
    return()
  endif()
  foreach(t ${ARGN})
    get_target_property(type ${t} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      target_precompile_headers(${t} REUSE_FROM ${owner})
    endif()
  endforeach()
endfunction()
