# Draws one SVG into a PNG with librsvg, for the art build step (tools/art):
#   cmake -DRSVG=<rsvg-convert> -DSVG=<drawing.svg> -DPNG=<out.png> -P RasteriseSvg.cmake
# The PNG is written beside its target and renamed over it, so a failed drawing never
# leaves a half-written or stale PNG behind; the error names the drawing.
foreach(var RSVG SVG PNG)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "RasteriseSvg: ${var} is not set")
  endif()
endforeach()
get_filename_component(folder "${PNG}" DIRECTORY)
get_filename_component(name "${PNG}" NAME)
file(MAKE_DIRECTORY "${folder}")
set(temporary "${folder}/.${name}.tmp")  # hidden: the package builder never packs it
file(REMOVE "${temporary}")
if(NOT EXISTS "${SVG}")
  message(FATAL_ERROR "${SVG}: the drawing is missing")
endif()
execute_process(COMMAND "${RSVG}" --format=png --output "${temporary}" "${SVG}"
                RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
if(NOT result EQUAL 0 OR NOT EXISTS "${temporary}")
  file(REMOVE "${temporary}" "${PNG}")
  string(STRIP "${errors}" errors)
  # The reason on one line as librsvg gave it (a fatal error's text is wrapped at the width of
  # a terminal, wherever the path's length puts the breaks), then the failure itself.
  message(NOTICE "${SVG}: the drawing cannot be drawn: ${errors}")
  message(FATAL_ERROR "${SVG}: not drawn")
endif()
file(RENAME "${temporary}" "${PNG}")
