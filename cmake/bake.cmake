# Bakes art/ and sound/ into DOUBLE_SIX_BAKED. The target `baked` makes BAKED_IMAGES and
# BAKED_SOUNDS, the two catalogues that name every baked file.

function(has_baking_modules result python)
  execute_process(COMMAND "${python}" -c "import PIL, numpy, tomllib"
                  RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
  if(failed)
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()
# The first Python on the path need not be the one that has the system's modules.
find_program(PYTHON python3 VALIDATOR has_baking_modules REQUIRED)

set(BAKERS "${PROJECT_SOURCE_DIR}/tools/bake")
set(BAKED_IMAGES "${DOUBLE_SIX_BAKED}/art/images.json")
set(BAKED_SOUNDS "${DOUBLE_SIX_BAKED}/sound/sounds.json")

file(GLOB_RECURSE drawings CONFIGURE_DEPENDS art/*.svg art/*.toml)
# Changes when a drawing is removed, which no remaining file would show.
file(CONFIGURE OUTPUT drawings.txt CONTENT "${drawings}")
add_custom_command(
  OUTPUT "${BAKED_IMAGES}"
  COMMAND "${PYTHON}" -B "${BAKERS}/art.py" "${DOUBLE_SIX_BAKED}/art"
  DEPENDS ${drawings} "${PROJECT_BINARY_DIR}/drawings.txt" "${BAKERS}/art.py" "${BAKERS}/drawing.py"
          "${PROJECT_SOURCE_DIR}/src/assets/colour.hpp"
  COMMENT "Baking the drawings"
  VERBATIM)

file(GLOB recipes CONFIGURE_DEPENDS sound/*.py)
add_custom_command(
  OUTPUT "${BAKED_SOUNDS}"
  COMMAND "${PYTHON}" -B "${BAKERS}/sound.py" "${DOUBLE_SIX_BAKED}/sound"
  DEPENDS ${recipes} "${BAKERS}/sound.py"
  COMMENT "Baking the sounds"
  VERBATIM)

add_custom_target(baked DEPENDS "${BAKED_IMAGES}" "${BAKED_SOUNDS}")

# Sets VARIABLE to what PATTERN's group matches on a line of FILE, and configures again when FILE
# changes: a fact that the build passes on stays written once, where it belongs.
function(read_fact variable file pattern what)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
  file(STRINGS "${file}" lines REGEX "${pattern}")
  if(NOT lines MATCHES "${pattern}")
    message(FATAL_ERROR "${file} gives no ${what}")
  endif()
  set(${variable} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# The hosts play the sounds at the rate at which they are made.
read_fact(SAMPLE_RATE "${PROJECT_SOURCE_DIR}/sound/dsp.py" "^RATE = ([1-9][0-9]*)$"
          "RATE in samples a second")
