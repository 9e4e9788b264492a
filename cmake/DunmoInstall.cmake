# Installing: the player, LibSwitch and the audio modules in one program folder (the modules
# are looked for beside the executable), the newer set of the modules once more under their
# version-tagged names for LibSwitch, commands in bin/, and the desktop entry and icons where
# the desktop's applications menu finds them.
include(GNUInstallDirs)
set(DUNMO_PROGRAM_DIR ${CMAKE_INSTALL_LIBDIR}/dunmoplayer)

install(TARGETS dunmoplayer libswitch RUNTIME DESTINATION ${DUNMO_PROGRAM_DIR})
foreach(module core aac cd wma fx)
    set(target dunmo_audio_module_${module})
    install(TARGETS ${target} LIBRARY DESTINATION ${DUNMO_PROGRAM_DIR})
    get_target_property(name ${target} OUTPUT_NAME)
    install(FILES $<TARGET_FILE:${target}> DESTINATION ${DUNMO_PROGRAM_DIR} RENAME ${name}24-so)
endforeach()

# The desktop entry names the program by its full path, so the menu starts it whatever the
# PATH of the desktop session; it is written at install time, when the prefix is known.
install(CODE "
    set(program \"\${CMAKE_INSTALL_PREFIX}/${DUNMO_PROGRAM_DIR}/dunmoplayer\")
    foreach(link dunmoplayer libswitch)
        set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
        file(MAKE_DIRECTORY \"\${bin}\")
        file(REMOVE \"\${bin}/\${link}\")
        file(CREATE_LINK \"../${DUNMO_PROGRAM_DIR}/\${link}\" \"\${bin}/\${link}\" SYMBOLIC)
        message(STATUS \"Installing: \${bin}/\${link}\")
    endforeach()
    # Quoted as the desktop entry format asks: backslash, quote, backtick and dollar escaped
    # inside the quotes, and every backslash doubled once more for the value itself.
    set(quoted \"\${program}\")
    string(REPLACE \"\\\\\" \"\\\\\\\\\" quoted \"\${quoted}\")
    string(REPLACE \"\\\"\" \"\\\\\\\"\" quoted \"\${quoted}\")
    string(REPLACE \"`\" \"\\\\`\" quoted \"\${quoted}\")
    string(REPLACE \"\\$\" \"\\\\\\$\" quoted \"\${quoted}\")
    string(REPLACE \"\\\\\" \"\\\\\\\\\" quoted \"\${quoted}\")
    set(DUNMO_DESKTOP_EXEC \"\\\"\${quoted}\\\"\")
    set(DUNMO_DESKTOP_TRYEXEC \"\${program}\")
    set(entry \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/dunmoplayer.desktop\")
    configure_file(\"${PROJECT_SOURCE_DIR}/data/dunmoplayer.desktop.in\" \"\${entry}\" @ONLY)
    message(STATUS \"Installing: \${entry}\")
")

set(icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${PROJECT_SOURCE_DIR}/data/dunmoplayer.svg DESTINATION ${icons}/scalable/apps)
foreach(size ${DUNMO_ICON_SIZES})
    install(FILES ${DUNMO_ICON_DIR}/${size}x${size}/apps/dunmoplayer.png
            DESTINATION ${icons}/${size}x${size}/apps)
endforeach()
