# Run at install time: writes the menu entry with the full path of the installed program.
# In: KELVASK_DESKTOP_IN, KELVASK_DESKTOP_OUT, KELVASK_BINDIR, and CMAKE_INSTALL_PREFIX as the
# install step sets it (it follows --prefix).

set(program "${KELVASK_BINDIR}/kelvask")
if(NOT IS_ABSOLUTE "${program}")
  set(program "${CMAKE_INSTALL_PREFIX}/${program}")
endif()

# TryExec is a plain string: only the backslash escape applies.
string(REPLACE "\\" "\\\\" KELVASK_TRY_EXEC "${program}")

# Exec: a path with a reserved character is quoted, with " ` $ \ escaped inside the quotes;
# the string escape then doubles every backslash, and a % is written %%.
set(exec "${program}")
if(exec MATCHES "[] \t\"'\\\\><~|&;$*?#()`[]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exec "${exec}")
  set(exec "\"${exec}\"")
endif()
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "%" "%%" KELVASK_EXEC "${exec}")

configure_file("${KELVASK_DESKTOP_IN}" "${KELVASK_DESKTOP_OUT}" @ONLY)
