# The icon of tarvelo.exe in Explorer, the taskbar and the shortcuts: the product's mark as
# theme::productMark draws it (the shoe in white on an orange rounded square), made at build time.
enable_language(RC)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(IMAGEMAGICK_CONVERT convert REQUIRED)

file(READ "${PROJECT_SOURCE_DIR}/src/ui/theme.h" theme)
string(REGEX MATCH "Orange{0x(..), 0x(..), 0x(..)}" orange "${theme}")
set(orange "#${CMAKE_MATCH_1}${CMAKE_MATCH_2}${CMAKE_MATCH_3}")
file(READ "${PROJECT_SOURCE_DIR}/src/ui/icons/shoe.svg" shoe)
string(REPLACE "width=\"16\" height=\"16\"" "x=\"0.16\" y=\"0.16\" width=\"0.68\" height=\"0.68\"" shoe "${shoe}")
string(REPLACE "currentColor" "#FFFFFF" shoe "${shoe}")
set(mark "${CMAKE_CURRENT_BINARY_DIR}/mark.svg")
file(CONFIGURE OUTPUT "${mark}" CONTENT [[<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 1 1">
<rect width="1" height="1" rx="0.24" fill="@orange@"/>
@shoe@</svg>
]] @ONLY)

set(pictures)
foreach(side 16 20 24 32 40 48 64 128 256)
    set(picture "${CMAKE_CURRENT_BINARY_DIR}/mark-${side}.png")
    add_custom_command(OUTPUT "${picture}"
        COMMAND "${RSVG_CONVERT}" --width=${side} --height=${side} "--output=${picture}" "${mark}"
        DEPENDS "${mark}" VERBATIM)
    list(APPEND pictures "${picture}")
endforeach()
set(icon "${CMAKE_CURRENT_BINARY_DIR}/tarvelo.ico")
add_custom_command(OUTPUT "${icon}" COMMAND "${IMAGEMAGICK_CONVERT}" ${pictures} "${icon}" DEPENDS ${pictures}
                   VERBATIM)
set(resources "${CMAKE_CURRENT_BINARY_DIR}/tarvelo.rc")
file(CONFIGURE OUTPUT "${resources}" CONTENT "1 ICON \"${icon}\"\n")
set_source_files_properties("${resources}" PROPERTIES OBJECT_DEPENDS "${icon}")
target_sources(tarvelo PRIVATE "${resources}")
