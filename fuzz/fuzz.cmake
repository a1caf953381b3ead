# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzz targets for the readers of the game's files (items, autoexec and mapcycle) and of Steam's
# list of its libraries (vdf).
#
# The ordinary build makes a replayer of each target (the target's source with a small main that
# runs every file of a folder through it) and a test that replays the seed corpus fuzz/corpus/<name>.
# With VANTRIM_FUZZ=ON (clang only; `make fuzz` sets it up in build-fuzz/) the targets are built as
# libFuzzer programs fuzz_<name>, with AddressSanitizer and UndefinedBehaviorSanitizer.
#
# The committed corpus is kept small: to take in what a run found, merge by coverage alone into a
# fresh folder that starts with the current seeds, then replace fuzz/corpus/<name> with it:
#   build-fuzz/fuzz_<name> -merge=1 -use_counters=0 <fresh folder> build-fuzz/corpus/<name>
option(VANTRIM_FUZZ "Build the libFuzzer targets (clang)" OFF)

set(VANTRIM_FUZZ_TARGETS items autoexec mapcycle vdf)
set(FUZZ_DIR ${CMAKE_CURRENT_LIST_DIR})

if(VANTRIM_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "VANTRIM_FUZZ needs clang for -fsanitize=fuzzer")
  endif()
  set(FUZZ_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  # The code under test gets the coverage hooks libFuzzer steers by; its main comes with the targets.
  target_compile_options(vantrim_core PRIVATE -fsanitize=fuzzer-no-link ${FUZZ_SANITIZERS})
  foreach(name ${VANTRIM_FUZZ_TARGETS})
    add_executable(fuzz_${name} ${FUZZ_DIR}/fuzz_${name}.cpp ${FUZZ_DIR}/fuzz_check.h)
    target_link_libraries(fuzz_${name} PRIVATE vantrim_core)
    target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer ${FUZZ_SANITIZERS})
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer ${FUZZ_SANITIZERS})
  endforeach()
endif()

foreach(name ${VANTRIM_FUZZ_TARGETS})
  add_executable(fuzz_${name}_replay ${FUZZ_DIR}/fuzz_${name}.cpp ${FUZZ_DIR}/replay_main.cpp
                                     ${FUZZ_DIR}/fuzz_check.h)
  target_link_libraries(fuzz_${name}_replay PRIVATE vantrim_core)
  if(VANTRIM_FUZZ)
    target_compile_options(fuzz_${name}_replay PRIVATE ${FUZZ_SANITIZERS})
    target_link_options(fuzz_${name}_replay PRIVATE ${FUZZ_SANITIZERS})
  endif()
  add_test(NAME fuzz_corpus_${name} COMMAND fuzz_${name}_replay ${FUZZ_DIR}/corpus/${name})
endforeach()
