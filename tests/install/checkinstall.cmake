# cmake -DBUILD_DIR=... -DWORK_DIR=... -DVALIDATE=... -DLIBDIR=... -DICON_SIZES=... -P checkinstall.cmake

function(fail text)
    message(FATAL_ERROR "${text}")
endfunction()

function(install_to prefix)
    execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
        fail("cmake --install failed:\n${out}")
    endif()
endfunction()

# The width and height a PNG file's header gives.
function(png_size file out)
    file(READ ${file} hex OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING ${hex} 0 8 w)
    string(SUBSTRING ${hex} 8 8 h)
    math(EXPR w "0x${w}")
    math(EXPR h "0x${h}")
    set(${out} "${w}x${h}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix "${WORK_DIR}/home dir/.local")
install_to(${prefix})

set(program "${prefix}/${LIBDIR}/dunmoplayer")
foreach(name dunmoplayer libswitch dunmoaudio.so dunmoaudio_aac.so dunmoaudio_cd.so
        dunmoaudio_wma.so dunmoaudio_fx.so dunmoaudio24-so dunmoaudio_aac24-so dunmoaudio_cd24-so
        dunmoaudio_wma24-so dunmoaudio_fx24-so)
    if(NOT EXISTS "${program}/${name}")
        fail("${name} is missing from the program folder ${program}")
    endif()
endforeach()
# The tagged copies are the modules themselves, byte for byte.
file(SHA256 "${program}/dunmoaudio_cd.so" live)
file(SHA256 "${program}/dunmoaudio_cd24-so" tagged)
if(NOT live STREQUAL tagged)
    fail("dunmoaudio_cd24-so differs from dunmoaudio_cd.so")
endif()

# The commands in bin/ lead to the program folder, where the player finds its modules.
foreach(name dunmoplayer libswitch)
    file(REAL_PATH "${prefix}/bin/${name}" target)
    file(REAL_PATH "${program}/${name}" expected)
    if(NOT target STREQUAL expected)
        fail("bin/${name} leads to ${target}")
    endif()
endforeach()
execute_process(COMMAND "${prefix}/bin/dunmoplayer" --version OUTPUT_VARIABLE version
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT version MATCHES "^dunmoplayer [0-9]")
    fail("the installed player does not start: ${rc} ${version}")
endif()

# The desktop entry passes the validator and starts the installed program, quoted for the space.
set(entry "${prefix}/share/applications/dunmoplayer.desktop")
execute_process(COMMAND ${VALIDATE} ${entry} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
    fail("desktop-file-validate: ${out}")
endif()
file(STRINGS ${entry} lines)
foreach(expected "Exec=\"${program}/dunmoplayer\"" "TryExec=${program}/dunmoplayer"
        "Icon=dunmoplayer" "Type=Application")
    list(FIND lines "${expected}" at)
    if(at LESS 0)
        fail("the desktop entry lacks ${expected}")
    endif()
endforeach()

# Icons: the SVG and every PNG size, each really of its size.
set(icons "${prefix}/share/icons/hicolor")
if(NOT EXISTS "${icons}/scalable/apps/dunmoplayer.svg")
    fail("the scalable icon is missing")
endif()
foreach(size ${ICON_SIZES})
    set(png "${icons}/${size}x${size}/apps/dunmoplayer.png")
    if(NOT EXISTS ${png})
        fail("the ${size}x${size} icon is missing")
    endif()
    png_size(${png} actual)
    if(NOT actual STREQUAL "${size}x${size}")
        fail("the ${size}x${size} icon is ${actual}")
    endif()
endforeach()

# A staged install (for packaging) writes below DESTDIR but names the final place.
set(ENV{DESTDIR} "${WORK_DIR}/stage")
install_to("/opt/dunmo")
unset(ENV{DESTDIR})
file(STRINGS "${WORK_DIR}/stage/opt/dunmo/share/applications/dunmoplayer.desktop" staged
     REGEX "^TryExec=")
if(NOT staged STREQUAL "TryExec=/opt/dunmo/${LIBDIR}/dunmoplayer/dunmoplayer")
    fail("a staged install names ${staged}")
endif()
if(NOT IS_SYMLINK "${WORK_DIR}/stage/opt/dunmo/bin/dunmoplayer")
    fail("a staged install has no bin/dunmoplayer")
endif()

file(REMOVE_RECURSE ${WORK_DIR})
