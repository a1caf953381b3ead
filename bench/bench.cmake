# SPDX-License-Identifier: GPL-3.0-or-later
# Benchmarks against the floor of a bare Qt program. `make bench` configures a Release build in
# build-bench/ with VANTRIM_BENCH=ON, builds these and the program, and runs bench_run.
option(VANTRIM_BENCH "Build the benchmarks" OFF)

if(VANTRIM_BENCH)
  set(BENCH_DIR ${CMAKE_CURRENT_LIST_DIR})

  # The floor: a bare Qt window, nothing of the program's.
  add_executable(bench_floor_window ${BENCH_DIR}/floor_window.cpp)
  target_link_libraries(bench_floor_window PRIVATE Qt6::Widgets)

  # Measurements that need the program's window in-process.
  foreach(name bench_load bench_save)
    add_executable(${name} ${BENCH_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE vantrim_cli vantrim_gui vantrim_test_support)
    add_dependencies(${name} vantrim_assets)
  endforeach()

  # Save on a huge autoexec.cfg, in-process without a window, as the command line's --save runs it.
  add_executable(bench_own_lines ${BENCH_DIR}/bench_own_lines.cpp)
  target_link_libraries(bench_own_lines PRIVATE vantrim_core)

  # The runner: plain C++, it only starts the others and does the arithmetic.
  add_executable(bench_run ${BENCH_DIR}/bench_run.cpp)

  add_custom_target(bench_programs DEPENDS vantrim bench_floor_window bench_load bench_save bench_own_lines
                    bench_run)
endif()
