# SPDX-License-Identifier: GPL-3.0-or-later
# The hardening Debian builds its packages with (dpkg-buildflags with
# hardening=+all): position-independent executables, strong stack
# protection, checked buffer functions, read-only relocations bound at start.
option(CRAMDECK_HARDEN "Build with full hardening" ON)
if(CRAMDECK_HARDEN)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  include(CheckPIESupported)
  check_pie_supported()
  add_compile_options(-fstack-protector-strong -fstack-clash-protection -fcf-protection)
  # Fortify needs the optimiser, and the sanitizers check the same calls
  # themselves (the two together report false errors).
  if(NOT CRAMDECK_SANITIZE AND NOT CRAMDECK_FUZZ)
    add_compile_options($<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE>
                        $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
  endif()
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
