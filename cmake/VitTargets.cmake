# One library per folder: every .cpp directly in the folder (tests/ excluded).
# QT: the library is a Qt library and compiles with the Qt precompiled header.
function(vit_library name)
  cmake_parse_arguments(A "QT" "" "DEPS;PUBLIC_DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    set(srcs ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${A_PUBLIC_DEPS} PRIVATE ${A_DEPS})
  # The header check compiles a folder's headers with the precompiled header of the folder's kind.
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(A_QT)
    set_property(GLOBAL APPEND PROPERTY VIT_HEADER_FOLDERS "${folder}/=qt=${name}")
  else()
    set_property(GLOBAL APPEND PROPERTY VIT_HEADER_FOLDERS "${folder}/=rt=${name}")
  endif()
  if(A_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    vit_pch(${name} QT)
  else()
    vit_pch(${name})
  endif()
endfunction()

# Precompiled headers: the standard library, Qt and GoogleTest headers cost seconds in every file that
# includes them. Only those go in: our own headers change too often to be worth it. Targets of one kind
# share one header (REUSE_FROM), so it is compiled once per kind instead of once per target.
function(vit_pch name)
  cmake_parse_arguments(A "QT;TEST" "" "" ${ARGN})
  # Test code (what compiles with the test header) is optimised as VIT_TEST_OPTIMIZE says; the header of
  # its kind is made with the same flag, since a header made with another optimisation is not used.
  if(A_TEST AND VIT_TEST_OPTIMIZE)
    target_compile_options(${name} PRIVATE ${VIT_TEST_OPTIMIZE})
  endif()
  if(NOT VIT_PCH)
    return()
  endif()
  set(kind pch)
  set(headers <algorithm> <array> <cstdint> <functional> <map> <memory> <optional> <string> <string_view>
      <vector>)
  if(A_QT)
    string(APPEND kind _qt)
    list(APPEND headers <QApplication> <QWidget> <QPainter> <QTimer> <QPointer> <QLabel> <QLineEdit>
         <QPushButton> <QFontMetrics> <QImage> <QEvent> <QKeyEvent> <QMouseEvent>)
  endif()
  if(A_TEST)
    string(APPEND kind _test)
    list(APPEND headers <gtest/gtest.h> <gmock/gmock.h>)
    if(A_QT)
      list(APPEND headers <QTest>)
    endif()
  endif()
  # The donor of each kind is a tiny library of its own: a header reused from a real target would have to
  # wait for that target's generated sources and compile options.
  set(donor vit_${kind})
  if(NOT TARGET ${donor})
    add_library(${donor} STATIC ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
    set_target_properties(${donor} PROPERTIES UNITY_BUILD OFF)
    if(A_QT)
      # Every Qt module any target uses: a target defining a module macro the header lacks cannot use it.
      target_link_libraries(${donor} PUBLIC Qt6::Widgets Qt6::PrintSupport Qt6::Network)
    endif()
    if(A_TEST)
      target_link_libraries(${donor} PUBLIC GTest::gtest GTest::gmock)
      if(A_QT)
        target_link_libraries(${donor} PUBLIC Qt6::Test)
      endif()
    endif()
    if(A_TEST AND VIT_TEST_OPTIMIZE)
      target_compile_options(${donor} PRIVATE ${VIT_TEST_OPTIMIZE})
    endif()
    target_precompile_headers(${donor} PRIVATE ${headers})
  endif()
  target_precompile_headers(${name} REUSE_FROM ${donor})
  # The reused header carries the donor's usage requirements; the target needs them to compile with it.
  target_link_libraries(${name} PRIVATE $<BUILD_INTERFACE:${donor}>)
endfunction()

# Test support shared by the test binaries of several folders (a test main form, fixtures): compiled once
# as a library instead of once in every binary that uses it.
function(vit_test_support name)
  cmake_parse_arguments(A "QT" "" "SOURCES;DEPS" ${ARGN})
  if(NOT VIT_TESTS)
    return()
  endif()
  add_library(${name} STATIC ${A_SOURCES})
  target_link_libraries(${name} PUBLIC ${A_DEPS} GTest::gtest GTest::gmock)
  if(A_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    vit_pch(${name} QT TEST)
  else()
    vit_pch(${name} TEST)
  endif()
endfunction()

# One test binary per folder: every .cpp in the folder's tests/ (but the EXCLUDE files, which a support
# library of the folder compiles). BATCH: the tests one process runs when ctest runs them in batches
# (VIT_TEST_BATCH), chosen so that a full batch takes about half a minute on one core.
function(vit_tests name)
  cmake_parse_arguments(A "GUI" "BATCH" "DEPS;EXCLUDE" ${ARGN})
  if(NOT VIT_TESTS)
    return()
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  foreach(x ${A_EXCLUDE})
    list(REMOVE_ITEM srcs ${CMAKE_CURRENT_SOURCE_DIR}/tests/${x})
  endforeach()
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  if(VIT_TEST_UNITY_BATCH)
    set_target_properties(${name} PROPERTIES UNITY_BUILD_BATCH_SIZE ${VIT_TEST_UNITY_BATCH})
  endif()
  target_link_libraries(${name} PRIVATE ${A_DEPS} vit_testpaths GTest::gtest GTest::gmock)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  if(A_GUI)
    set_property(GLOBAL APPEND PROPERTY VIT_HEADER_FOLDERS "${folder}/=qt_test=")
  else()
    set_property(GLOBAL APPEND PROPERTY VIT_HEADER_FOLDERS "${folder}/=rt_test=")
  endif()
  if("print_capture" IN_LIST A_DEPS AND TARGET print_capture_breedte)
    target_link_libraries(${name} PRIVATE print_capture_breedte)
  endif()
  set(env "VIT_TESTING=1")
  if(A_GUI)
    # GUI tests need the application object before the first widget: the Qt layer's test main makes it.
    target_link_libraries(${name} PRIVATE vitqt_testmain Qt6::Test)
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
    vit_pch(${name} QT TEST)
  else()
    # The program's locale before the first test: the run-time layer's test main sets it.
    target_link_libraries(${name} PRIVATE vitrt_testmain)
    vit_pch(${name} TEST)
  endif()
  get_property(before DIRECTORY PROPERTY TEST_INCLUDE_FILES)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "${env}")
  # ctest registers the tests one by one, or in batches when VIT_TEST_BATCH is set (VitTestBatches.cmake):
  # the file gtest_discover_tests added is included by ours instead. A GUI test builds windows and costs
  # more than a plain one, whose process start costs more than the test.
  get_property(after DIRECTORY PROPERTY TEST_INCLUDE_FILES)
  if(before)
    list(REMOVE_ITEM after ${before})
  endif()
  if(A_BATCH)
    set(batch ${A_BATCH})
  elseif(A_GUI)
    set(batch 150)
  else()
    set(batch 1000)
  endif()
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_vit_include.cmake)
  file(GENERATE OUTPUT ${include_file} CONTENT
       "set(vit_exe [=[$<TARGET_FILE:${name}>]=])\n\
set(vit_name [=[${name}]=])\n\
set(vit_batch ${batch})\n\
set(vit_env [=[${env}]=])\n\
set(vit_dir [=[${CMAKE_CURRENT_BINARY_DIR}]=])\n\
set(vit_cmake [=[${CMAKE_COMMAND}]=])\n\
set(vit_self [=[${include_file}]=])\n\
set(vit_each [=[${after}]=])\n\
include([=[${PROJECT_SOURCE_DIR}/cmake/VitTestBatches.cmake]=])\n")
  set_property(DIRECTORY PROPERTY TEST_INCLUDE_FILES ${before} ${include_file})
endfunction()
