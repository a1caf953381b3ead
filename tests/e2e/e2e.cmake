# SPDX-License-Identifier: GPL-3.0-or-later
# The end-to-end test: the built program on a real X display (Xvfb), driven with xdotool the way a
# person uses it. It skips (exit 77) only where no X server can be started.
add_test(NAME e2e_xvfb
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/run.sh $<TARGET_FILE:vantrim> ${CMAKE_SOURCE_DIR})
set_tests_properties(e2e_xvfb PROPERTIES
  SKIP_RETURN_CODE 77
  TIMEOUT 240
  # The unit tests run offscreen; this one needs the xcb platform, which run.sh sets itself.
  ENVIRONMENT "QT_QPA_PLATFORM=xcb"
  LABELS "e2e")

# What a screen reader hears of the window on a real accessibility bus (AT-SPI), driven by keyboard.
add_test(NAME e2e_screen_reader
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/screen_reader.sh $<TARGET_FILE:vantrim> ${CMAKE_SOURCE_DIR})
set_tests_properties(e2e_screen_reader PROPERTIES
  SKIP_RETURN_CODE 77
  TIMEOUT 240
  ENVIRONMENT "QT_QPA_PLATFORM=xcb"
  LABELS "e2e")
