# SPDX-License-Identifier: GPL-3.0-or-later
# Every program Cramdeck installs goes through cramdeck_install_program, so
# that each comes with its manual page and leaves a package clean:
#   cramdeck_install_program(TARGET MANUAL page.1.in)
# The page (a man(7) source; @PROJECT_VERSION@ is filled in) is installed
# compressed as Debian wants it, by cmake --install and by the package alike.
# A stripping install (cpack, cmake --install --strip) also drops the
# sections that only name the compiler.
function(cramdeck_install_program target)
  cmake_parse_arguments(P "" "MANUAL" "" ${ARGN})
  if(NOT P_MANUAL)
    message(FATAL_ERROR "cramdeck_install_program(${target}): every program needs a MANUAL page")
  endif()
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${target}>\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()")

  get_filename_component(page ${P_MANUAL} NAME)
  string(REGEX REPLACE "\\.in$" "" page ${page})
  string(REGEX MATCH "[0-9]$" section ${page})
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${page})
  configure_file(${P_MANUAL} ${source} @ONLY)
  # -n: no name or time in the header, so the same page gives the same bytes.
  add_custom_command(OUTPUT ${source}.gz
    COMMAND gzip -9n -c ${source} > ${source}.gz
    DEPENDS ${source} VERBATIM)
  add_custom_target(${target}_manual ALL DEPENDS ${source}.gz)
  install(FILES ${source}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endfunction()
